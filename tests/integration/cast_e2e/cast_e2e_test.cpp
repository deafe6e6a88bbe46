// Brenvale's Cast against the simulated Reelstorm on the simulated desktop, in virtual time,
// through the Engine exactly as the program wires it.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "forms/controls.h"
#include "online/online_windows.h"
#include "simulated_run/simulated_run.h"

#include "tests/support/simulated_run.h"

namespace brenvale {
namespace {

using namespace std::chrono_literals;
using sim::GameEventKind;
using simulated_run::SimulatedRun;

// A calm game: every bite ends with a fish on the card, no pop-ups, no freezes.
sim::Scenario calmGame(std::uint64_t seed = 7) {
    return e2e::calmGame(seed);
}

struct CastE2e : e2e::SimulatedRunTest {
    int bossHunts = 0;

    void make(sim::Scenario scenario) {
        SimulatedRun::Options o;
        o.scenario = std::move(scenario);
        o.hooks.startBossHunt = [this] { ++bossHunts; };
        // Pop-up and bait handling only where a test asks for it.
        SimulatedRunTest::make(std::move(o), {{"cxCheckBoxBaitCast", "0"}, {"cxCheckBox58", "0"}});
    }
    void passes(int n) {
        set("cxComboBox2", "1");
        set("cxMaskEdit2", std::to_string(n));
    }
    [[nodiscard]] int count(GameEventKind k) const { return run->gameCount(k); }
    [[nodiscard]] std::size_t records() const { return run->engine().fishRecords().recordCount(); }
};

TEST_F(CastE2e, SpecifiedNumberThreeCastsThreeTimesAndTheFourthPassStops) {
    make(calmGame());
    passes(3);
    set("cxCheckBox1", "0");
    const auto s = run->play(1h);
    EXPECT_EQ(s.endedBy, "process");
    EXPECT_EQ(count(GameEventKind::Cast), 3);
    EXPECT_EQ(records(), 3u);
    EXPECT_EQ(s.keptByGame, 3);
    EXPECT_EQ(value("cxCheckBox1"), "1");  // "Prevent Booster"
    EXPECT_EQ(value("cxComboBox2"), "0");  // "Endless"
    EXPECT_EQ(value("cxMaskEdit2"), "");
    EXPECT_EQ(value("dxStatusBar3"), "READY");
}

TEST_F(CastE2e, UseRadarRerollsLowValuesUntilTheStartsRunOut) {
    auto g = calmGame();
    g.radarScript = {{{150, false}}, {{320, false}}, {{99999, false}}};
    make(g);
    set("cxCheckBox37", "1");
    set("cxMaskEdit36", "2");
    set("cxMaskEdit37", "5000");
    passes(1);
    run->play(1h);
    EXPECT_EQ(count(GameEventKind::RadarReroll), 2);
    EXPECT_EQ(value("cxMaskEdit36"), "0");
    // Read by OCR from the game's painted list.
    EXPECT_EQ(value("cxLabel80"), "Radar value top : 320");
    EXPECT_EQ(records(), 1u);
}

TEST_F(CastE2e, FastClaimSendsEscapeAndReadsNoCard) {
    make(calmGame());
    set("cxCheckBox41", "1");
    passes(2);
    run->play(1h);
    EXPECT_EQ(count(GameEventKind::Cast), 2);
    EXPECT_GE(run->totals().keptByGame, 1);
    EXPECT_EQ(records(), 0u);
    EXPECT_EQ(jsonWith("\"event\":\"key\",\"vk\":27"), 2);
}

TEST_F(CastE2e, StarTwelveWithBoxElevenCountsBothAndStops) {
    auto g = calmGame();
    sim::CatchPlan twelve;
    twelve.stars = 12;
    twelve.score = 4321;
    g.script = {twelve, twelve};
    make(g);
    set("cxCheckBox60", "1");  // "11"
    passes(2);
    run->play(1h);
    EXPECT_EQ(count(GameEventKind::Cast), 1);
    ASSERT_EQ(records(), 1u);
    EXPECT_EQ(run->engine().fishRecords().integer(0, "Yildiz"), 12);
    auto& w = run->app().form(online::records_controls::Window);
    EXPECT_EQ(w.get<forms::Label>("cxLabel11").caption(), "11 star : 1");
    EXPECT_EQ(w.get<forms::Label>("cxLabel12").caption(), "12 star : 1");
}

TEST_F(CastE2e, ScoreStopFiresAtEquality) {
    auto g = calmGame();
    sim::CatchPlan fish;
    fish.score = 500;
    g.script = {fish, fish};
    make(g);
    set("cxComboBox5", "1");
    set("cxMaskEdit3", "500");
    set("cxCheckBox1", "0");
    const auto s = run->play(1h);
    EXPECT_EQ(s.endedBy, "process");
    ASSERT_EQ(records(), 1u);
    EXPECT_EQ(run->engine().fishRecords().integer(0, "Score"), 500);
    EXPECT_EQ(value("cxComboBox5"), "0");
    EXPECT_EQ(value("cxCheckBox1"), "1");
}

TEST_F(CastE2e, F10StopsAfterTheCatchUnderWay) {
    make(calmGame());
    run->runtime().scheduleAfter(40s, [this] { run->world().desktop().pressHotKey(121); });
    const auto s = run->play(1h);
    EXPECT_EQ(s.endedBy, "process");
    EXPECT_GE(records(), 1u);
    EXPECT_EQ(static_cast<int>(records()), s.keptByGame);
    EXPECT_LT(run->runtime().now().time_since_epoch(), 10min);
}

TEST_F(CastE2e, TheWatchdogCatchesAFreezeAfter120SecondsAndArmsTmRestart) {
    auto g = calmGame();
    g.freezes = {{60s, std::nullopt}};
    make(g);
    set("cxCheckBox6", "1");  // "Restart is active."
    const auto s = run->play(1h, /*restartAfterWatchdog=*/false);
    EXPECT_TRUE(run->app().timer("TmRestart").enabled());
    EXPECT_TRUE(run->game().frozen());
    EXPECT_FALSE(run->app().state().CastIslemi);
    EXPECT_EQ(s.endedBy, "process");
    const auto t = run->runtime().now().time_since_epoch();
    // 120 s after the last kick, which came before the freeze.
    EXPECT_GT(t, 120s);
    EXPECT_LT(t, 60s + 130s);
}

TEST_F(CastE2e, PopupsInFrontOfTheFishingScreenAreClosed) {
    auto g = calmGame();
    // After each kept fish: a gift, an offer, the boss-fight notice and the green bar.
    for (auto k : {sim::PopupKind::Gift, sim::PopupKind::Offer, sim::PopupKind::BossFight,
                   sim::PopupKind::GreenBar})
        g.popupChances[static_cast<std::size_t>(k)] = 1.0;
    make(g);
    set("cxCheckBox46", "1");
    passes(2);
    run->play(1h);
    EXPECT_GE(count(GameEventKind::PopupClosed), 4);
    EXPECT_EQ(count(GameEventKind::Cast), 2);
    EXPECT_EQ(records(), 2u);
}

TEST_F(CastE2e, AnEquippedBaitIsTakenOff) {
    auto g = calmGame();
    g.baitOn = true;
    make(g);
    set("cxCheckBoxBaitCast", "1");
    passes(1);
    run->play(1h);
    EXPECT_EQ(count(GameEventKind::BaitRemoved), 1);
    EXPECT_FALSE(run->game().baitOn());
    EXPECT_EQ(records(), 1u);
}

TEST_F(CastE2e, SixCastsThatDoNotGoOutShowTheRunAsAdministratorWindow) {
    auto g = calmGame();
    g.castFailChance = 1.0;
    make(g);
    auto& advice = run->app().form("TFmYoneticiCalistir");
    EXPECT_FALSE(advice.visible());
    run->play(2min);
    EXPECT_TRUE(advice.visible());
}

TEST_F(CastE2e, TheHuntScreenAtTheStartCallsTheBossHuntHook) {
    auto g = calmGame();
    g.startOnHuntScreen = true;
    make(g);
    passes(0);
    run->play(5min);
    EXPECT_EQ(bossHunts, 1);
}

// The eight-hour soak (`cast_speed_bench --for 8h --soak` gives its figures): pop-ups, every
// fight kind and freezes; nothing hangs, every freeze that does not thaw is caught, every landed
// fish is recorded, and the logs the run keeps do not grow.
TEST_F(CastE2e, SoakEveryFreezeCaughtEveryFishRecorded) {
    auto g = sim::playScenario(11, 8h);
    g.freezes = {{4min, std::nullopt},  {11min, 40s},  {14min, std::nullopt},
                 {61min, std::nullopt}, {95min, 2min}, {210min, std::nullopt},
                 {7h, std::nullopt}};
    make(g);
    ASSERT_EQ(run->loadPreset("BlueStacks 5:1"), std::nullopt);  // the program restarts the game
    set("cxCheckBox46", "1");
    // Every stop comes while the game is frozen or gone: normal play never looks stuck.
    int stopsInNormalPlay = 0;
    run->app().stoppedFor.connect([this, &stopsInNormalPlay](const std::string&, bool) {
        if (!run->game().frozen() && run->game().screen() != sim::Screen::Home) ++stopsInNormalPlay;
    });
    const auto s = run->play(8h);
    EXPECT_EQ(stopsInNormalPlay, 0);
    EXPECT_EQ(s.resumes, s.restarts);
    EXPECT_EQ(s.endedBy, "time");
    EXPECT_EQ(s.played, 8h);
    EXPECT_EQ(s.freezes, 7);
    // Every freeze that does not thaw is caught; a short one may be caught before it thaws.
    EXPECT_GE(s.freezesCaught, s.freezes - s.thawed);
    EXPECT_LE(s.freezesCaught, s.freezes);
    EXPECT_GT(s.catches, 600);
    // Every kept fish has its row. A fish on its card when the game froze is recorded but never
    // kept; one on its way to the card when time is up may be kept without its row.
    EXPECT_LE(s.keptByGame - s.catches, 1);
    EXPECT_LE(s.catches - s.keptByGame, s.freezesCaught);
    EXPECT_TRUE(run->world().desktop().inputLog().empty());
    EXPECT_TRUE(run->game().log().events().empty());
}

// Cast stopped by the clock in the middle of a catch starts again on the next play and plays
// its whole length, as one long run does.
TEST_F(CastE2e, ASecondPlayAfterTheClockStoppedCastPlaysToItsEnd) {
    make(calmGame(5));
    for (int round = 0; round < 4; ++round) {
        const int before = run->totals().catches;
        const auto s = run->play(7min);
        EXPECT_EQ(s.endedBy, "time") << "round " << round;
        EXPECT_GE(s.played, 7min) << "round " << round;
        EXPECT_GT(s.catches, before) << "round " << round;
    }
}

}  // namespace
}  // namespace brenvale
