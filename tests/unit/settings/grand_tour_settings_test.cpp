#include "settings/grand_tour_settings.h"

#include <gtest/gtest.h>

#include "processes/events/grand_tournament_process.h"
#include "tests/unit/settings/settings_fixture.h"

namespace brenvale::settings {
namespace {

constexpr const char* kHeader =
    "UsePower\tPreventBait\tPower1\tPower2\tPower3\tPower5\tPower6\tPower7\tRadioGroup6\t"
    "RepeatTheGame\tInstantCatch\tFastClaim\tStartTheChallenge\tCollectRewards\tCast10Seconds";

struct GrandTourSettingsTest : testing::SettingsTest<GrandTourSettings> {
    void SetUp() override {
        processes::connectGrandTournamentOptionHandlers(main, {});
        settings = std::make_unique<GrandTourSettings>(main, dialogs, folder.path());
    }
    forms::ComboBox& group() { return list("cxRadioGroup6"); }
    void changeEverything() {
        box("cxCheckBox55").setChecked(true);
        box("cxCheckBoxGTGuc2").setChecked(true);
        box("cxCheckBoxGTGuc6").setChecked(true);
        box("cxCheckBoxBaitGT").setChecked(false);
        group().setItemIndex(2);
        box("cxCheckBoxGTAnindaYakala").setChecked(true);
        box("cxCheckBoxGTFastClaim").setChecked(true);
        box("cxCheckBox8").setChecked(true);
        box("cxCheckBox54").setChecked(true);
        box("cxCheckBox56").setChecked(false);
    }
};

TEST_F(GrandTourSettingsTest, TheDesignStateIsWrittenInTheFixedLayout) {
    ASSERT_TRUE(settings->GrandTourSettingsSave());
    EXPECT_EQ(fileText(),
              std::string(kHeader) + "\r\n0\t1\t0\t0\t0\t0\t0\t\t0\t1\t0\t0\t0\t0\t1\r\n");
}

TEST_F(GrandTourSettingsTest, SaveThenLoadRestoresEveryOption) {
    changeEverything();
    ASSERT_TRUE(settings->GrandTourSettingsSave());
    EXPECT_EQ(fileText(),
              std::string(kHeader) + "\r\n1\t0\t0\t1\t0\t0\t1\t\t2\t1\t1\t1\t1\t1\t0\r\n");
    const std::string saved = fileText();
    settings->GrandTourSettingsReset();
    EXPECT_FALSE(box("cxCheckBox55").checked());
    EXPECT_EQ(group().itemIndex(), 0);
    EXPECT_TRUE(box("cxCheckBox56").checked());
    ASSERT_TRUE(settings->GrandTourSettingsLoad());
    EXPECT_TRUE(box("cxCheckBoxGTGuc2").checked());
    EXPECT_TRUE(box("cxCheckBoxGTGuc6").enabled());
    EXPECT_EQ(group().itemIndex(), 2);
    ASSERT_TRUE(settings->GrandTourSettingsSave());
    EXPECT_EQ(fileText(), saved);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(GrandTourSettingsTest, ResetLeavesThePowersAndTheFileAlone) {
    box("cxCheckBox55").setChecked(true);
    box("cxCheckBoxGTGuc3").setChecked(true);
    changeEverything();
    ASSERT_TRUE(settings->GrandTourSettingsSave());
    const std::string saved = fileText();
    box("cxCheckBox55").setChecked(false);  // "USE POWER" unchecks the five
    box("cxCheckBoxGTGuc1").setChecked(true);
    settings->GrandTourSettingsReset();
    EXPECT_TRUE(box("cxCheckBoxGTGuc1").checked());  // unchanged by the reset
    EXPECT_TRUE(box("cxCheckBoxBaitGT").checked());
    EXPECT_TRUE(box("cxCheckBoxGTRepeatTheGame").checked());
    EXPECT_FALSE(box("cxCheckBoxGTFastClaim").checked());
    EXPECT_EQ(fileText(), saved);
}

TEST_F(GrandTourSettingsTest, ABadLineLeavesEveryControlAsItWas) {
    writeFile(std::string(kHeader) + "\r\n1\t0\t1\t1\t1\t1\t1\t\t1\t0\t1\t1\t1\t1\t0\r\n1\t0\r\n");
    ASSERT_FALSE(settings->GrandTourSettingsLoad());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].request.text, "Invalid stream format");
    EXPECT_FALSE(box("cxCheckBox55").checked());
    EXPECT_TRUE(box("cxCheckBoxBaitGT").checked());
    EXPECT_EQ(group().itemIndex(), 0);
    EXPECT_TRUE(box("cxCheckBoxGTRepeatTheGame").checked());
}

TEST_F(GrandTourSettingsTest, ALetterInANumberColumnLeavesTheControlsAlone) {
    writeFile(std::string(kHeader) + "\r\n1\tx\t1\t1\t1\t1\t1\t\t1\t0\t1\t1\t1\t1\t0\r\n");
    ASSERT_FALSE(settings->GrandTourSettingsLoad());
    EXPECT_EQ(dialogs.messages().size(), 1u);
    EXPECT_FALSE(box("cxCheckBox55").checked());
    EXPECT_EQ(group().itemIndex(), 0);
}

TEST_F(GrandTourSettingsTest, TheRadioGroupTakesOnlyOneOfItsItems) {
    for (const char* value : {"3", "-1", ""}) {
        SCOPED_TRACE(value);
        group().setItemIndex(2);
        writeFile("RadioGroup6\tPower7\tUsePower\r\n" + std::string(value) + "\t7\t1\r\n");
        ASSERT_TRUE(settings->GrandTourSettingsLoad());
        EXPECT_EQ(group().itemIndex(), 2);
        EXPECT_TRUE(box("cxCheckBox55").checked());
    }
    writeFile("RadioGroup6\r\n1\r\n");
    ASSERT_TRUE(settings->GrandTourSettingsLoad());
    EXPECT_EQ(group().itemIndex(), 1);
    // "Stop when hearts are over" leaves "Repeat The Game" unchecked and disabled.
    EXPECT_FALSE(box("cxCheckBoxGTRepeatTheGame").checked());
    EXPECT_FALSE(box("cxCheckBoxGTRepeatTheGame").enabled());
}

TEST_F(GrandTourSettingsTest, AMissingFileChangesNothingAndSaysNothing) {
    changeEverything();
    EXPECT_FALSE(settings->GrandTourSettingsLoad());
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(group().itemIndex(), 2);
}

}  // namespace
}  // namespace brenvale::settings
