#include "settings/challenge_radar_settings.h"

#include <gtest/gtest.h>

#include "processes/challenge/radar_top_values.h"
#include "tests/unit/settings/settings_fixture.h"

namespace brenvale::settings {
namespace {

using forms::ComboBox;
using forms::RadioButton;

struct ChallengeRadarSettingsTest : testing::SettingsTest<ChallengeRadarSettings> {
    forms::Form& records = window("TFmChallangeFishRecord");

    void SetUp() override {
        processes::connectChallengeRadarOptionHandlers(main, {});
        settings = std::make_unique<ChallengeRadarSettings>(main, records, dialogs, folder.path());
    }
    ComboBox& record(std::string_view cls) {
        return records.get<ComboBox>("cxComboBox_FishRecordDusurulecek_" + std::string(cls));
    }
};

TEST_F(ChallengeRadarSettingsTest, SaveAndLoadGiveBackEveryOptionAndTheClassThresholds) {
    edit("cxMaskE_RadarUseCount").setNumber(4);
    list("cxComboBox_CastCount").setItemIndex(2);
    list("cxComboBox33").setItemIndex(4);
    main.get<RadioButton>("cxRadioBtnRadarTopValueFishClass").setChecked(true);
    edit("cxMaskE_RadarTopValue_Epic").setNumber(1200);
    edit("cxMaskE_RadarTopValue_Special").setNumber(3000);
    box("cxCheckBoxChallengeZar").setChecked(true);
    record("Mythical").setItemIndex(7);
    ASSERT_TRUE(settings->ChallegeRadarSettingsSave());
    const std::string text = fileText();
    EXPECT_EQ(text.substr(0, text.find("\r\n")),
              "RadarUseCount\tRadarTopValue\tRadarRadiGroup7\tRadarTopValueCommon\t"
              "RadarTopValueRare\tRadarTopValueEpic\tRadarTopValueMythical\t"
              "RadarTopValueLegendary\tRadarTopValueSpecial\tPower1\tPower2\tPower3\tPower5\t"
              "Power6\tCastCount\tFishCaughtValue\tInstantCatch\tRadioRadarTopValue\t"
              "RadioRadarTopValueByFishRecord\tRadioRadarTopValueByFishClass\tRecordCommon\t"
              "RecordRare\tRecordEpic\tRecordMythical\tRecordLegendary\tRecordSpecial");
    EXPECT_NE(text.find("\r\n4\t0\t\t0\t0\t1200\t0\t0\t3000\t0\t1\t0\t0\t0\t2\t4\t\t0\t0\t1\t1\t1\t"
                        "2\t7\t4\t4\r\n"),
              std::string::npos)
        << text;

    settings->ChallegeRadarSettingsReset();
    ASSERT_TRUE(main.get<RadioButton>("cxRadioBtnRadarTopValue").checked());
    ASSERT_TRUE(settings->ChallegeRadarSettingsLoad());
    // Selecting the class radio while loading must not wipe the thresholds the file holds.
    EXPECT_TRUE(main.get<RadioButton>("cxRadioBtnRadarTopValueFishClass").checked());
    EXPECT_FALSE(main.get<RadioButton>("cxRadioBtnRadarTopValue").checked());
    EXPECT_EQ(edit("cxMaskE_RadarTopValue_Epic").numberOr(-1), 1200);
    EXPECT_EQ(edit("cxMaskE_RadarTopValue_Special").numberOr(-1), 3000);
    EXPECT_EQ(edit("cxMaskE_RadarUseCount").numberOr(-1), 4);
    EXPECT_EQ(list("cxComboBox33").itemIndex(), 4);
    EXPECT_TRUE(box("cxCheckBoxChallengeZar").checked());
    EXPECT_EQ(record("Mythical").itemIndex(), 7);
    // The fish-caught values follow: 1200 and 3000 less five hundredths.
    EXPECT_EQ(edit("cxMaskE_FishValue_Epic").numberOr(-1), 1140);
    EXPECT_EQ(edit("cxMaskE_FishValue_Special").numberOr(-1), 2850);
}

TEST_F(ChallengeRadarSettingsTest, ResetSelectsRealItemsInTheRecordListsAndASaveWritesThem) {
    for (const auto cls : processes::kChallengeClasses) record(cls).setItemIndex(-1);
    list("cxComboBox_CastCount").setItemIndex(5);
    main.get<RadioButton>("cxRadioBtnRadarTopValueFishRecord").setChecked(true);
    settings->ChallegeRadarSettingsReset();
    const std::vector<std::string> expected{"%-0.01", "%-0.01", "%-0.02",
                                            "%-0.03", "%-0.04", "%-0.04"};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(record(processes::kChallengeClasses[i]).text(), expected[i]);
    EXPECT_TRUE(main.get<RadioButton>("cxRadioBtnRadarTopValue").checked());
    EXPECT_EQ(list("cxComboBox33").itemIndex(), 1);
    ASSERT_TRUE(settings->ChallegeRadarSettingsSave());
    EXPECT_NE(fileText().find("\t1\t1\t2\t3\t4\t4\r\n"), std::string::npos) << fileText();
    EXPECT_EQ(fileText().find("-1"), std::string::npos);
}

TEST_F(ChallengeRadarSettingsTest, AnEmptyNumberBoxKeepsTheFileAsItWas) {
    ASSERT_TRUE(settings->ChallegeRadarSettingsSave());
    const std::string before = fileText();
    edit("cxMaskE_RadarTopValue").setText("");
    EXPECT_FALSE(settings->ChallegeRadarSettingsSave());
    EXPECT_EQ(fileText(), before);
    EXPECT_EQ(dialogs.records().size(), 1u);
}

}  // namespace
}  // namespace brenvale::settings
