// The Multiple Duelling Task and Cup Drop against the simulated Reelstorm, in virtual time,
// through the Engine exactly as the program wires them: the task list played in order, the
// hand-overs between the duelling processes and Cup Drop, and Cup Drop on its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/windows.h"
#include "forms/controls.h"
#include "processes/duel/multiple_duel.h"
#include "service/fake_service_client.h"
#include "simulated_run/duel_run.h"
#include "tests/support/simulated_run.h"

namespace brenvale {
namespace {

using namespace std::chrono_literals;
using app::StartButton;
using simulated_run::DuelRunSummary;
using simulated_run::SimulatedRun;

// Short duels in a calm game: every bite ends with a fish, no pop-ups, no freezes.
sim::Scenario duelGame(std::deque<bool> results = {}) {
    sim::Scenario s = e2e::calmGame(11);
    s.duel.matchLength = 90s;
    s.duel.results = std::move(results);
    return s;
}

struct DuelFamilyE2e : e2e::SimulatedRunTest {
    void make(sim::Scenario scenario) {
        SimulatedRunTest::make(std::move(scenario), {{"cxCheckBoxBaitDuel", "0"},
                                                     {"cxCheckBoxBaitMultipleDuel", "0"},
                                                     {"cxCheckBox59", "0"}});
    }
    forms::Form& main() { return run->app().mainForm(); }
    forms::Form& cupDropWindow() { return run->app().form("TFmCupDrop"); }
    forms::TableGrid& grid() { return main().get<forms::TableGrid>("cxGrid1"); }
    const forms::Table& tasks() { return grid().table(); }
    void addTask(int row, int wins, bool firstFish = true) {
        set("cxComboBox8", std::to_string(row - 1));
        set("cxCheckBox35", wins == processes::kUntilTaskCompleted ? "1" : "0");
        if (wins != processes::kUntilTaskCompleted) set("cxComboBox7", std::to_string(wins - 1));
        set("cxCheckBox23", firstFish ? "1" : "0");
        main().get<forms::Button>("cxButton22").click();
    }
    // "AUTO CUP DROP" with its two values, or the task page's "Vidu Cup Drop".
    void autoCupDrop(int low, int high, bool taskPage = false) {
        if (taskPage) {
            set("cxCheckBox40", "1");
            main().get<forms::MaskEdit>("cxMaskEdit18").setNumber(low);
            main().get<forms::MaskEdit>("cxMaskEdit48").setNumber(high);
        } else {
            set("TFmCupDrop.cxCheckBox20", "1");
            set("TFmCupDrop.cxMaskEdit2", std::to_string(low));
            set("TFmCupDrop.cxMaskEdit1", std::to_string(high));
        }
    }
    [[nodiscard]] std::vector<std::string> linesWith(std::string_view text) const {
        std::vector<std::string> out;
        for (const auto& l : json)
            if (l.find(text) != std::string::npos) out.push_back(l.substr(l.find(",\"event\"")));
        return out;
    }
    // The task each duel was played for, duel by duel.
    [[nodiscard]] std::vector<int> duelTasks() const {
        std::vector<int> out;
        for (const auto& l : linesWith("\"event\":\"duel\""))
            out.push_back(std::stoi(l.substr(l.find("\"task\":") + 7)));
        return out;
    }
    DuelRunSummary play(StartButton start, runtime::Duration length) {
        return simulated_run::playDuelFamily(*run, start, length);
    }
    void TearDown() override {
        if (!HasFailure()) return;
        // The duels and hand-overs of the whole run, then its last steps.
        for (const auto& l : json)
            if (l.find("\"event\":\"duel\"") != std::string::npos ||
                l.find("\"event\":\"handover\"") != std::string::npos)
                std::printf("%s\n", l.c_str());
        for (std::size_t i = json.size() > 40 ? json.size() - 40 : 0; i < json.size(); ++i)
            if (json[i].find("\"event\":\"click\"") == std::string::npos)
                std::printf("%s\n", json[i].c_str());
    }
};

// ---- the task list ----------------------------------------------------------------------------

TEST_F(DuelFamilyE2e, TwoQueuedTasksArePlayedInOrderWithTheirCounts) {
    auto g = duelGame({true, false, true, true, false, true});
    g.duel.startOnEventPage = true;
    g.duel.taskWinsNeeded = {3, 3, 3, 3, 2, 3, 3};  // the game shows task 5 done after 2 wins
    make(g);
    addTask(2, 2);
    addTask(5, processes::kUntilTaskCompleted);
    const auto s = play(StartButton::MultipleDuel, 60min);

    EXPECT_EQ(s.endedBy, "process");
    EXPECT_EQ(s.results, (std::vector<std::string>{"won", "lost", "won", "won", "lost", "won"}));
    EXPECT_EQ(duelTasks(), (std::vector<int>{2, 2, 2, 5, 5, 5}));
    ASSERT_EQ(tasks().recordCount(), 2u);
    EXPECT_EQ(tasks().integer(0, "Win"), 2);
    EXPECT_EQ(tasks().integer(0, "WonDuel"), 2);
    EXPECT_EQ(tasks().integer(1, "Win"), 2);
    EXPECT_EQ(tasks().integer(1, "WonDuel"), processes::kTaskFinished);
    EXPECT_EQ(grid().rowColour(0), forms::colours::Green);
    EXPECT_EQ(grid().rowColour(1), forms::colours::Green);
    EXPECT_EQ(linesWith("\"event\":\"task_done\""),
              (std::vector<std::string>{
                  R"(,"event":"task_done","task":"Task -2-","wins":2,"wanted":2})",
                  R"(,"event":"task_done","task":"Task -5-","wins":2,"wanted":100})"}));
    EXPECT_EQ(linesWith("\"event\":\"tasks_done\"").size(), 1u);
    // After the last task: the DUEL page back on home duels with its two options checked.
    EXPECT_EQ(value("cxComboBox1"), "0");
    EXPECT_EQ(value("cxCheckBox16"), "1");
    EXPECT_EQ(value("cxCheckBox18"), "1");
    EXPECT_EQ(value("dxStatusBar3"), "READY");
    EXPECT_TRUE(grid().enabled());
    EXPECT_EQ(run->app().state().RestartHangiIslem, "coklu_duello");
    EXPECT_FALSE(run->app().state().CokluDuelloGorevleri);
}

TEST_F(DuelFamilyE2e, ATaskLoweredBelowItsCountIsGreenAtOnceAndSkipped) {
    auto g = duelGame({true});
    g.duel.startOnEventPage = true;
    make(g);
    addTask(1, 5);
    addTask(3, 1, false);
    grid().edit([](forms::Table& t) { t.set(0, "Win", forms::Value{std::int64_t{2}}); });
    EXPECT_EQ(grid().rowColour(0), std::nullopt);
    ASSERT_TRUE(grid().setCell(0, "WonDuel", forms::Value{std::int64_t{2}}));  // typed in the grid
    EXPECT_EQ(grid().rowColour(0), forms::colours::Green);
    EXPECT_EQ(grid().rowColour(1), std::nullopt);

    const auto s = play(StartButton::MultipleDuel, 20min);
    EXPECT_EQ(s.endedBy, "process");
    EXPECT_EQ(duelTasks(), std::vector<int>{3});
    EXPECT_EQ(tasks().integer(0, "Win"), 2);
    EXPECT_EQ(tasks().integer(1, "Win"), 1);
    EXPECT_EQ(grid().rowColour(1), forms::colours::Green);
}

TEST_F(DuelFamilyE2e, AddTaskTakesTheTaskTheWinsOrUntilDoneAndTheFirstFish) {
    make(duelGame());
    auto& wins = main().get("cxComboBox7");
    set("cxCheckBox35", "1");
    EXPECT_FALSE(wins.enabled());
    addTask(7, processes::kUntilTaskCompleted, false);
    EXPECT_FALSE(wins.enabled());
    addTask(1, 15);
    EXPECT_TRUE(wins.enabled());
    addTask(4, 1);
    // No task chosen in "Event Task": nothing to add.
    set("cxComboBox8", "-1");
    main().get<forms::Button>("cxButton22").click();
    ASSERT_EQ(tasks().recordCount(), 3u);
    EXPECT_EQ(tasks().text(0, "EventTask"), "Task -7-");
    EXPECT_EQ(tasks().integer(0, "WonDuel"), 99);
    EXPECT_EQ(tasks().boolean(0, "FirstFish"), false);
    EXPECT_EQ(tasks().text(1, "EventTask"), "Task -1-");
    EXPECT_EQ(tasks().integer(1, "WonDuel"), 15);
    EXPECT_EQ(tasks().integer(2, "WonDuel"), 1);
    for (std::size_t r = 0; r < 3; ++r) EXPECT_EQ(tasks().integer(r, "Win"), 0);
    for (std::size_t r = 0; r < 3; ++r) EXPECT_TRUE(tasks().isEmpty(r, "Sil"));
    // The clear button empties the list.
    main().get<forms::Button>("cxButton23").click();
    EXPECT_TRUE(tasks().empty());
}

TEST_F(DuelFamilyE2e, AnEmptyTaskListStartsNothing) {
    auto g = duelGame();
    g.duel.startOnEventPage = true;
    make(g);
    const auto s = play(StartButton::MultipleDuel, 5min);
    EXPECT_EQ(s.duels, 0);
    EXPECT_LT(s.played, 1min);
    EXPECT_FALSE(run->app().state().DuelIslemi);
    EXPECT_EQ(value("dxStatusBar3"), "READY");
}

TEST_F(DuelFamilyE2e, TheGridTakesNoEditsWhileTheTasksRun) {
    auto g = duelGame({true});
    g.duel.startOnEventPage = true;
    make(g);
    addTask(2, 1);
    std::optional<bool> enabledDuringRun;
    std::optional<bool> editTaken;
    run->runtime().scheduleAfter(60s, [&] {
        enabledDuringRun = grid().enabled();
        editTaken = grid().setCell(0, "WonDuel", forms::Value{std::int64_t{9}});
    });
    (void)play(StartButton::MultipleDuel, 20min);
    EXPECT_EQ(enabledDuringRun, false);
    EXPECT_EQ(editTaken, false);
    EXPECT_TRUE(grid().enabled());
    EXPECT_EQ(tasks().integer(0, "WonDuel"), 1);
}

// ---- the hand-overs ---------------------------------------------------------------------------

TEST_F(DuelFamilyE2e, DuelHandsOverToCupDropAboveTheHighValueAndGetsItBackBelowTheLow) {
    auto g = duelGame({false});
    g.duel.trophies = 2050;
    make(g);
    autoCupDrop(1960, 2000);
    const auto s = play(StartButton::Duel, 25min);

    // Duel reads 2050 and loses (2020, above 2000); Cup Drop stores each reading less 30
    // (1990, 1960, 1930) and hands back once the count is below 1960.
    EXPECT_EQ(linesWith("\"event\":\"handover\""),
              (std::vector<std::string>{
                  R"(,"event":"handover","from":"duel","to":"cup_drop","trophies":2020})",
                  R"(,"event":"handover","from":"cup_drop","to":"duel","trophies":1930})"}));
    ASSERT_GE(s.results.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(s.results.begin(), s.results.begin() + 4),
              (std::vector<std::string>{"lost", "forfeit", "forfeit", "forfeit"}));
    EXPECT_NE(s.results[4], "forfeit");  // Duel plays again
    EXPECT_EQ(s.handovers, 2);
    EXPECT_EQ(run->app().state().KullanicininSonBaslattigiIslem, "duel");
    EXPECT_EQ(run->app().state().RestartHangiIslem, "duello");  // a restart resumes duelling
}

TEST_F(DuelFamilyE2e, ACupValueLeftEmptyRefusesTheStartAndNamesTheEdit) {
    // Read as 0, an empty high value would hand over after the first duel and forfeit down to
    // the low value; an empty low value would drop to 0.
    struct Case {
        StartButton start;
        const char* emptied;
        const char* message;
    };
    const Case cases[] = {
        {StartButton::Duel, "TFmCupDrop.cxMaskEdit1",
         R"(Duel cannot start: "High Cup Value" in the Cup Drop settings needs a number.)"},
        {StartButton::Duel, "TFmCupDrop.cxMaskEdit2",
         R"(Duel cannot start: "Low Cup Value" in the Cup Drop settings needs a number.)"},
        {StartButton::CupDrop, "TFmCupDrop.cxMaskEdit2",
         R"(Cup Drop cannot start: "Low Cup Value" in the Cup Drop settings needs a number.)"},
        {StartButton::MultipleDuel, "cxMaskEdit48",
         R"(Multiple Duelling Task cannot start: "High cup value" on the Multiple Dueling Task page needs a number.)"},
        {StartButton::MultipleDuel, "cxMaskEdit18",
         R"(Multiple Duelling Task cannot start: "Low cup value" on the Multiple Dueling Task page needs a number.)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.emptied);
        auto g = duelGame({false, false, false});
        g.duel.trophies = 2050;
        g.duel.startOnEventPage = c.start == StartButton::MultipleDuel;
        make(g);
        const bool taskPage = c.start == StartButton::MultipleDuel;
        if (taskPage) addTask(1, 15);
        autoCupDrop(1960, 2000, taskPage);
        // The edits take digits only: the text stays as it was.
        for (const char* text : {"abc", "19x0", "-5"})
            EXPECT_NE(run->setControl(c.emptied, text), std::nullopt) << text;
        set(c.emptied, "");
        const auto s = play(c.start, 10min);
        EXPECT_EQ(s.endedBy, "process");
        EXPECT_EQ(s.duels, 0);
        EXPECT_EQ(s.handovers, 0);
        // One message, in the run's log as the user saw it.
        EXPECT_EQ(jsonWith("\"event\":\"message\""), 1);
        std::string quoted = c.message;
        for (std::size_t at = 0; (at = quoted.find('"', at)) != std::string::npos; at += 2)
            quoted.insert(at, 1, '\\');
        EXPECT_EQ(jsonWith("\"text\":\"" + quoted + "\""), 1);
        EXPECT_EQ(value("dxStatusBar3"), "READY");
    }
}

TEST_F(DuelFamilyE2e, WithAutoCupDropOffTheCupValuesAreNotNeeded) {
    make(duelGame({true}));
    set("TFmCupDrop.cxMaskEdit1", "");
    set("TFmCupDrop.cxMaskEdit2", "");
    const auto s = play(StartButton::Duel, 3min);
    EXPECT_GE(s.duels, 1);
    EXPECT_EQ(jsonWith("\"event\":\"message\""), 0);
}

TEST_F(DuelFamilyE2e, EachDuelRunSendsOneScreenUpload) {
    // Duel, Cup Drop, then Duel again after the hand-back: two runs of Duel, two uploads of its
    // screen (and not one a program session).
    service::FakeServiceClient service;
    SimulatedRun::Options o;
    o.scenario = duelGame({false});
    o.scenario.duel.trophies = 2050;
    o.serviceClient = &service;
    SimulatedRunTest::make(
        std::move(o),
        {{"cxCheckBoxBaitDuel", "0"}, {"cxCheckBox59", "0"}, {"uploadScreenCropsCheckBox", "1"}});
    autoCupDrop(1960, 2000);
    const auto s = play(StartButton::Duel, 25min);
    ASSERT_EQ(s.handovers, 2);
    ASSERT_GT(s.casts, 0);
    int duelUploads = 0;
    for (const auto& p : service.callsOf<service::KullaniciResimGonderParams>())
        if (p.d_duel_resim) ++duelUploads;
    EXPECT_EQ(duelUploads, 2);
}

TEST_F(DuelFamilyE2e, TheTaskListHandsOverWithViduCupDropAndGoesOnWithItsTask) {
    auto g = duelGame({false});
    g.duel.trophies = 2050;
    g.duel.startOnEventPage = true;
    make(g);
    addTask(1, 15);
    autoCupDrop(1960, 2000, true);
    const auto s = play(StartButton::MultipleDuel, 25min);

    EXPECT_EQ(
        linesWith("\"event\":\"handover\""),
        (std::vector<std::string>{
            R"(,"event":"handover","from":"multiple_duel","to":"cup_drop","trophies":2020})",
            R"(,"event":"handover","from":"cup_drop","to":"multiple_duel","trophies":1930})"}));
    ASSERT_GE(s.results.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(s.results.begin(), s.results.begin() + 4),
              (std::vector<std::string>{"lost", "forfeit", "forfeit", "forfeit"}));
    // Cup Drop dropped on the task's own duels, and the task list went on after it.
    for (const int task : duelTasks()) EXPECT_EQ(task, 1);
    EXPECT_GE(linesWith("\"event\":\"task_advance\"").size(), 3u);
    EXPECT_EQ(run->app().state().KullanicininSonBaslattigiIslem, "multiple_duel");
}

TEST_F(DuelFamilyE2e, AnUnreadableCountDuringAHandedOverDropNeitherHandsBackNorStops) {
    auto g = duelGame({false});
    g.duel.trophies = 2050;
    // Duel's duel, then Cup Drop's: read (2020, stored 1990), unreadable (1990 stays), read
    // (1960, stored 1930: back to Duel). Read as 0, the second would have handed back at once.
    g.duel.trophiesReadableByDuel = {true, true, false, true};
    make(g);
    autoCupDrop(1960, 2000);
    const auto s = play(StartButton::Duel, 25min);
    EXPECT_EQ(linesWith("\"event\":\"handover\""),
              (std::vector<std::string>{
                  R"(,"event":"handover","from":"duel","to":"cup_drop","trophies":2020})",
                  R"(,"event":"handover","from":"cup_drop","to":"duel","trophies":1930})"}));
    ASSERT_GE(s.results.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(s.results.begin(), s.results.begin() + 4),
              (std::vector<std::string>{"lost", "forfeit", "forfeit", "forfeit"}));
}

TEST_F(DuelFamilyE2e, StopAfterTheCatchingEndsTheRunWhereItWouldHaveHandedOver) {
    // Checked during the first duel: the run ends after it, where Duel would hand over to Cup
    // Drop (2020 above 2000) or the task list would go on with its next task once the game
    // shows the first one completed.
    for (const bool taskList : {false, true}) {
        SCOPED_TRACE(taskList ? "task list" : "cup drop");
        auto g = duelGame({false, true, true, true});
        g.duel.trophies = 2050;
        if (taskList) {
            g.duel.results = {true, true, true, true};
            g.duel.startOnEventPage = true;
            g.duel.taskWinsNeeded = {1, 3, 3, 3, 3, 3, 3};
        }
        make(g);
        if (taskList) {
            addTask(1, processes::kUntilTaskCompleted);
            addTask(2, 3);
        } else {
            autoCupDrop(1960, 2000);
        }
        run->runtime().scheduleAfter(40s, [&] { set("cxCheckBox9", "1"); });
        const auto s = play(taskList ? StartButton::MultipleDuel : StartButton::Duel, 30min);
        EXPECT_EQ(s.endedBy, "process");
        EXPECT_EQ(s.duels, 1);
        EXPECT_EQ(s.handovers, 0);
        EXPECT_TRUE(linesWith("\"event\":\"handover\"").empty());
        if (taskList) {
            EXPECT_EQ(duelTasks(), std::vector<int>{1});
        }
        EXPECT_EQ(value("cxCheckBox9"), "0");
        EXPECT_EQ(value("dxStatusBar3"), "READY");
    }
}

// ---- Cup Drop on its own ----------------------------------------------------------------------

TEST_F(DuelFamilyE2e, AnUnreadableCountInTheMiddleOfADropDoesNotStopIt) {
    // Low 1440 from 1500: the count 1440 read in the third duel (stored 1410) ends the drop. A
    // count that cannot be read is unknown: not 0, which would end the drop at once; and before
    // the first good reading the drop knows no count at all.
    for (const std::deque<bool>& readable :
         {std::deque<bool>{true, false, true, true}, std::deque<bool>{false, true, true, true},
          std::deque<bool>{true, true, true, true}}) {
        SCOPED_TRACE(readable[0] ? (readable[1] ? "all read" : "second unread") : "first unread");
        auto g = duelGame();
        g.duel.trophiesReadableByDuel = readable;
        make(g);
        autoCupDrop(1440, 2000);
        const auto s = play(StartButton::CupDrop, 30min);
        EXPECT_EQ(s.endedBy, "process");
        EXPECT_EQ(s.duels, 3);
        EXPECT_EQ(cupDropWindow().get<forms::MaskEdit>("cxMaskEdit3").text(), "1410");
        EXPECT_EQ(value("dxStatusBar3"), "READY");
        EXPECT_EQ(s.handovers, 0);
    }
}

TEST_F(DuelFamilyE2e, CupDropAloneLosesEveryDuelWithOrWithoutTheLastThirtySecondsLeave) {
    for (const bool leave : {true, false}) {
        SCOPED_TRACE(leave);
        make(duelGame());
        set("TFmCupDrop.cxCheckBox1", leave ? "1" : "0");
        const auto s = play(StartButton::CupDrop, 12min);
        EXPECT_EQ(s.endedBy, "time");
        ASSERT_GE(s.duels, 4);
        for (const auto& r : s.results) EXPECT_EQ(r, leave ? "forfeit" : "lost");
        EXPECT_EQ(s.trophies, 1500 - 30 * s.duels);
        EXPECT_EQ(s.casts, 0);  // nobody fishes
        EXPECT_GE(s.fishChoices, s.duels);
        // Without "AUTO CUP DROP" the count is not read.
        EXPECT_EQ(cupDropWindow().get<forms::MaskEdit>("cxMaskEdit3").text(), "0");
        EXPECT_EQ(run->app().state().RestartHangiIslem, "cup_drop");
        EXPECT_EQ(run->app().state().KullanicininSonBaslattigiIslem, "cup_drop");
    }
}

TEST_F(DuelFamilyE2e, StopAfterTheCatchingEndsCupDropAfterTheDuelsResult) {
    make(duelGame());
    run->runtime().scheduleAfter(40s, [&] { set("cxCheckBox9", "1"); });
    const auto s = play(StartButton::CupDrop, 20min);
    EXPECT_EQ(s.endedBy, "process");
    EXPECT_EQ(s.duels, 1);
    EXPECT_EQ(value("cxCheckBox9"), "0");
    EXPECT_EQ(value("dxStatusBar3"), "READY");
}

TEST_F(DuelFamilyE2e, TheWatchdogCatchesAFrozenDropAndTheRecoveryResumesCupDrop) {
    auto g = duelGame();
    g.freezes = {sim::Freeze{60s, std::nullopt}};
    make(g);
    ASSERT_EQ(run->loadPreset("BlueStacks 5:1"), std::nullopt);
    set("cxCheckBox6", "1");  // "Restart is active."
    const auto s = play(StartButton::CupDrop, 15min);
    EXPECT_EQ(s.watchdogStops, 1);
    EXPECT_EQ(linesWith("\"event\":\"resume\"").size(), 1u);
    EXPECT_NE(linesWith("\"event\":\"resume\"").front().find("\"cup_drop\""), std::string::npos);
    EXPECT_GE(s.duels, 3);
    EXPECT_EQ(run->app().state().RestartHangiIslem, "cup_drop");
}

TEST_F(DuelFamilyE2e, TheResumeTableStartsCupDropAndTheTaskList) {
    make(duelGame());
    for (const auto& row : run->engine().recovery().resumeTable()) {
        if (row.value == "cup_drop" || row.value == "coklu_duello" || row.value == "duello") {
            EXPECT_TRUE(static_cast<bool>(row.start)) << row.value;
        }
    }
}

TEST_F(DuelFamilyE2e, TheSettingsButtonShowsTheCupDropWindowWhoseValuesFollowAutoCupDrop) {
    make(duelGame());
    auto& w = cupDropWindow();
    EXPECT_EQ(w.caption(), "Cup Drop Settins");
    main().get<forms::Button>("cxButton6").click();
    EXPECT_TRUE(w.visible());
    EXPECT_FALSE(w.get("cxMaskEdit1").enabled());
    set("TFmCupDrop.cxCheckBox20", "1");
    EXPECT_TRUE(w.get("cxMaskEdit1").enabled());
    EXPECT_TRUE(w.get("cxMaskEdit2").enabled());
    set("cxCheckBox40", "1");
    EXPECT_TRUE(main().get("cxMaskEdit48").enabled());
}

}  // namespace
}  // namespace brenvale
