#include "settings/duel_settings.h"

#include <gtest/gtest.h>

#include "processes/duel/duel_process.h"
#include "processes/duel/fish_selection.h"
#include "tests/unit/settings/settings_fixture.h"

namespace brenvale::settings {
namespace {

constexpr const char* kDesignFile =
    "PreventUsing\tPreventBait\tWonDuelSeries\tWonDuel\tChooseTheFirstFish\tCountOfFishBefore\t"
    "DuelSelection\tStopWhenTask\tInstantCatch\tFastClaim\tDropTrophies\tStartTheChallenge\t"
    "AutoCupDrop\tAutoCupDropLowValue\tAutoCupDropHighValue\tBalikSiralamaLicense\tCollectReward\t"
    "AndNoHook\tCollectFarm\r\n"
    "1\t1\t0\t0\t0\t1\t0\t0\t0\t0\t0\t0\t0\t500\t2000\t1\t0\t0\t1\r\n";
constexpr const char* kDesignOrder =
    "Sira\tBalikSinifi\r\n1\tMYTHICAL\r\n2\tEPIC\r\n3\tRARE\r\n4\tCOMMON\r\n5\tLEGENDARY\r\n";

struct DuelSettingsTest : testing::SettingsTest<DuelSettings> {
    std::unique_ptr<processes::FishOrder> order;

