// The program's own restart recovery against the simulated game and its emulator, in virtual
// time: the stop, the macro, the start-up pop-ups, the resume, and the restart page.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "files/atomic_file.h"
#include "forms/controls.h"
#include "runtime/silent_abort.h"
#include "sim/game/scenario_keys.h"
#include "simulated_run/simulated_run.h"
#include "simulated_run/timed_play.h"
#include "supervision/restart_page.h"
#include "supervision/run_log.h"
#include "testbed/temp_folder.h"
#include "tests/support/simulated_run.h"

namespace brenvale {
namespace {

using namespace std::chrono_literals;
using sim::GameEventKind;
using simulated_run::SimulatedRun;

// A calm game that shows every start-up pop-up after a restart and waits for a tap on its
// loading screen.
sim::Scenario restartGame() {
    sim::Scenario s = e2e::calmGame(3);
    EXPECT_EQ(sim::scenarioKeys(1h).apply(s, "restart_popups=1"), std::nullopt);
    return s;
}

// A click of the run's JSON lines: when and where.
struct Click {
    long long t = 0;
    int x = 0;
    int y = 0;
};

long long numberAfter(const std::string& line, std::string_view key) {
    const auto at = line.find("\"" + std::string(key) + "\":");
    if (at == std::string::npos) return -1;
    return std::stoll(line.substr(at + key.size() + 3));
}

// The stop of a recovery whose game froze once it was back.
constexpr std::string_view kGaveUp =
    "The game did not come back to its fishing screen during the restart: the same screen for 2 "
    "minutes.";

struct RestartE2e : e2e::SimulatedRunTest {
    testbed::TempFolder temp{"restart"};
    // Made by the run: the program's data folder, kept from one run of a test to the next.
    const std::filesystem::path dataDir = temp / "data";

