#include "settings/fishing_battle_settings.h"

#include <gtest/gtest.h>

#include "processes/fishing_battle/fishing_battle_process.h"
#include "tests/unit/settings/settings_fixture.h"

namespace brenvale::settings {
namespace {

// The header as the file layout states it, built here on its own so that a column out of place
// in the program's table shows.
std::string expectedHeader() {
    std::vector<std::string> f{"UsePower", "PreventBait"};
    for (int n = 1; n <= 5; ++n)
        for (const char* s :
             {"Power1", "Power2", "Power3", "Power5", "Power6", "Power7", "RadarUseCount",
              "RadarTopValue", "CastStop11", "CastStop12", "CastStop13", "NumberOfCast",
              "AddCastWait", "StrikeWaitTime", "LetsStartUsing", "UsingBooster"})
            f.push_back("R" + std::to_string(n) + "_" + s);
    for (const char* s : {"InstantCatch", "FastClaim", "StartTheChallenge"}) f.emplace_back(s);
    for (int n = 1; n <= 5; ++n) f.push_back("FastClaimR" + std::to_string(n));
    for (int n = 1; n <= 5; ++n) f.push_back("InstantCatchR" + std::to_string(n));
    f.emplace_back("CollectReward");
    for (int n = 1; n <= 5; ++n) {
        f.push_back("FishClassRadarValue_" + std::to_string(n));
        for (const char* c : {"Common", "Rare", "Epic", "Mythical", "Legendary", "Special"})
            f.push_back(std::string("FishClassRadarValue") + c + "_" + std::to_string(n));
    }
    for (int n = 1; n <= 5; ++n) f.push_back("RadarFishRecordR" + std::to_string(n));
    for (int n = 1; n <= 5; ++n) f.push_back("RadarFishRecordR" + std::to_string(n) + "_Value");
    for (int n = 1; n <= 5; ++n) f.push_back("R" + std::to_string(n) + "_MultiHoook_Count");
    f.emplace_back("CollectFarm");
    for (int n = 1; n <= 5; ++n) f.push_back("R" + std::to_string(n) + "_CatchVariants");
    EXPECT_EQ(f.size(), 152u);
    std::string out;
    for (const auto& name : f) out += (out.empty() ? "" : "\t") + name;
    return out;
}

std::string repeat(const std::string& values, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += values;
    return out;
}

struct FisBatSettingsTest : testing::SettingsTest<FisBatSettings> {
    forms::Form& radar = window("TFmFbRadarDegerleri");

