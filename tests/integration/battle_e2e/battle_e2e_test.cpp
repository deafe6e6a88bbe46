// Brenvale's Fishing Battle against the simulated Reelstorm's battle mode, in virtual time,
// through the Engine exactly as the program wires it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/windows.h"
#include "forms/controls.h"
#include "processes/fishing_battle/radar_values.h"
#include "processes/fishing_battle/round_powers.h"
#include "simulated_run/fishing_battle_run.h"
#include "tests/support/simulated_run.h"

namespace brenvale {
namespace {

using namespace std::chrono_literals;
using processes::kRounds;
using sim::GameEventKind;
using simulated_run::BattleRunSummary;
using simulated_run::SimulatedRun;

// Short battles in a calm game: every bite ends with a fish, no pop-ups, no freezes.
sim::Scenario battleGame(std::deque<int> places = {}) {
    sim::Scenario s = e2e::calmGame(5);
    s.radarLinger = 3s;
    s.battle.lobby = true;
    s.battle.roundLength = 45s;
    s.battle.places = std::move(places);
    s.battle.scoreChance = 1.0;
    s.battle.largeRewardChance = 0.0;
    return s;
}

// One battle: matchmaking, five rounds and their breaks, the reward screens.
constexpr auto kOneBattle = 5min;

struct BattleE2e : e2e::SimulatedRunTest {
    void make(sim::Scenario scenario) {
        SimulatedRunTest::make(std::move(scenario),
                               {{"cxCheckBoxBaitFB", "0"}, {"cxCheckBox65", "0"}});
    }
    forms::Form& radarWindow() { return run->app().form(processes::kRadarValuesWindow); }
    forms::Form& f() { return run->app().mainForm(); }
    [[nodiscard]] std::vector<std::string> jsonWith(std::string_view text) const {
        std::vector<std::string> out;
        for (const auto& l : json)
            if (l.find(text) != std::string::npos) out.push_back(l);
        return out;
    }
    // A round's radar: `count` readings for a value above `top`; the radar count's handler
    // leaves the round one cast, so that each test reads one cast's radar.
    void useRadar(int round, int count, int top) {
        const auto& r = kRounds[static_cast<std::size_t>(round - 1)];
        set(r.radarCount, std::to_string(count));
        set(r.radarTopValue, std::to_string(top));
    }
    BattleRunSummary play(runtime::Duration length) {
        return simulated_run::playFishingBattle(*run, length);
    }
};

TEST_F(BattleE2e, AWonAndALostBattleCountOnceEachThroughFiveRounds) {
    make(battleGame({1, 0}));
    const auto s = play(2 * kOneBattle);
    ASSERT_EQ(s.results, (std::vector<std::string>{"win1", "lost"}));
    EXPECT_EQ(caption("cxLabelFBWin1"), "1");
    EXPECT_EQ(caption("cxLabelFBLost"), "1");
    EXPECT_EQ(caption("cxLabelFBWin2"), "0");
    EXPECT_GE(s.rounds, 10);
    EXPECT_EQ(jsonWith("\"event\":\"battle\",\"result\":\"win1\"").size(), 1u);
    EXPECT_EQ(jsonWith("\"event\":\"round\",\"n\":5").size(), 2u);
    EXPECT_GT(s.catches, 10);
    EXPECT_EQ(run->app().state().RestartHangiIslem, "fishing_battle");
    // "Reset" beside the counters.
    run->app().mainForm().get<forms::Button>("cxButton21").click();
    EXPECT_EQ(caption("cxLabelFBWin1"), "0");
    EXPECT_EQ(caption("cxLabelFBLost"), "0");
}

// Every result screen the game has: each place with and without its score, a loss on the small
// and on the large reward layout.
TEST_F(BattleE2e, EveryRewardScreenIsCountedAndClaimed) {
    struct Case {
        int place;
        double score;
        double large;
        const char* counter;
    };
    for (const Case c : {Case{1, 1.0, 0.0, "cxLabelFBWin1"}, Case{2, 1.0, 0.0, "cxLabelFBWin2"},
                         Case{3, 0.0, 0.0, "cxLabelFBWin3"}, Case{0, 1.0, 1.0, "cxLabelFBLost"},
                         Case{0, 0.0, 0.0, "cxLabelFBLost"}}) {
        SCOPED_TRACE(c.counter);
        json.clear();
        auto g = battleGame({c.place, c.place});
        g.battle.scoreChance = c.score;
        g.battle.largeRewardChance = c.large;
        make(g);
        const auto s = play(kOneBattle + 2min);
        // Claimed: the second battle began from the lobby.
        ASSERT_GE(s.battles, 1);
        EXPECT_EQ(caption(c.counter), std::to_string(s.battles));
        EXPECT_GE(s.rounds, 6) << "no second battle after the reward screens";
    }
}

// Each round's own powers, switched at the casts of that round, on either layout of the bar.
TEST_F(BattleE2e, EachRoundSwitchesThePowersItsPageAsksFor) {
    for (const bool event : {false, true}) {
        SCOPED_TRACE(event);
        json.clear();
        auto g = battleGame({1});
        g.battle.eventLayout = event;
        make(g);
        set(processes::kUsePower, "1");
        // Round n: the nth booster (WEIGHT, CATCH CHANCE, SPEED, LUCK, PRO LINE).
        for (std::size_t n = 0; n < kRounds.size(); ++n) set(kRounds[n].powers[n], "1");
        const auto s = play(kOneBattle);
        ASSERT_EQ(s.rounds, 5);
        const std::array<const char*, 5> expected{"[1]", "[2]", "[3]", "[5]", "[6]"};
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(jsonWith("\"n\":" + std::to_string(n) +
                               ",\"powers\":" + expected[static_cast<std::size_t>(n - 1)])
                          .size(),
                      1u)
                << "round " << n;
    }
}

TEST_F(BattleE2e, WhileLeadingTheBoostersGoOffAndTheBasicRodSwitchesThemOff) {
    for (const bool basicRod : {false, true}) {
        SCOPED_TRACE(basicRod);
        json.clear();
        auto g = battleGame({1});
        g.battle.winningChance = basicRod ? 0.0 : 1.0;
        g.battle.basicRod = basicRod;
        make(g);
        set(processes::kUsePower, "1");
        for (const auto& r : kRounds) {
            set(r.powers[0], "1");
            if (!basicRod) set(r.whileWinning, "1");
        }
        const auto s = play(kOneBattle);
        ASSERT_EQ(s.rounds, 5);
        EXPECT_EQ(jsonWith("\"powers\":[]").size(), 5u);
    }
}

// While leading the boosters go off, but a round with a radar count still casts with the radar:
// its readings are taken, none re-rolled at a value above the round's.
TEST_F(BattleE2e, WhileLeadingTheRadarStillFollowsTheCast) {
    auto g = battleGame({1});
    g.battle.winningChance = 1.0;
    g.radarScript = {{{61000}}, {{62000}}, {{63000}}, {{64000}}, {{65000}}, {{66000}}};
    make(g);
    set(processes::kUsePower, "1");
    set(kRounds[0].powers[0], "1");
    set(kRounds[0].whileWinning, "1");
    useRadar(1, 5, 1000);
    f().get<forms::ComboBox>(kRounds[0].castCount).setItemIndex(0);  // casts the whole round
    const auto s = play(kOneBattle);
    ASSERT_EQ(s.rounds, 5);
    EXPECT_EQ(jsonWith("\"n\":1,\"powers\":[4],\"radar_rerolls\":0").size(), 1u);
    EXPECT_EQ(jsonWith("\"x\":172,\"y\":706").size(), 0u);
}

// A round break shows no cast button: the first cast of the next round waits for it, so that a
// round's "Cast Count" is what the round gets, whatever the round before did.
TEST_F(BattleE2e, TheCastAfterARoundBreakWaitsForTheNextRound) {
    make(battleGame({1}));
    for (std::size_t n = 1; n < kRounds.size(); ++n)
        f().get<forms::ComboBox>(kRounds[n].castCount).setItemIndex(1);  // "1 Cast"
    const auto s = play(kOneBattle);
    ASSERT_EQ(s.rounds, 5);
    for (int n = 2; n <= 5; ++n) {
        const auto lines = jsonWith("\"event\":\"round\",\"n\":" + std::to_string(n) + ",");
        ASSERT_EQ(lines.size(), 1u) << "round " << n;
        EXPECT_NE(lines[0].find("\"catches\":1}"), std::string::npos) << lines[0];
    }
}

// Readings below the round's value are let go until one is above it.
TEST_F(BattleE2e, TheRadarIsReadUntilAValueAboveTheRoundsTopValue) {
    auto g = battleGame({1});
    g.radarScript = {{{12000}}, {{34000}}, {{52000}}, {{61000}}};
    make(g);
    set(processes::kUsePower, "1");
    useRadar(1, 5, 50000);
    const auto s = play(kOneBattle);
    ASSERT_GE(s.rounds, 1);
    EXPECT_EQ(jsonWith("\"n\":1,\"powers\":[4],\"radar_rerolls\":2").size(), 1u);
}

TEST_F(BattleE2e, AVariantIsKeptWhateverItsValueWhenCatchVariantsIsOn) {
    auto g = battleGame({1});
    g.radarScript = {{{900, true}}, {{61000}}};
    make(g);
    set(processes::kUsePower, "1");
    useRadar(1, 5, 50000);
    set(kRounds[0].variants, "1");
    const auto s = play(kOneBattle);
    ASSERT_GE(s.rounds, 1);
    EXPECT_EQ(jsonWith("\"n\":1,\"powers\":[4],\"radar_rerolls\":0").size(), 1u);
}

// The record less its percentage, halves to the even neighbour: 30010 less 5 % is 28510.
TEST_F(BattleE2e, TheFishRecordSetsTheRoundsTopValue) {
    auto g = battleGame({1});
    g.battle.record = 30010;
    g.radarScript = {{{12000}}, {{29000}}, {{28600}}};
    make(g);
    set(processes::kUsePower, "1");
    radarWindow().get<forms::CheckBox>(processes::kRadarRounds[0].fishRecord).setChecked(true);
    radarWindow().get<forms::ComboBox>(processes::kRadarRounds[0].percentage).setItemIndex(5);
    useRadar(1, 5, 0);
    const auto s = play(kOneBattle);
    ASSERT_GE(s.rounds, 1);
    EXPECT_EQ(value(kRounds[0].radarTopValue), "28510");
    EXPECT_EQ(jsonWith("\"n\":1,\"powers\":[4],\"radar_rerolls\":1").size(), 1u);
}

// A record the radar does not show leaves the round's value as the user set it; a threshold of 0
// would take the first fish shown.
TEST_F(BattleE2e, AnUnreadableRecordLeavesTheRoundsTopValue) {
    auto g = battleGame({1});
    g.battle.recordShown = false;
    g.radarScript = {{{12000}}, {{29000}}, {{48000}}};
    make(g);
    set(processes::kUsePower, "1");
    radarWindow().get<forms::CheckBox>(processes::kRadarRounds[0].fishRecord).setChecked(true);
    useRadar(1, 5, 45000);
    const auto s = play(kOneBattle);
    ASSERT_GE(s.rounds, 1);
    EXPECT_EQ(value(kRounds[0].radarTopValue), "45000");
    EXPECT_EQ(jsonWith("\"n\":1,\"powers\":[4],\"radar_rerolls\":2").size(), 1u);
}

// A radar count sets its round to one cast; taking the count back to "0" (here by switching
// "USE POWER" off) keeps whatever cast count the round then has, "no limit" as well.
TEST_F(BattleE2e, ARadarCountBackToZeroLeavesTheRoundsCastCount) {
    make(battleGame());
    auto& f = run->app().mainForm();
    const auto casts = [&f](std::size_t n) {
        return f.get<forms::ComboBox>(kRounds[n].castCount).itemIndex();
    };
    set(processes::kUsePower, "1");
    for (std::size_t n = 0; n < 3; ++n) {
        set(kRounds[n].radarCount, "2");
        EXPECT_EQ(casts(n), 1) << "round " << n + 1;
    }
    f.get<forms::ComboBox>(kRounds[0].castCount).setItemIndex(0);
    f.get<forms::ComboBox>(kRounds[1].castCount).setItemIndex(3);
    set(processes::kUsePower, "0");
    EXPECT_EQ(casts(0), 0);
    EXPECT_EQ(casts(1), 3);
    EXPECT_EQ(casts(2), 1);
    EXPECT_EQ(casts(3), 0);  // never had a radar count
}

// "Fish Class - Radar Value": the class under the battle fish's name picks the round's top
// value, and keeps it for the run's later casts; a new run starts with no class.
TEST_F(BattleE2e, TheBattleFishsClassSetsTheTopValueForItsRunAlone) {
    auto g = battleGame({1, 1});
    g.battle.fishClass = sim::FishClass::Epic;
    make(g);
    set(processes::kUsePower, "1");
    auto& w = radarWindow();
    w.get<forms::CheckBox>(processes::kRadarRounds[0].fishClass).setChecked(true);
    w.get<forms::MaskEdit>(processes::fishValueEdit(2, 1)).setNumber(50000);  // Epic, round 1
    set(kRounds[0].radarTopValue, "20000");
    auto& game = run->game();
    bool stopped = false;
    std::function<void()> watch = [&] {
        if (value(kRounds[0].radarTopValue) == "50000") {
            stopped = true;
            run->app().onHotKey(run->app().state().HotKey3);  // F9
            return;
        }
        run->runtime().scheduleAfter(20ms, watch);
    };
    run->runtime().scheduleAfter(20ms, watch);
    EXPECT_EQ(play(kOneBattle).endedBy, "process");
    ASSERT_TRUE(stopped);

    game.battle().showFishClass(std::nullopt);
    set(kRounds[0].radarTopValue, "20000");
    play(kOneBattle);
    EXPECT_EQ(value(kRounds[0].radarTopValue), "20000");
}

TEST_F(BattleE2e, MultiHookOpensOnlyWithEveryPowerAndARadarCount) {
    make(battleGame());
    set(processes::kUsePower, "1");
    const auto& r = kRounds[2];
    auto& multi = run->app().mainForm().get<forms::CheckBox>(r.multiHook);
    for (const auto p : r.powers) set(p, "1");
    EXPECT_FALSE(multi.enabled());
    set(r.radarCount, "2");
    EXPECT_TRUE(multi.enabled());
    multi.setChecked(true);
    EXPECT_TRUE(run->app().mainForm().get(r.multiHookCount).enabled());
    set(r.powers[3], "0");
    EXPECT_FALSE(multi.enabled());
    EXPECT_FALSE(multi.checked());
    EXPECT_EQ(value(r.multiHookCount), "0");
    EXPECT_FALSE(run->app().mainForm().get(r.multiHookCount).enabled());
}

TEST_F(BattleE2e, AStopInTheBattlesHoldFightReleasesTheButton) {
    auto g = battleGame({1});
    g.fightWeights = {1.0, 0.0, 0.0, 0.0, 0.0};
    make(g);
    auto& game = run->game();
    bool stopped = false;
    std::function<void()> watch = [&] {
        if (stopped) return;
        if (game.battle().inRound() && game.screen() == sim::Screen::HoldFight && game.holding()) {
            stopped = true;
            run->app().onHotKey(run->app().state().HotKey3);  // F9
            return;
        }
        run->runtime().scheduleAfter(20ms, watch);
    };
    run->runtime().scheduleAfter(20ms, watch);
    const auto s = play(kOneBattle);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(s.endedBy, "process");
    EXPECT_FALSE(game.holding());
    EXPECT_FALSE(run->world().platform().input->leftButtonPressed().valueOr(true));
}

// The last round's clock ends while the program waits to strike: the reward screen that comes
// gets neither the reel's drag nor the catch's claim.
TEST_F(BattleE2e, ABattleThatEndsDuringTheStrikeWaitGetsNoReel) {
    auto g = battleGame({1});
    g.fightWeights = {0.0, 1.0, 0.0, 0.0, 0.0};  // swipe fights: the strike sign never holds
    make(g);
    set(kRounds[4].strikeWait, "4");  // "Very Long"
    auto& game = run->game();
    long long endedAt = -1;
    std::function<void()> watch = [&] {
        if (game.battle().inRound() && game.battle().round() == 5 &&
            game.screen() == sim::Screen::Bite) {
            // Once the program has seen the bite and waits to strike (3 s).
            run->runtime().scheduleAfter(1500ms, [&] {
                endedAt = std::chrono::duration_cast<std::chrono::milliseconds>(
                              run->runtime().now().time_since_epoch())
                              .count();
                game.battle().clockRunsOut();
            });
            run->runtime().scheduleAfter(
                20s, [this] { run->app().onHotKey(run->app().state().HotKey3); });  // F9
            return;
        }
        run->runtime().scheduleAfter(20ms, watch);
    };
    run->runtime().scheduleAfter(20ms, watch);
    const auto s = play(2 * kOneBattle);
    ASSERT_GE(endedAt, 0);
    EXPECT_EQ(s.battles, 1);
    for (const auto& l : json) {
        const auto at = l.find("\"t\":");
        if (at == std::string::npos) continue;
        // Until well after the reward screens, before the next battle's first fight.
        const long long t = std::stoll(l.substr(at + 4));
        if (t < endedAt || t > endedAt + 10000) continue;
        EXPECT_EQ(l.find("\"event\":\"drag\""), std::string::npos) << l;
        EXPECT_EQ(l.find("\"x\":328,\"y\":690"), std::string::npos) << l;
    }
}

TEST_F(BattleE2e, TheWatchdogCatchesAFrozenBattleAndTheRecoveryResumesIt) {
    auto g = battleGame({1, 2, 3, 1});
    g.freezes = {sim::Freeze{2min, std::nullopt}};
    make(g);
    ASSERT_EQ(run->loadPreset("BlueStacks 5:1"), std::nullopt);  // the restart macro
    set("cxCheckBox6", "1");                                     // "Restart is active."
    const auto s = play(3 * kOneBattle);
    EXPECT_EQ(s.watchdogStops, 1);
    EXPECT_EQ(s.resumes, 1);
    EXPECT_GE(s.battles, 1);
    EXPECT_EQ(jsonWith("\"event\":\"resume\",\"process\":\"fishing_battle\"").size(), 1u);
    EXPECT_EQ(run->app().state().RestartHangiIslem, "fishing_battle");
}

}  // namespace
}  // namespace brenvale