    void SetUp() override {
        order = std::make_unique<processes::FishOrder>(window("TFmBalikSiralama"));
        settings = std::make_unique<DuelSettings>(
            DuelSettingsParts{main, window("TFmCupDrop"), window("TFmBalikSiralama"),
                              [this]() -> const forms::Table& { return order->dxMemData1(); },
                              [this](const forms::Table& rows) { order->setOrder(rows); },
                              [this] { order->cxButton2Click(); }, dialogs, folder.path()});
    }
    // A state far from the design values, the order's ranks moved with its buttons.
    void changeEverything() {
        box("cxCheckBox16").setChecked(false);
        list("cxComboBox4").setItemIndex(7);
        list("cxComboBox1").setItemIndex(6);
        box("cxCheckBox30").setChecked(true);
        window("TFmCupDrop").get<forms::MaskEdit>("cxMaskEdit1").setNumber(3100);
        window("TFmBalikSiralama").get<forms::CheckBox>("cxCheckBox1").setChecked(false);
        order->focusRow(3);
        order->cxButton1Click();
        order->cxButton1Click();
    }
    std::vector<std::string> state() {
        std::vector<std::string> s;
        for (const auto& c : kDuelColumns)
            s.push_back(forms::formatValue(cellFromControl(c.window == DuelWindow::Main ? main
                                                           : c.window == DuelWindow::CupDrop
                                                               ? window("TFmCupDrop")
                                                               : window("TFmBalikSiralama"),
                                                           c.column)));
        for (const auto& name : order->classes()) s.push_back(name);
        return s;
    }
};

TEST_F(DuelSettingsTest, SaveWritesBothFilesByteForByteFromTheDesignState) {
    ASSERT_TRUE(settings->DuelSettingsSave());
    EXPECT_EQ(read(settings->file()), kDesignFile);
    EXPECT_EQ(read(settings->orderFile()), kDesignOrder);
}

TEST_F(DuelSettingsTest, LoadRestoresWhatSaveWroteOrderIncluded) {
    changeEverything();
    EXPECT_EQ(order->classes()[1], "COMMON");  // rank 4 moved up twice
    const auto saved = state();
    ASSERT_TRUE(settings->DuelSettingsSave());
    settings->DuelSettingsReset();
    ASSERT_NE(state(), saved);
    ASSERT_TRUE(settings->DuelSettingsLoad());
    EXPECT_EQ(state(), saved);
    EXPECT_TRUE(dialogs.messages().empty());
}

// With the page's handlers connected, as in the program: "Duel selection" sets "Choose the first
// fish" and empties "Stop when task is completed" when it changes, and a load that changed it
// after those boxes lost the file's values for them.
TEST_F(DuelSettingsTest, LoadKeepsTheFilesValuesThatTheDuelSelectionsHandlerSets) {
    processes::connectDuelOptionHandlers(main, {});
    struct Case {
        const char* name;
        int savedSelection;
        bool savedFirstFish;
        bool savedStopTask;
        int selectionBeforeLoad;
    };
    const Case cases[] = {
        {"a task without the first fish", 3, false, true, 0},
        {"a task, the first fish and no stop", 2, true, false, 0},
        {"the home screen duel with the first fish", 0, true, false, 5},
        {"another task without the first fish", 6, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings->DuelSettingsReset();
        list("cxComboBox1").setItemIndex(c.savedSelection);
        box("cxCheckBox12").setChecked(c.savedFirstFish);
        box("cxCheckBox2").setChecked(c.savedStopTask);
        const auto saved = state();
        ASSERT_TRUE(settings->DuelSettingsSave());
        list("cxComboBox1").setItemIndex(c.selectionBeforeLoad);
        box("cxCheckBox12").setChecked(!c.savedFirstFish);
        ASSERT_TRUE(settings->DuelSettingsLoad());
        EXPECT_EQ(state(), saved);
        EXPECT_EQ(box("cxCheckBox12").checked(), c.savedFirstFish);
        // What the handlers derive from the loaded values follows them.
        EXPECT_EQ(main.get("cxButton18").enabled(), !c.savedFirstFish);
        EXPECT_EQ(box("cxCheckBox2").enabled(), c.savedSelection > 0);
        EXPECT_EQ(main.get("cxButton28").visible(), c.savedSelection == 0);
    }
}

TEST_F(DuelSettingsTest, ABadLineInEitherFileChangesNothing) {
    for (const bool badOrder : {false, true}) {
        SCOPED_TRACE(badOrder);
        write(settings->file(), badOrder ? kDesignFile : std::string(kDesignFile) + "1\t0\r\n");
        write(settings->orderFile(),
              badOrder ? std::string(kDesignOrder) + "6\r\n" : std::string(kDesignOrder));
        changeEverything();
        const auto before = state();
        EXPECT_FALSE(settings->DuelSettingsLoad());
        EXPECT_EQ(state(), before);
        ASSERT_FALSE(dialogs.messages().empty());
        EXPECT_EQ(dialogs.messages().back().request.text, "Invalid stream format");
        order->cxButton2Click();
    }
}

TEST_F(DuelSettingsTest, AFailureBetweenTheTwoWritesLeavesBothOldFiles) {
    ASSERT_TRUE(settings->DuelSettingsSave());
    // The order file's place is taken by a folder: its rename fails after the settings file's.
    std::filesystem::remove(settings->orderFile());
    std::filesystem::create_directory(settings->orderFile());
    write(settings->orderFile() / "keep", "x");
    changeEverything();
    EXPECT_FALSE(settings->DuelSettingsSave());
    EXPECT_EQ(read(settings->file()), kDesignFile);
    EXPECT_TRUE(std::filesystem::is_directory(settings->orderFile()));
    EXPECT_EQ(dialogs.messages().size(), 1u);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path()))
        ++entries;
    EXPECT_EQ(entries, 2u);  // no temporary file left
}

TEST_F(DuelSettingsTest, ResetPutsTheCupValuesTheOrderAndTheLicenceBack) {
    changeEverything();
    window("TFmCupDrop").get<forms::MaskEdit>("cxMaskEdit2").setText("");
    settings->DuelSettingsReset();
    EXPECT_EQ(window("TFmCupDrop").get<forms::MaskEdit>("cxMaskEdit2").text(), "500");
    EXPECT_EQ(window("TFmCupDrop").get<forms::MaskEdit>("cxMaskEdit1").text(), "2000");
    EXPECT_TRUE(window("TFmBalikSiralama").get<forms::CheckBox>("cxCheckBox1").checked());
    EXPECT_EQ(order->classes(),
              (std::array<std::string, 5>{"MYTHICAL", "EPIC", "RARE", "COMMON", "LEGENDARY"}));
    EXPECT_FALSE(std::filesystem::exists(settings->file()));
}

}  // namespace
}  // namespace brenvale::settings
