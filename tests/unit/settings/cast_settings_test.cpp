#include "settings/cast_settings.h"

#include <gtest/gtest.h>

#include "tests/unit/settings/settings_fixture.h"

namespace brenvale::settings {
namespace {

constexpr const char* kHeader =
    "PreventUsing\tPreventBait\tStopWhenYou11\tStopWhenYou12\tStopWhenYou13\tStopWhenYou14\t"
    "StopWhenYou15\tNumberOfCastCombo\tNumberOfCastValue\tStopIfTheCaughtCombo\t"
    "StopIfTheCaughtValue\tUseRadar\tUseRadarValue1\tUseRadarValue2\tTurnOffPowers\tInstantCatch\t"
    "FastClaim\tStartTheChallenge\tCollectReward\tCollectFarm\tCastWait\tCatchVariants";

struct CastSettingsTest : testing::SettingsTest<CastSettings> {
    void SetUp() override {
        settings = std::make_unique<CastSettings>(main, dialogs, folder.path());
    }
    // A state far from the design values.
    void changeEverything() {
        box("cxCheckBox1").setChecked(false);
        box("cxCheckBox62").setChecked(true);
        list("cxComboBox2").setItemIndex(1);
        edit("cxMaskEdit2").setNumber(25);
        list("cxComboBox5").setItemIndex(1);
        edit("cxMaskEdit3").setNumber(900);
        box("cxCheckBox37").setChecked(true);
        edit("cxMaskEdit36").setNumber(4);
        edit("cxMaskEdit37").setNumber(1500);
        box("cxCheckBox58").setChecked(false);
        list("cxComboBox36").setItemIndex(40);
        box("cxCheckBox66").setChecked(true);
    }
};

TEST_F(CastSettingsTest, TheDesignStateIsWrittenInTheFixedLayout) {
    ASSERT_TRUE(settings->CastSettingsSave());
    EXPECT_EQ(fileText(),
              std::string(kHeader) +
                  "\r\n1\t1\t0\t0\t0\t0\t0\t0\t\t0\t\t0\t0\t0\t1\t0\t0\t0\t0\t1\t0\t0\r\n");
}

TEST_F(CastSettingsTest, SaveThenLoadRestoresEveryOption) {
    changeEverything();
    ASSERT_TRUE(settings->CastSettingsSave());
    const std::string saved = fileText();
    settings->CastSettingsReset();
    box("cxCheckBox66").setChecked(false);
    ASSERT_TRUE(settings->CastSettingsLoad());
    ASSERT_TRUE(settings->CastSettingsSave());
    EXPECT_EQ(fileText(), saved);
    EXPECT_EQ(edit("cxMaskEdit37").text(), "1500");
    EXPECT_EQ(list("cxComboBox36").itemIndex(), 40);
    EXPECT_TRUE(box("cxCheckBox62").checked());
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(CastSettingsTest, ResetPutsTheResetValuesAndLeavesCatchVariants) {
    changeEverything();
    settings->CastSettingsReset();
    EXPECT_TRUE(box("cxCheckBox1").checked());
    EXPECT_FALSE(box("cxCheckBox62").checked());
    EXPECT_EQ(list("cxComboBox2").itemIndex(), 0);
    EXPECT_EQ(edit("cxMaskEdit2").text(), "");
    EXPECT_EQ(edit("cxMaskEdit36").text(), "0");
    EXPECT_FALSE(box("cxCheckBox58").checked());
    EXPECT_TRUE(box("cxCheckBox66").checked());
    EXPECT_FALSE(std::filesystem::exists(settings->file()));
}

TEST_F(CastSettingsTest, AMissingFileLoadsSilentlyAndChangesNothing) {
    changeEverything();
    EXPECT_FALSE(settings->CastSettingsLoad());
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(edit("cxMaskEdit2").text(), "25");
}

TEST_F(CastSettingsTest, ColumnsMayComeInAnyOrderWithStrangersAndGaps) {
    edit("cxMaskEdit2").setNumber(9);
    box("cxCheckBox17").setChecked(true);
    list("cxComboBox36").setItemIndex(5);
    // CastWait, InstantCatch and NumberOfCastValue are missing; "Colour" is unknown.
    writeFile("Colour\tUseRadarValue2\tpreventusing\r\nblue\t777\t0\r\n");
    ASSERT_TRUE(settings->CastSettingsLoad());
    EXPECT_EQ(edit("cxMaskEdit37").text(), "777");
    EXPECT_FALSE(box("cxCheckBox1").checked());
    EXPECT_FALSE(box("cxCheckBox17").checked());     // a missing check box reads unchecked
    EXPECT_EQ(list("cxComboBox36").itemIndex(), 0);  // a missing list gets item 0
    EXPECT_EQ(edit("cxMaskEdit2").text(), "9");      // a missing guarded number stays
}

TEST_F(CastSettingsTest, BadFilesSayWhyAndLeaveTheControlsAsTheyWere) {
    struct Case {
        const char* what;
        std::string record;
        const char* message;
    };
    const Case cases[] = {
        {"a value too few", "1\t1", "Invalid stream format"},
        {"a blank line", "", "Invalid stream format"},
        {"letters in a number", "1\t1\t0\t0\t0\t0\t0\t0\tten\t0\t\t0\t0\t0\t1\t0\t0\t0\t0\t1\t0\t0",
         "ten"},
        {"a byte out of range", "300\t1\t0\t0\t0\t0\t0\t0\t\t0\t\t0\t0\t0\t1\t0\t0\t0\t0\t1\t0\t0",
         "300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.clearRecords();
        changeEverything();
        writeFile(std::string(kHeader) + "\r\n" + c.record + "\r\n");
        EXPECT_FALSE(settings->CastSettingsLoad());
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_NE(dialogs.messages()[0].request.text.find(c.message), std::string::npos)
            << dialogs.messages()[0].request.text;
        EXPECT_EQ(edit("cxMaskEdit2").text(), "25");
        EXPECT_FALSE(box("cxCheckBox1").checked());
    }
}

TEST_F(CastSettingsTest, SavingIntoAMissingFolderFailsWithAMessageAndWritesNothing) {
    CastSettings nowhere(main, dialogs, folder / "no-such-folder");
    EXPECT_FALSE(nowhere.CastSettingsSave());
    EXPECT_EQ(dialogs.messages().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(nowhere.file()));
}

TEST_F(CastSettingsTest, TheMenuEntriesRunTheirCommands) {
    forms::Form dataModule("TDmKontrol");
    dataModule.add<forms::Button>("castSettingsSave", "Save Cast settings");
    dataModule.add<forms::Button>("castSettingsLoad", "Load Cast settings");
    dataModule.add<forms::Button>("castSettingsReset", "Reset Settings");
    connectCastSettingsMenu(dataModule, *settings);
    edit("cxMaskEdit36").setNumber(3);
    dataModule.get<forms::Button>("castSettingsSave").click();
    dataModule.get<forms::Button>("castSettingsReset").click();
    EXPECT_EQ(edit("cxMaskEdit36").text(), "0");
    dataModule.get<forms::Button>("castSettingsLoad").click();
    EXPECT_EQ(edit("cxMaskEdit36").text(), "3");
}

}  // namespace
}  // namespace brenvale::settings