    void SetUp() override {
        processes::connectBattleOptionHandlers(main, radar);
        settings = std::make_unique<FisBatSettings>(main, radar, dialogs, folder.path());
    }
    // A state far from the design values, across both windows; the radar sources last, as the
    // user would set them (their handlers set the round's radar count).
    void changeEverything() {
        box("cxCheckBox20").setChecked(true);
        box("cxCheckBoxBaitFB").setChecked(false);
        box("cxCheck_R2_P3").setChecked(true);
        for (const auto p :
             {"cxCheck_R4_P1", "cxCheck_R4_P2", "cxCheck_R4_P3", "cxCheck_R4_P5", "cxCheck_R4_P6"})
            box(p).setChecked(true);
        list("cxComboBox29").setItemIndex(7);  // R-4 radar count
        box("cxCheck_R4_MultiHook").setChecked(true);
        list("cxCombo_FB_R4_MultiHook").setItemIndex(2);
        edit("cxMaskEdit41").setNumber(54321);
        list("cxComboBox22").setItemIndex(4);  // R-4 cast count, after the radar count
        box("cxCheckBox150").setChecked(true);
        list("cxComboBox15").setItemIndex(33);
        list("cxComboBox18").setItemIndex(4);
        list("cxRadioGroup4").setItemIndex(2);
        box("cxCheckBox26").setChecked(true);
        box("cxCheckBoxIns_R5").setChecked(true);
        box("cxCheckBoxFast_R1").setChecked(true);
        box("cxCheckBox48").setChecked(true);
        box("cxCheckBox27").setChecked(true);
        box("cxCheckBoxVariants_R3").setChecked(true);
        radar.get<forms::CheckBox>("cxCheckBoxFishClassValueR2").setChecked(true);
        radar.get<forms::MaskEdit>("cxMaskE_FishValue_Epic_R2").setNumber(41000);
        radar.get<forms::CheckBox>("cxCheckBox_FishRecord_R5").setChecked(true);
        radar.get<forms::ComboBox>("cxComboBox_FishRecord_R5").setItemIndex(25);
    }
};

TEST_F(FisBatSettingsTest, TheDesignStateIsWrittenInTheFixedLayoutOf152Columns) {
    ASSERT_EQ(fisBatColumns().size(), 152u);
    ASSERT_TRUE(settings->FisBatSettingsSave());
    const std::string round = "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t2\t0\t0\t";
    const std::string classes = "0\t0\t0\t0\t0\t0\t0\t";
    const std::string record = "0\t1\t" + repeat(round, 5) + "\t\t0\t" + repeat("0\t", 10) + "0\t" +
                               repeat(classes, 5) + repeat("0\t", 5) + repeat("10\t", 5) +
                               repeat("0\t", 5) + "1\t0\t0\t0\t0\t0";
    EXPECT_EQ(fileText(), expectedHeader() + "\r\n" + record + "\r\n");
}

TEST_F(FisBatSettingsTest, SaveThenLoadRestoresEveryOptionOfBothWindows) {
    changeEverything();
    ASSERT_TRUE(settings->FisBatSettingsSave());
    const std::string saved = fileText();
    settings->FisBatSettingsReset();
    box("cxCheckBoxVariants_R3").setChecked(false);
    radar.get<forms::MaskEdit>("cxMaskE_FishValue_Epic_R2").setNumber(7);
    ASSERT_TRUE(settings->FisBatSettingsLoad());
    EXPECT_TRUE(dialogs.messages().empty());
    ASSERT_TRUE(settings->FisBatSettingsSave());
    EXPECT_EQ(fileText(), saved);
    EXPECT_EQ(list("cxComboBox29").itemIndex(), 7);
    EXPECT_EQ(list("cxComboBox22").itemIndex(), 4);
    EXPECT_TRUE(box("cxCheck_R4_MultiHook").checked());
    EXPECT_EQ(edit("cxMaskEdit41").text(), "54321");
    EXPECT_EQ(radar.get<forms::MaskEdit>("cxMaskE_FishValue_Epic_R2").text(), "41000");
    EXPECT_EQ(radar.get<forms::ComboBox>("cxComboBox_FishRecord_R5").itemIndex(), 25);
}

TEST_F(FisBatSettingsTest, ResetClearsTheStarStopsAndLeavesVariantsAndClassValues) {
    changeEverything();
    settings->FisBatSettingsReset();
    EXPECT_FALSE(box("cxCheckBox150").checked());
    EXPECT_FALSE(box("cxCheckBox20").checked());
    EXPECT_TRUE(box("cxCheckBoxBaitFB").checked());
    EXPECT_EQ(list("cxComboBox18").itemIndex(), 2);  // "Normal"
    EXPECT_EQ(edit("cxMaskEdit41").text(), "0");
    EXPECT_TRUE(box("cxCheckBoxVariants_R3").checked());
    EXPECT_EQ(radar.get<forms::MaskEdit>("cxMaskE_FishValue_Epic_R2").text(), "41000");
    EXPECT_EQ(radar.get<forms::ComboBox>("cxComboBox_FishRecord_R5").itemIndex(), 10);
    EXPECT_FALSE(std::filesystem::exists(settings->file()));
}

TEST_F(FisBatSettingsTest, MissingAndUnknownColumnsLoad) {
    edit("cxMaskEdit39").setNumber(333);
    box("cxCheckBox48").setChecked(true);
    radar.get<forms::MaskEdit>("cxMaskE_FishValue_Rare_R1").setNumber(5);
    // Only two known columns, in another order, and one nobody knows.
    writeFile("Colour\tr1_strikewaittime\tPreventBait\r\nblue\t4\t0\r\n");
    ASSERT_TRUE(settings->FisBatSettingsLoad());
    EXPECT_EQ(list("cxComboBox10").itemIndex(), 4);
    EXPECT_FALSE(box("cxCheckBoxBaitFB").checked());
    EXPECT_FALSE(box("cxCheckBox48").checked());    // a check box: unchecked
    EXPECT_EQ(edit("cxMaskEdit39").text(), "333");  // a guarded number stays
    EXPECT_EQ(radar.get<forms::MaskEdit>("cxMaskE_FishValue_Rare_R1").text(), "");  // emptied
}

TEST_F(FisBatSettingsTest, ABadLineLeavesEveryControlAsItWas) {
    changeEverything();
    ASSERT_TRUE(settings->FisBatSettingsSave());
    const std::string good = fileText();
    for (const std::string& bad : {good + "1\t2\r\n", good.substr(0, good.size() - 4) + "x\r\n"}) {
        dialogs.clearRecords();
        settings->FisBatSettingsReset();
        writeFile(bad);
        EXPECT_FALSE(settings->FisBatSettingsLoad());
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(list("cxComboBox29").itemIndex(), 0);
        EXPECT_FALSE(box("cxCheckBox20").checked());
    }
}

TEST_F(FisBatSettingsTest, AnEmptyClassValueIsNotSavedAndTheFileStays) {
    ASSERT_TRUE(settings->FisBatSettingsSave());
    const std::string before = fileText();
    radar.get<forms::MaskEdit>("cxMaskE_FishValue_Special_R4").setText("");
    box("cxCheckBox27").setChecked(true);
    EXPECT_FALSE(settings->FisBatSettingsSave());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(fileText(), before);
}

}  // namespace
}  // namespace brenvale::settings
