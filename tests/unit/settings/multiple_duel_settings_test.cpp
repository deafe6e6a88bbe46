#include "settings/multiple_duel_settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/unit/settings/settings_fixture.h"

namespace brenvale::settings {
namespace {

constexpr const char* kDesignFile =
    "PreventUsing\tPreventBait\tAutoCupDrop\tAutoCupDropValue1\tAutoCupDropValue2\tEventTask\t"
    "DueltoWin\tUntilTheTask\tFirstFish\tCountOfFishBefore\tInstantCatch\tFastClaim\r\n"
    "1\t1\t0\t500\t2000\t0\t0\t0\t1\t1\t0\t0\r\n";
constexpr const char* kTaskHeader = "EventTask\tWonDuel\tWin\tSil\tFirstFish\r\n";

struct MultipleDuelSettingsTest : testing::SettingsTest<MultipleDuelSettings> {
    forms::TableGrid& grid() { return main.get<forms::TableGrid>("cxGrid1"); }
    void SetUp() override {
        settings = std::make_unique<MultipleDuelSettings>(
            MultipleDuelSettingsParts{main, grid(), {}, dialogs, folder.path()});
    }
    void addTask(const std::string& task, std::int64_t wanted, std::int64_t wins, bool firstFish) {
        grid().edit([&](forms::Table& t) {
            const auto r = t.append();
            t.set(r, "EventTask", forms::Value{task});
            t.set(r, "WonDuel", forms::Value{wanted});
            t.set(r, "Win", forms::Value{wins});
            t.set(r, "FirstFish", forms::Value{firstFish});
        });
    }
    // A state far from the design values, with two tasks.
    void changeEverything() {
        box("cxCheckBox7").setChecked(false);
        box("cxCheckBox40").setChecked(true);
        edit("cxMaskEdit18").setNumber(1200);
        edit("cxMaskEdit48").setNumber(3400);
        list("cxComboBox8").setItemIndex(4);
        list("cxComboBox7").setItemIndex(14);
        box("cxCheckBox35").setChecked(true);
        list("cxComboBox9").setItemIndex(0);
        box("cxCheckBox44").setChecked(true);
        addTask("Task -2-", 3, 1, true);
        addTask("Task -5-", 99, 0, false);
    }
    std::vector<std::string> state() {
        std::vector<std::string> s;
        for (const auto& c : kMultipleDuelColumns)
            s.push_back(forms::formatValue(cellFromControl(main, c)));
        const auto& t = grid().table();
        for (std::size_t r = 0; r < t.recordCount(); ++r)
            for (const auto& f : t.fields()) s.push_back(t.displayText(r, f.name));
        return s;
    }
};

TEST_F(MultipleDuelSettingsTest, SaveWritesBothFilesByteForByteAnEmptyListAsItsHeader) {
    ASSERT_TRUE(settings->MultipleDuelSettingsSave());
    EXPECT_EQ(read(settings->file()), kDesignFile);
    // The task list was never opened in this run, but no list was saved before: its file is
    // written all the same, so that the pair loads.
    EXPECT_EQ(read(settings->taskFile()), kTaskHeader);
}

TEST_F(MultipleDuelSettingsTest, ASavedTaskListStaysUntilTheListIsEditedInThisRun) {
    const std::string saved = std::string(kTaskHeader) + "Task -4-\t2\t1\t\tTrue\r\n";
    // Each way the list can be edited in a run; none: the list was never opened.
    struct Case {
        const char* name;
        std::function<void(MultipleDuelSettingsTest&)> edit;
        std::string taskFileAfter;
    };
    const std::vector<Case> cases{
        {"never opened", {}, saved},
        {"cleared though empty",
         [](MultipleDuelSettingsTest& t) { t.grid().edit([](forms::Table& r) { r.clear(); }); },
         kTaskHeader},
        {"added, then cleared",
         [](MultipleDuelSettingsTest& t) {
             t.addTask("Task -1-", 1, 0, false);
             t.grid().edit([](forms::Table& r) { r.clear(); });
         },
         kTaskHeader},
        {"reset", [](MultipleDuelSettingsTest& t) { t.settings->MultipleDuelSettingsReset(); },
         kTaskHeader},
        {"loaded, a task added",
         [](MultipleDuelSettingsTest& t) {
             ASSERT_TRUE(t.settings->MultipleDuelSettingsLoad());
             t.addTask("Task -6-", 3, 0, true);
         },
         saved + "Task -6-\t3\t0\t\tTrue\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh run over the saved pair, its grid empty as at start-up.
        grid().edit([](forms::Table& r) { r.clear(); });
        SetUp();
        write(settings->file(), kDesignFile);
        write(settings->taskFile(), saved);
        if (c.edit) c.edit(*this);
        box("cxCheckBox44").setChecked(true);
        ASSERT_TRUE(settings->MultipleDuelSettingsSave());
        EXPECT_EQ(read(settings->taskFile()), c.taskFileAfter);
        // The options are saved either way.
        EXPECT_NE(read(settings->file()), kDesignFile);
        box("cxCheckBox44").setChecked(false);
    }
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(MultipleDuelSettingsTest, TheTaskListIsWrittenRowByRow) {
    addTask("Task -2-", 3, 1, true);
    addTask("Task -5-", 99, 0, false);
    ASSERT_TRUE(settings->MultipleDuelSettingsSave());
    EXPECT_EQ(read(settings->taskFile()), std::string(kTaskHeader) +
                                              "Task -2-\t3\t1\t\tTrue\r\n"
                                              "Task -5-\t99\t0\t\tFalse\r\n");
}

TEST_F(MultipleDuelSettingsTest, LoadRestoresWhatSaveWroteTasksIncluded) {
    changeEverything();
    const auto saved = state();
    ASSERT_TRUE(settings->MultipleDuelSettingsSave());
    settings->MultipleDuelSettingsReset();
    ASSERT_NE(state(), saved);
    EXPECT_TRUE(grid().table().empty());
    ASSERT_TRUE(settings->MultipleDuelSettingsLoad());
    EXPECT_EQ(state(), saved);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(MultipleDuelSettingsTest, TasksDeletedAndSavedDoNotComeBack) {
    changeEverything();
    ASSERT_TRUE(settings->MultipleDuelSettingsSave());
    grid().edit([](forms::Table& t) { t.clear(); });
    ASSERT_TRUE(settings->MultipleDuelSettingsSave());
    EXPECT_EQ(read(settings->taskFile()), kTaskHeader);
    addTask("Task -7-", 1, 0, true);
    ASSERT_TRUE(settings->MultipleDuelSettingsLoad());
    EXPECT_TRUE(grid().table().empty());
}

TEST_F(MultipleDuelSettingsTest, ABadLineInEitherFileChangesNothing) {
    for (const bool badTasks : {false, true}) {
        SCOPED_TRACE(badTasks);
        write(settings->file(), badTasks ? kDesignFile : std::string(kDesignFile) + "1\t0\r\n");
        write(settings->taskFile(), std::string(kTaskHeader) + "Task -1-\t2\t0\t\tTrue\r\n" +
                                        (badTasks ? "Task -3-\t2\r\n" : ""));
        grid().edit([](forms::Table& t) { t.clear(); });
        changeEverything();
        const auto before = state();
        EXPECT_FALSE(settings->MultipleDuelSettingsLoad());
        EXPECT_EQ(state(), before);
        ASSERT_FALSE(dialogs.messages().empty());
        EXPECT_EQ(dialogs.messages().back().request.text, "Invalid stream format");
    }
}

TEST_F(MultipleDuelSettingsTest, AValueOutOfItsFieldStopsTheLoadAndChangesNothing) {
    write(settings->file(), kDesignFile);
    write(settings->taskFile(), std::string(kTaskHeader) + "Task -1-\t70000\t0\t\tTrue\r\n");
    changeEverything();
    const auto before = state();
    EXPECT_FALSE(settings->MultipleDuelSettingsLoad());
    EXPECT_EQ(state(), before);
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

TEST_F(MultipleDuelSettingsTest, AMissingTaskFileIsAProblemAMissingSettingsFileIsNot) {
    changeEverything();
    const auto before = state();
    EXPECT_FALSE(settings->MultipleDuelSettingsLoad());  // neither file: silent
    EXPECT_TRUE(dialogs.messages().empty());
    write(settings->file(), kDesignFile);
    EXPECT_FALSE(settings->MultipleDuelSettingsLoad());
    EXPECT_EQ(state(), before);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(dialogs.messages()[0].request.text.find("MultipleDuelData.txt"), std::string::npos);
}

TEST_F(MultipleDuelSettingsTest, ColumnsLoadInAnyOrderAndMissingOnesKeepGuardedNumbers) {
    write(settings->file(), "FastClaim\tAutoCupDrop\tUnknown\r\n1\t1\tx\r\n");
    write(settings->taskFile(), "firstfish\twin\teventtask\twonduel\r\nTrue\t2\tTask -4-\t5\r\n");
    edit("cxMaskEdit18").setNumber(1234);
    ASSERT_TRUE(settings->MultipleDuelSettingsLoad());
    EXPECT_TRUE(box("cxCheckBox44").checked());
    EXPECT_TRUE(box("cxCheckBox40").checked());
    EXPECT_FALSE(box("cxCheckBox7").checked());  // missing: unchecked
    EXPECT_EQ(edit("cxMaskEdit18").text(), "1234");
    const auto& t = grid().table();
    ASSERT_EQ(t.recordCount(), 1u);
    EXPECT_EQ(t.text(0, "EventTask"), "Task -4-");
    EXPECT_EQ(t.integer(0, "WonDuel"), 5);
    EXPECT_EQ(t.integer(0, "Win"), 2);
}

TEST_F(MultipleDuelSettingsTest, ResetPutsTheDesignValuesBackEmptiesTheTasksAndLeavesTheFiles) {
    ASSERT_TRUE(settings->MultipleDuelSettingsSave());
    changeEverything();
    edit("cxMaskEdit18").setText("");
    settings->MultipleDuelSettingsReset();
    EXPECT_EQ(edit("cxMaskEdit18").text(), "500");
    EXPECT_EQ(edit("cxMaskEdit48").text(), "2000");
    EXPECT_EQ(list("cxComboBox9").itemIndex(), 1);
    EXPECT_TRUE(box("cxCheckBox7").checked());
    EXPECT_FALSE(box("cxCheckBox35").checked());
    EXPECT_TRUE(grid().table().empty());
    EXPECT_EQ(read(settings->file()), kDesignFile);
    EXPECT_EQ(read(settings->taskFile()), kTaskHeader);
}

}  // namespace
}  // namespace brenvale::settings