    void make(sim::Scenario scenario, std::optional<std::string> preset = "BlueStacks 5:1") {
        SimulatedRun::Options o;
        o.scenario = std::move(scenario);
        o.dataDir = dataDir;
        SimulatedRunTest::make(std::move(o), {{"cxCheckBoxBaitCast", "0"}, {"cxCheckBox58", "0"}});
        if (preset) {
            ASSERT_EQ(run->loadPreset(*preset), std::nullopt);
        }
    }
    // The run ends before its data folder goes.
    void TearDown() override {
        SimulatedRunTest::TearDown();
        run.reset();
    }
    [[nodiscard]] forms::Form& main() const { return run->app().mainForm(); }
    [[nodiscard]] std::vector<Click> clicksAt(int x, int y) const {
        std::vector<Click> out;
        for (const auto& l : json)
            if (l.find("\"event\":\"click\"") != std::string::npos && numberAfter(l, "x") == x &&
                numberAfter(l, "y") == y)
                out.push_back({numberAfter(l, "t"), x, y});
        return out;
    }
    [[nodiscard]] long long firstTime(std::string_view event) const {
        for (const auto& l : json)
            if (l.find("\"event\":\"" + std::string(event) + "\"") != std::string::npos)
                return numberAfter(l, "t");
        return -1;
    }
    [[nodiscard]] std::string runLog() const {
        return testbed::readBytes(dataDir / supervision::kRunLogFile);
    }
    [[nodiscard]] int count(GameEventKind k) const { return run->gameCount(k); }
    // Freezes the game (over `popup`, when given) the first time the step trace shows `label`.
    void freezeAtStep(std::string label, std::optional<sim::PopupKind> popup = std::nullopt) {
        auto& stepTrace = main().get<forms::MaskEdit>("cxMaskEdit7");
        stepTrace.changed.connect([this, label, popup, &stepTrace] {
            if (frozeAt >= 0 || stepTrace.text() != label) return;
            frozeAt = simulated_run::msOf(run->runtime().now());
            if (popup) run->game().showPopup(*popup);
            run->game().freeze(std::nullopt);
        });
    }
    long long frozeAt = -1;
    // Calls `action` `after` the next recovery begins.
    void duringRecovery(runtime::Duration after, std::function<void()> action) {
        run->engine().recovery().recoveryStarted.connect(
            [this, after, action] { run->runtime().scheduleAfter(after, action); });
    }
};

TEST_F(RestartE2e, AFrozenGameIsRestartedByTheMacroAndCastResumes) {
    auto g = restartGame();
    g.freezes = {{5min, std::nullopt}};
    make(g);
    const auto s = run->play(30min);
    // The watchdog, or the check for no progress when Cast keeps pressing the frozen game.
    ASSERT_EQ(s.stops, 1);
    const std::string reason = s.stopReasons.begin()->first;
    EXPECT_EQ(s.restarts, 1);
    EXPECT_EQ(s.resumes, 1);
    // TmRestart: three seconds from the stop to the recovery.
    EXPECT_EQ(firstTime("restart") - firstTime("stop"), 3000);
    EXPECT_EQ(count(GameEventKind::AppClosed), 1);
    EXPECT_EQ(count(GameEventKind::Relaunch), 1);
    // The first-open pop-up and the nine others a fresh start shows.
    EXPECT_GE(count(GameEventKind::PopupClosed), 10);
    EXPECT_FALSE(run->game().popup().has_value());
    EXPECT_GT(count(GameEventKind::CatchKept), 20);  // fishing went on after the resume
    EXPECT_EQ(s.endedBy, "time");
    const auto log = runLog();
    EXPECT_NE(log.find("\tcast\t"), std::string::npos);
    EXPECT_NE(log.find("Stopped: " + reason + " Pictures: "), std::string::npos);
    EXPECT_NE(log.find("Resumed \"cast\" after the restart."), std::string::npos);
    // The diagnostic pictures of the stop.
    std::size_t pictures = 0;
    for (const auto& d : std::filesystem::directory_iterator(dataDir / "Diagnostics"))
        for (const auto& f : std::filesystem::directory_iterator(d.path()))
            pictures += f.path().extension() == ".png" ? 1 : 0;
    EXPECT_GT(pictures, 0u);
    EXPECT_LE(pictures, 20u);
}

TEST_F(RestartE2e, ARunLogThatCannotBeWrittenIsToldOnceAndLosesNoLineWhenTheDiskIsBack) {
    struct FullDisk final : files::FileFaults {
        std::optional<std::error_code> refuse(files::FileStep step,
                                              const std::filesystem::path&) override {
            if (step != files::FileStep::Open) return std::nullopt;
            return std::make_error_code(std::errc::no_space_on_device);
        }
    } full;
    auto g = restartGame();
    g.freezes = {{5min, std::nullopt}};
    make(g);
    auto& log = run->engine().runLog();
    log.setFileFaults(full);
    auto& status = main().get<forms::StatusBar>("dxStatusBar3");
    int told = 0;
    status.changed.connect(
        [&] { told += status.text().starts_with("The run log cannot") ? 1 : 0; });

    const auto s = run->play(30min);
    EXPECT_EQ(s.restarts, 1) << "the run went on";
    EXPECT_EQ(s.resumes, 1);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(runLog(), "");
    EXPECT_GE(log.unwrittenLines(), 2U);

    log.setFileFaults(files::noFileFaults());
    log.write("cast", "-", "The disk is back.");
    const auto written = runLog();
    EXPECT_NE(written.find("Resumed \"cast\" after the restart."), std::string::npos) << written;
    EXPECT_NE(written.find("The disk is back."), std::string::npos);
    EXPECT_EQ(log.unwrittenLines(), 0U);
}

TEST_F(RestartE2e, ACrashedGameComesBackFromTheHomeScreen) {
    auto g = restartGame();
    g.crashes = {5min};
    make(g);
    const auto s = run->play(30min);
    EXPECT_EQ(count(GameEventKind::Crash), 1);
    EXPECT_EQ(count(GameEventKind::Relaunch), 1);
    EXPECT_EQ(s.restarts, 1);
    EXPECT_EQ(s.resumes, 1);
    EXPECT_GT(count(GameEventKind::CatchKept), 20);
}

TEST_F(RestartE2e, WhileTheGameStaysAwayTheMacroIsReplayedAtTheChosenInterval) {
    auto g = restartGame();
    g.freezes = {{2min, std::nullopt}};
    make(g, "BlueStacks 5:3");  // the icon is at place 1: the macro never brings it back
    set("cxComboBox32", "12");  // "7 Minute"
    run->play(40min);
    const auto replays = clicksAt(1287, 733);
    ASSERT_GE(replays.size(), 4u);
    for (std::size_t i = 1; i < replays.size(); ++i) {
        const long long gap = replays[i].t - replays[i - 1].t;
        // 420 s after the replay before ended, which took its clicks and their waits.
        EXPECT_GE(gap, 420'000) << i;
        EXPECT_LE(gap, 420'000 + 40'000) << i;
    }
    EXPECT_EQ(run->totals().resumes, 0);
}

struct LauncherCase {
    std::string preset;
    bool launcherClick;
};

class RestartLauncher : public RestartE2e, public ::testing::WithParamInterface<LauncherCase> {};

TEST_P(RestartLauncher, OnlyTheExactNameBlueStacks5GetsTheLauncherClick) {
    auto g = restartGame();
    g.freezes = {{2min, std::nullopt}};
    make(g, GetParam().preset);
    run->play(8min);
    EXPECT_EQ(!clicksAt(134, 280).empty(), GetParam().launcherClick);
}

INSTANTIATE_TEST_SUITE_P(Names, RestartLauncher,
                         ::testing::Values(LauncherCase{"BlueStacks 5:1", true},
                                           LauncherCase{"BlueStacks 5 Pie 64 Beta:1", false}),
                         [](const ::testing::TestParamInfo<LauncherCase>& param) {
                             return param.param.launcherClick ? "BlueStacks5" : "Pie64Beta";
                         });

// The game is back but freezes as the recovery starts closing its pop-ups: nothing the recovery
// taps changes the screen, and only a new restart (whose macro closes the app) can help.
TEST_F(RestartE2e, AGameThatFreezesWhileThePopUpsAreClosedIsRestartedAgain) {
    auto g = restartGame();
    g.freezes = {{5min, std::nullopt}};
    make(g);
    freezeAtStep("rs 21");
    const auto s = run->play(30min);
    ASSERT_GE(frozeAt, 0);
    const std::string reason(kGaveUp);
    ASSERT_EQ(s.stopReasons.count(reason), 1u) << testing::PrintToString(s.stopReasons);
    EXPECT_EQ(s.restarts, 2);
    EXPECT_EQ(s.resumes, 1);
    EXPECT_EQ(count(GameEventKind::AppClosed), 2);
    EXPECT_EQ(s.endedBy, "time");
    EXPECT_GT(count(GameEventKind::CatchKept), 10);  // fishing went on after the second restart
    EXPECT_NE(runLog().find("Stopped: " + reason + " Pictures: "), std::string::npos);
    // The stop comes within a pass of the limit.
    long long stoppedAt = -1;
    for (const auto& l : json)
        if (l.find(reason) != std::string::npos) stoppedAt = numberAfter(l, "t");
    EXPECT_GE(stoppedAt - frozeAt, 120'000);
    EXPECT_LE(stoppedAt - frozeAt, 150'000);
}

TEST_F(RestartE2e, TheEmulatorClosedDuringTheRecoveryStopsEverythingWithNoRestart) {
    auto g = restartGame();
    g.freezes = {{2min, std::nullopt}};
    make(g);
    duringRecovery(10s, [this] { run->world().desktop().close(run->world().window()); });
    const auto s = run->play(30min);
    EXPECT_EQ(s.restarts, 1);
    EXPECT_EQ(s.resumes, 0);
    EXPECT_EQ(s.stopReasons.count("Reelstorm has been closed."), 1u);
    EXPECT_FALSE(run->app().timer("TmRestart").enabled());
    EXPECT_EQ(s.endedBy, "process");
    EXPECT_EQ(main().get<forms::StatusBar>("dxStatusBar3").text(1),
              "Stopped: Reelstorm has been closed.");
}

TEST_F(RestartE2e, F9DuringTheRecoveryEndsIt) {
    auto g = restartGame();
    g.freezes = {{2min, std::nullopt}};
    make(g, "BlueStacks 5:3");
    duringRecovery(60s, [this] { run->world().desktop().pressHotKey(0x78); });
    const auto s = run->play(30min);
    EXPECT_EQ(s.restarts, 1);
    EXPECT_EQ(s.resumes, 0);
    EXPECT_FALSE(run->app().timer("TmRestart").enabled());
    EXPECT_EQ(value("dxStatusBar3"), "READY");
    EXPECT_LT(firstTime("end"), 10 * 60'000);
}

TEST_F(RestartE2e, TestWithNoMacroResumesNothing) {
    make(restartGame());
    main().get<forms::Button>("cxButton34").click();  // "Reset": no click is left
    main().get<forms::Button>("cxButton33").click();  // "Test"
    EXPECT_EQ(run->totals().restarts, 1);
    EXPECT_EQ(run->totals().resumes, 0);
    EXPECT_FALSE(run->app().state().CastIslemi);
    EXPECT_TRUE(main().get("cxButton33").enabled());
    EXPECT_EQ(count(GameEventKind::Relaunch), 0);
}

// The restart page's test on a game that freezes under a pop-up gives up like a recovery, but only
// stops: no restart follows, and no process is started.
TEST_F(RestartE2e, TestOnAGameThatFreezesStopsWithTheReasonAndArmsNoRestart) {
    make(restartGame());
    main().get<forms::Button>("cxButton34").click();  // "Reset": the macro closes nothing
    freezeAtStep("rs 21", sim::PopupKind::Offer);
    main().get<forms::Button>("cxButton33").click();  // "Test"
    run->drain();
    ASSERT_GE(frozeAt, 0);
    EXPECT_EQ(main().get<forms::StatusBar>("dxStatusBar3").text(1),
              "Stopped: " + std::string(kGaveUp));
    EXPECT_FALSE(run->app().timer("TmRestart").enabled());
    EXPECT_EQ(run->totals().restarts, 1);
    EXPECT_EQ(run->totals().resumes, 0);
    EXPECT_TRUE(main().get("cxButton33").enabled());
}

TEST_F(RestartE2e, AMacroWaitOfAMinuteAndMoreIsWaitedWhole) {
    make(restartGame());
    set("cxMaskEdit21", "100");  // after click 1
    main().get<forms::Button>("cxButton33").click();
    run->drain();
    const auto first = clicksAt(1287, 733);
    const auto second = clicksAt(882, 115);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_GE(second[0].t - first[0].t, 100'000);
    EXPECT_LT(second[0].t - first[0].t, 102'000);
}

TEST_F(RestartE2e, AResumeValueOfNoProcessStartsNothingAndSaysSoInTheRunLog) {
    make(restartGame());
    main().get<forms::Button>("cxButton34").click();
    main().get<forms::Button>("cxButton33").click();  // "Test" finds the emulator window
    // Boss Hunt sets no resume value of its own; a value no row knows is what it leaves.
    run->app().state().RestartHangiIslem = "boss_hunt";
    try {
        run->engine().recovery().RestartRecoveryRun(true);
    } catch (const runtime::SilentAbort&) {
        FAIL() << "the recovery stopped";
    }
    EXPECT_EQ(run->totals().resumes, 0);
    EXPECT_NE(runLog().find("No process to resume after the restart (\"boss_hunt\")."),
              std::string::npos);
}

// A capture button puts the focus in its group's X edit, so that F12 works at once.
TEST_F(RestartE2e, EachCaptureButtonPutsTheFocusInItsGroupsXEdit) {
    make(restartGame());
    const std::pair<const char*, const char*> groups[] = {{"cxButton15", "cxMaskEdit19"},
                                                          {"cxButton29", "cxMaskEdit22"},
                                                          {"cxButton30", "cxMaskEdit25"},
                                                          {"cxButton31", "cxMaskEdit28"}};
    for (const auto& [capture, x] : groups) {
        SCOPED_TRACE(capture);
        main().get<forms::Button>(capture).click();
        ASSERT_NE(main().focusedControl(), nullptr);
        EXPECT_EQ(main().focusedControl()->name(), x);
    }
}

TEST_F(RestartE2e, F12StoresTheCursorRelativeToTheEmulatorWindow) {
    make(restartGame());
    main().get<forms::Button>("cxButton15").click();  // the group's capture button
    const auto* shown =
        std::get_if<forms::HeadlessDialogs::MessageShown>(&run->dialogs().records().back());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->request.text, supervision::kCaptureMessage);
    const auto& chrome = run->app().state().ChromeKonum;
    auto& desktop = run->world().desktop();
    (void)desktop.setCursorPos({chrome.left + 300, chrome.top + 200});
    main().get<forms::MaskEdit>("cxMaskEdit20").keyDown.emit(0x41);  // another key: nothing
    EXPECT_EQ(value("cxMaskEdit19"), "1287");
    main().get<forms::MaskEdit>("cxMaskEdit20").keyDown.emit(supervision::kF12);
    EXPECT_EQ(value("cxMaskEdit19"), "300");
    EXPECT_EQ(value("cxMaskEdit20"), "200");
}

TEST_F(RestartE2e, ABlueStacks4PresetLeavesClickFourUncheckedAtItsReset) {
    make(restartGame(), "BlueStacks 4:2");
    EXPECT_EQ(value("cxCheckBox33"), "1");
    EXPECT_EQ(value("cxMaskEdit25"), "173");
    EXPECT_EQ(value("cxCheckBox34"), "0");
    EXPECT_EQ(value("cxMaskEdit28"), "0");
    EXPECT_EQ(value("cxMaskEdit29"), "0");
    EXPECT_EQ(value("cxMaskEdit30"), "10");
    EXPECT_EQ(value("cxMaskEdit45"), "BlueStacks 4");
    EXPECT_EQ(value("cxMaskEdit46"), "2");
}

TEST_F(RestartE2e, RestartIsActiveEnablesTheClicksAndEachOptionItsGroup) {
    make(restartGame(), std::nullopt);
    auto enabled = [this](std::string_view name) { return main().get(name).enabled(); };
    EXPECT_FALSE(enabled("cxCheckBox31"));
    EXPECT_FALSE(enabled("cxComboBox31"));
    set("cxCheckBox6", "1");
    EXPECT_TRUE(enabled("cxCheckBox31"));
    EXPECT_TRUE(enabled("cxComboBox31"));
    EXPECT_FALSE(enabled("cxMaskEdit22"));
    set("cxCheckBox32", "1");
    for (auto name : {"cxMaskEdit22", "cxMaskEdit23", "cxMaskEdit24", "cxButton29"})
        EXPECT_TRUE(enabled(name)) << name;
    EXPECT_FALSE(enabled("cxMaskEdit19"));
    set("cxCheckBox6", "0");
    for (auto name : {"cxCheckBox32", "cxMaskEdit22", "cxButton29", "cxComboBox31"})
        EXPECT_FALSE(enabled(name)) << name;
}

// The user's macro survives a restart of the program: without the service the local file brings
// it back; with the service answering, a save the service did not take wins over the older
// record the service restored.
TEST_F(RestartE2e, TheSavedMacroSurvivesAProgramRestartWithTheServiceDownAndUp) {
    make(restartGame(), "LdPlayer 9:4");
    run.reset();

    make(restartGame(), std::nullopt);
    EXPECT_EQ(value("cxMaskEdit45"), "LdPlayer 9");
    EXPECT_EQ(value("cxMaskEdit28"), "653");
    EXPECT_EQ(value("cxCheckBox6"), "1");
    run.reset();

    make(restartGame(), std::nullopt);
    // What an older record of the service puts in, then the start-up's restore with the
    // service answering.
    set("cxMaskEdit45", "BlueStacks 4");
    set("cxMaskEdit28", "0");
    run->engine().restartPage().restoreAtStartup(true);
    EXPECT_EQ(value("cxMaskEdit45"), "LdPlayer 9");
    EXPECT_EQ(value("cxMaskEdit28"), "653");
}

}  // namespace
}  // namespace brenvale
