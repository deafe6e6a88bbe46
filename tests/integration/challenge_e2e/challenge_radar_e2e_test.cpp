// Challenge with Radar on the simulated game, in virtual time, through the Engine as the program
// wires it: the wait for the challenge's end, the collection and entry, the radar re-rolls
// against the threshold and the cycle's stop on a catch above the fish-caught value.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/headless_dialogs.h"
#include "simulated_run/challenge_radar_run.h"
#include "tests/support/simulated_run.h"

namespace brenvale {
namespace {

using namespace std::chrono_literals;
using simulated_run::SimulatedRun;

sim::Scenario radarGame() {
    sim::Scenario s = e2e::calmGame(5);
    s.challenge.on = true;
    s.challenge.length = 4min;
    return s;
}

struct ChallengeRadarE2e : e2e::SimulatedRunTest {
    void make(sim::Scenario scenario) {
        SimulatedRunTest::make(std::move(scenario), {{"cxCheckBoxBaitChallenge", "0"}});
    }
    // The lines with `text`, each cut down to what follows "event".
    [[nodiscard]] std::vector<std::string> linesWith(std::string_view text) const {
        std::vector<std::string> out;
        for (const auto& l : json)
            if (l.find(text) != std::string::npos) out.push_back(l.substr(l.find("\"event\"")));
        return out;
    }
    // The radar game freezing at minute 2, restart active on the game's icon (or `iconOffset`
    // places beside it, where the macro never finds the game), two re-rolls.
    void makeFrozenWithRestart(int iconOffset = 0) {
        auto g = radarGame();
        g.freezes.push_back({std::chrono::minutes(2), std::nullopt});
        make(g);
        set("cxCheckBox6", "1");  // "Restart is active."
        const int place = (run->game().iconPlace() - 1 + iconOffset) % 5 + 1;
        ASSERT_EQ(run->loadPreset("BlueStacks 5:" + std::to_string(place)), std::nullopt);
        set("cxMaskE_RadarUseCount", "2");
        set("cxMaskE_RadarTopValue", "100");
    }
    void TearDown() override {
        if (!HasFailure()) return;
        for (const auto& l : json)
            if (l.find("\"click\"") == std::string::npos) std::printf("%s\n", l.c_str());
    }
};

// A value equal to the threshold is rolled again, a greater one is taken; a catch scoring the
// fish-caught value lets the next cast go ahead, one above it ends the cycle's casting.
TEST_F(ChallengeRadarE2e, RerollsUntilAboveTheThresholdAndStopsTheCycleAboveTheFishValue) {
    auto g = radarGame();
    for (const int v : {100, 40000, 40001, 50000, 60000})
        g.radarScript.push_back({sim::RadarRow{v, false}});
    sim::CatchPlan equal;
    equal.score = 39200;  // 40000 less two hundredths
    sim::CatchPlan above;
    above.score = 39201;
    g.script = {equal, above, above};
    make(g);
    set("cxMaskE_RadarUseCount", "5");
    set("cxMaskE_RadarTopValue", "40000");
    set("cxComboBox_CastCount", "2");  // "3"
    const auto s = simulated_run::playChallengeRadar(*run, 7min);
    EXPECT_EQ(s.endedBy, "time");
    EXPECT_EQ(linesWith("\"event\":\"radar cycle\""),
              (std::vector<std::string>{R"("event":"radar cycle","endSeen":true})"}));
    EXPECT_EQ(linesWith("\"event\":\"radar\","),
              (std::vector<std::string>{R"("event":"radar","value":100,"accepted":false})",
                                        R"("event":"radar","value":40000,"accepted":false})",
                                        R"("event":"radar","value":40001,"accepted":true})",
                                        R"("event":"radar","value":50000,"accepted":true})"}));
    // Two casts of three: the second catch is above 39200.
    EXPECT_EQ(s.recorded, 2);
    EXPECT_EQ(s.challengePlaces, 1);
    EXPECT_GE(s.challengeEntries, 1);
    EXPECT_EQ(run->controlValue("cxMaskE_FishValue_Common"), "39200");
}

// A premium challenge ends with its own sign: the wait for the end sees it as it sees the normal
// one, the end is collected and the next challenge entered.
TEST_F(ChallengeRadarE2e, APremiumEndIsCollectedAndTheNextChallengeEntered) {
    auto g = radarGame();
    g.challenge.premium = true;
    make(g);
    set("cxMaskE_RadarUseCount", "2");
    set("cxMaskE_RadarTopValue", "100");
    const auto s = simulated_run::playChallengeRadar(*run, 12min);
    EXPECT_EQ(s.endedBy, "time");
    const auto cycles = linesWith("\"event\":\"radar cycle\"");
    ASSERT_FALSE(cycles.empty());
    EXPECT_EQ(cycles[0], R"("event":"radar cycle","endSeen":true})");
    EXPECT_GE(s.challengePlaces, 1);
    EXPECT_GE(s.challengeEntries, 1);
    EXPECT_GE(s.recorded, 1);
}

// The pop-ups the game puts up after a catch (a gift, an offer, the boss-fight card, the level-up
// card, a reward panel) are closed before each cast and in the wait for the challenge's end, as
// Cast closes them; none holds the process until the watchdog, or for good with restart off.
TEST_F(ChallengeRadarE2e, PopupsAfterACatchAreClosedAndTheCyclesGoOn) {
    struct Case {
        const char* name;
        sim::PopupKind kind;
    };
    const Case cases[] = {{"gift", sim::PopupKind::Gift},
                          {"offer", sim::PopupKind::Offer},
                          {"boss fight", sim::PopupKind::BossFight},
                          {"level up", sim::PopupKind::GreenBar},
                          {"quick claim", sim::PopupKind::QuickClaim}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json.clear();
        auto g = radarGame();
        g.popupChances[static_cast<std::size_t>(c.kind)] = 1.0;
        make(g);
        set("cxMaskE_RadarUseCount", "2");
        set("cxMaskE_RadarTopValue", "100");
        set("cxComboBox_CastCount", "2");  // "3"
        const auto s = simulated_run::playChallengeRadar(*run, 16min);
        EXPECT_EQ(s.endedBy, "time");
        EXPECT_EQ(s.watchdogStops, 0);
        // A challenge every four minutes or so, each cycle's first catch above the fish-caught
        // value and followed by its pop-up: three cycles with their catch.
        EXPECT_GE(s.recorded, 3);
        EXPECT_GE(linesWith("\"event\":\"radar cycle\"").size(), 3u);
    }
}

TEST_F(ChallengeRadarE2e, StartChecksRefuseWithTheirMessage) {
    struct Case {
        const char* radio;
        const char* useCount;
        const char* single;
        const char* epic;
        const char* message;
        const char* focus;  // the edit a refusal puts the focus in
    };
    const Case cases[] = {
        {"cxRadioBtnRadarTopValue", "0", "500", "0",
         "You must determine the number of radars to be used.", "cxMaskE_RadarUseCount"},
        {"cxRadioBtnRadarTopValue", "2", "0", "0", "You must set the radar value.",
         "cxMaskE_RadarTopValue"},
        {"cxRadioBtnRadarTopValueFishClass", "2", "0", "0", "You must set the radar value.",
         "cxMaskE_RadarTopValue_Common"},
        {"cxRadioBtnRadarTopValueFishClass", "2", "0", "700", nullptr, nullptr},
    };
    make(radarGame());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        set(c.radio, "1");
        set("cxMaskE_RadarUseCount", c.useCount);
        set("cxMaskE_RadarTopValue", c.single);
        set("cxMaskE_RadarTopValue_Epic", c.epic);
        json.clear();
        simulated_run::playChallengeRadar(*run, 20s);
        std::vector<std::string> messages;
        for (const auto& l : linesWith("\"event\":\"message\""))
            messages.push_back(l.substr(26, l.find("\",\"caption\"") - 26));
        const bool running = !linesWith("Challenge With Radar running").empty();
        if (c.message) {
            EXPECT_EQ(messages, std::vector<std::string>{c.message});
            EXPECT_FALSE(running);
            const forms::Control* focused = run->app().mainForm().focusedControl();
            ASSERT_NE(focused, nullptr);
            EXPECT_EQ(focused->name(), c.focus);
        } else {
            EXPECT_TRUE(messages.empty());
            EXPECT_TRUE(running);
        }
    }
}

// The fish choice presses the list's arrow as many times as its option says without looking in
// between: with restart active, fourteen presses of the same point are not a stuck game. The
// stuck check used to stop the run there, restart the game and meet the same stop again.
TEST_F(ChallengeRadarE2e, ManyArrowPressesOfTheFishChoiceAreNoStuckGame) {
    auto g = radarGame();
    g.challenge.fishCount = 20;
    make(g);
    set("cxCheckBox6", "1");  // "Restart is active."
    ASSERT_EQ(run->loadPreset("BlueStacks 5:" + std::to_string(run->game().iconPlace())),
              std::nullopt);
    set("cxMaskE_RadarUseCount", "2");
    set("cxMaskE_RadarTopValue", "100");
    set("TFmKapisma.cxCheckBox2", "1");   // "Scroll to the far left": each entry counts from 0
    set("TFmKapisma.cxComboBox3", "14");  // fourteen right-arrow presses
    const auto s = simulated_run::playChallengeRadar(*run, 8min);
    EXPECT_EQ(s.endedBy, "time");
    EXPECT_GE(s.challengeEntries, 1);
    EXPECT_EQ(run->game().challenge().enteredFish(), 14);
    EXPECT_TRUE(linesWith(R"("event":"stop")").empty());
    EXPECT_EQ(s.restarts, 0);
}

// Hold fights of a minute and a half and more with two casts a cycle: the kick after each fight
// keeps the watchdog quiet for the result, the record and the next cast's start, so a healthy
// game is never restarted. Without it the gap from the bite's kick to the next cast's passed the
// watchdog's two minutes.
TEST_F(ChallengeRadarE2e, LongHoldFightsDoNotLetTheWatchdogRestartAHealthyGame) {
    auto g = radarGame();
    g.fightWeights = {1.0, 0.0, 0.0, 0.0, 0.0};
    g.fightWorkMs = {84000, 86000};
    g.needleInZoneMs = {1000, 1000};
    g.needleOutOfZoneMs = {100, 100};
    g.lineTensionLimit = 60s;
    g.fightTimeout = 5min;
    g.score = {10, 90};  // never above the fish-caught value: both casts of each cycle are made
    make(g);
    set("cxCheckBox6", "1");  // "Restart is active."
    ASSERT_EQ(run->loadPreset("BlueStacks 5:" + std::to_string(run->game().iconPlace())),
              std::nullopt);
    set("cxMaskE_RadarUseCount", "2");
    set("cxMaskE_RadarTopValue", "100");
    set("cxComboBox_CastCount", "1");  // "2"
    const auto s = simulated_run::playChallengeRadar(*run, 30min);
    EXPECT_EQ(s.endedBy, "time");
    EXPECT_GE(s.catches, 4);
    EXPECT_EQ(s.watchdogStops, 0);
    EXPECT_EQ(s.restarts, 0);
}

// The stuck check watches processes only. After a Challenge with Radar run has stopped, what sets
// the run flag without a process (the Challenge Settings "TEST", a window check) is not watched:
// presses of one point there arm no restart that would resume Challenge with Radar. It used to
// be watched because the last process named Challenge with Radar.
TEST_F(ChallengeRadarE2e, AfterARunHasStoppedTheRunFlagAloneIsNotWatched) {
    make(radarGame());
    set("cxCheckBox6", "1");  // "Restart is active."
    ASSERT_EQ(run->loadPreset("BlueStacks 5:" + std::to_string(run->game().iconPlace())),
              std::nullopt);
    set("cxMaskE_RadarUseCount", "2");
    set("cxMaskE_RadarTopValue", "100");
    (void)simulated_run::playChallengeRadar(*run, 1min);
    ASSERT_EQ(run->app().state().RestartHangiIslem, "challenge_radar");
    json.clear();
    run->app().state().Durdur = true;  // as "TEST" sets it before its fish choice
    for (int i = 0; i < 20; ++i) run->engine().stuckDetector().clicked({656, 646});
    run->runtime().pumpFor(6min);
    EXPECT_TRUE(linesWith(R"("event":"stop")").empty());
    EXPECT_FALSE(run->app().timer("TmRestart").enabled());
}

// The watchdog stops a frozen game; the restart brings it back and resumes the process.
TEST_F(ChallengeRadarE2e, AFrozenGameIsRestartedAndTheProcessResumed) {
    makeFrozenWithRestart();
    const auto s = simulated_run::playChallengeRadar(*run, 12min);
    EXPECT_EQ(s.endedBy, "time");
    EXPECT_GE(s.watchdogStops, 1);
    EXPECT_GE(s.resumes, 1);
    EXPECT_GE(linesWith(R"("event":"resume","process":"challenge_radar")").size(), 1u);
    EXPECT_GE(s.recorded, 1);
}

// The game crashes while the restart brings it back: the recovery's wait for the fishing screen
// taps a home screen that never changes. The stuck check stops it, and the next restart opens the
// game again and resumes the process.
TEST_F(ChallengeRadarE2e, AGameThatCrashesDuringTheRestartIsRestartedAgain) {
    makeFrozenWithRestart();
    bool crashed = false;
    run->onJson = [this, &crashed](const std::string& line) {
        json.push_back(line);
        if (crashed || line.find(R"("event":"restart")") == std::string::npos) return;
        crashed = true;
        run->runtime().scheduleAfter(40s, [this] { run->game().crash(); });
    };
    const auto s = simulated_run::playChallengeRadar(*run, 15min);
    ASSERT_TRUE(crashed);
    EXPECT_EQ(s.endedBy, "time");
    EXPECT_GE(s.restarts, 2);
    EXPECT_GE(linesWith(R"("event":"resume","process":"challenge_radar")").size(), 1u);
}

// A game that stays away after the restart: the macro is replayed at the chosen interval for as
// long as it takes, and the check for a stuck process leaves the recovery alone though it taps the
// same point of an unchanging screen until then (the process it would resume names itself).
TEST_F(ChallengeRadarE2e, WhileTheGameStaysAwayTheMacroIsReplayedAndNothingElseStopsIt) {
    makeFrozenWithRestart(1);
    set("cxComboBox32", "0");  // "1 Minute"
    const auto s = simulated_run::playChallengeRadar(*run, 15min);
    EXPECT_EQ(s.endedBy, "time");
    EXPECT_EQ(linesWith(R"("event":"stop")").size(), 1u) << "the watchdog's, no other";
    EXPECT_EQ(s.restarts, 1);
    EXPECT_EQ(s.resumes, 0);
    // Replays of the macro's first click every minute and a half or so (its own clicks and waits
    // on top of the minute).
    EXPECT_GE(linesWith(R"("event":"click","x":1287,"y":733)").size(), 6u);
}

}  // namespace
}  // namespace brenvale
