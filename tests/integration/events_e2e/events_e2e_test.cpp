// Brenvale's Grand Tournament and Lucky Lures against the simulated Reelstorm's event modes, in
// virtual time, through the Engine exactly as the program wires them.

#include <gtest/gtest.h>

#include <string>

#include "app/windows.h"
#include "forms/controls.h"
#include "online/online.h"
#include "simulated_run/event_run.h"
#include "tests/support/simulated_run.h"

namespace brenvale {
namespace {

using namespace std::chrono_literals;
using simulated_run::SimulatedRun;

sim::Scenario calmGame() {
    return e2e::calmGame(13);
}

sim::Scenario tournamentGame(int hearts, std::deque<bool> results) {
    auto s = calmGame();
    s.tournament.on = true;
    s.tournament.hearts = hearts;
    s.tournament.heartRefill = 10h;
    s.tournament.roundLength = 60s;
    s.tournament.results = std::move(results);
    s.tournament.repeatChance = 0.0;
    s.tournament.offerChance = 0.0;
    return s;
}

sim::Scenario luckyLuresGame(std::deque<int> tiers) {
    auto s = calmGame();
    s.luckyLures.on = true;
    s.luckyLures.tiers = std::move(tiers);
    return s;
}

struct EventsE2e : e2e::SimulatedRunTest {
    std::vector<int> tiersCounted;

    void make(sim::Scenario scenario) {
        SimulatedRun::Options o;
        o.scenario = std::move(scenario);
        o.eventHooks.tierCounted = [this](int tier) { tiersCounted.push_back(tier); };
        SimulatedRunTest::make(std::move(o));
    }
};

// ---- Grand Tournament -------------------------------------------------------------------------

TEST_F(EventsE2e, TheTournamentIsPlayedUntilTheHeartsRunOutAndStartedOver) {
    make(tournamentGame(2, {true, false}));
    const auto s = simulated_run::playGrandTournament(*run, 12min);
    EXPECT_EQ(s.endedBy, "time");
    EXPECT_EQ(s.games, 2);
    EXPECT_EQ(s.rounds, 2);
    EXPECT_EQ(s.won, 1);
    EXPECT_GT(s.catches, 2);
    // Out of hearts, the tournament is left and opened again, pass after pass.
    EXPECT_GE(s.openings, 3);
    EXPECT_GE(jsonWith("\"x\":1244,\"y\":67"), 2);
    // Each round end is acknowledged where the sign shows.
    EXPECT_GE(jsonWith("\"x\":641,\"y\":581"), 2);
    EXPECT_EQ(jsonWith("\"event\":\"round end\",\"game\":1,\"result\":\"won\""), 1);
    EXPECT_EQ(run->app().state().RestartHangiIslem, "grand_tournament");
    EXPECT_EQ(run->game().tournament().hearts(), 0);
}

// One usage count for each visit that played: the visits after the hearts ran out play nothing.
TEST_F(EventsE2e, OnlyAVisitThatPlaysSendsAUsageCount) {
    make(tournamentGame(2, {true, false}));
    const auto s = simulated_run::playGrandTournament(*run, 12min);
    ASSERT_EQ(s.games, 2);
    ASSERT_GE(s.openings, 3);
    EXPECT_EQ(run->engine().online().catchRecords().unsentCatchCounts(), 1);
}

TEST_F(EventsE2e, StopWhenHeartsAreOverEndsAfterTheLastGame) {
    make(tournamentGame(1, {false}));
    set("cxRadioGroup6", "1");
    EXPECT_EQ(value("cxCheckBoxGTRepeatTheGame"), "0");
    const auto s = simulated_run::playGrandTournament(*run, 20min);
    EXPECT_EQ(s.endedBy, "process");
    EXPECT_EQ(s.games, 1);
    EXPECT_EQ(s.rounds, 1);
    EXPECT_EQ(value("dxStatusBar3"), "READY");
    EXPECT_EQ(value("cxCheckBox9"), "0");
}

TEST_F(EventsE2e, StopIfTheTournamentIsWonStopsOnTheWonSign) {
    auto g = tournamentGame(5, {false, true, true});
    g.tournament.winsNeeded = 2;
    make(g);
    set("cxRadioGroup6", "2");
    const auto s = simulated_run::playGrandTournament(*run, 30min);
    EXPECT_EQ(s.endedBy, "process");
    EXPECT_EQ(s.games, 3);
    EXPECT_EQ(s.tournamentsWon, 1);
    EXPECT_EQ(value("dxStatusBar3"), "READY");
}

TEST_F(EventsE2e, TheRepeatOfferGivesTheLostGameBack) {
    auto g = tournamentGame(1, {false, true});
    g.tournament.repeatChance = 1.0;
    make(g);
    const auto s = simulated_run::playGrandTournament(*run, 8min);
    EXPECT_EQ(s.repeats, 1);
    EXPECT_EQ(s.games, 2);
    EXPECT_EQ(jsonWith("\"x\":870,\"y\":585"), 1);
    EXPECT_EQ(jsonWith("\"x\":640,\"y\":597"), 1);
}

TEST_F(EventsE2e, PowersFollowTheTabAndPowerFourIsSwitchedOff) {
    auto g = tournamentGame(1, {true});
    g.powersOn = {false, true, false, true, false, false};
    make(g);
    set("cxCheckBox55", "1");
    set("cxCheckBoxGTGuc1", "1");
    set("cxCheckBoxGTGuc6", "1");
    (void)simulated_run::playGrandTournament(*run, 3min);
    EXPECT_TRUE(run->game().powerOn(1));
    EXPECT_FALSE(run->game().powerOn(2));
    EXPECT_FALSE(run->game().powerOn(4));
    EXPECT_TRUE(run->game().powerOn(6));
}

TEST_F(EventsE2e, TheTournamentBaitIsTakenOffBeforeACast) {
    auto g = tournamentGame(1, {true});
    g.tournament.baitOn = true;
    g.tournament.baitEntry = 2;
    make(g);
    (void)simulated_run::playGrandTournament(*run, 3min);
    EXPECT_FALSE(run->game().tournament().baitOn());
    EXPECT_GE(jsonWith("\"x\":1018,\"y\":532"), 1);
    EXPECT_GE(jsonWith("\"x\":770,\"y\":498"), 1);
}

TEST_F(EventsE2e, NoCastInTheRoundsFinalSeconds) {
    auto g = tournamentGame(1, {true});
    g.tournament.finalSeconds = 40s;
    make(g);
    (void)simulated_run::playGrandTournament(*run, 4min);
    // No cast went out in the last 40 seconds of the round (started after the click on the lit
    // button): the round's casts are all older.
    const auto castClicks = [&] {
        std::vector<long long> t;
        for (const auto& l : json)
            if (l.find("\"x\":1154,\"y\":704") != std::string::npos)
                t.push_back(std::stoll(l.substr(5)));
        return t;
    }();
    long long roundEnd = 0;
    for (const auto& l : json)
        if (l.find("\"event\":\"round end\"") != std::string::npos)
            roundEnd = std::stoll(l.substr(5));
    ASSERT_GT(roundEnd, 0);
    ASSERT_FALSE(castClicks.empty());
    for (const long long t : castClicks) {
        if (t < roundEnd) {
            EXPECT_LT(t, roundEnd - 40000 + 3000) << "a cast at " << t;
        }
    }
}

TEST_F(EventsE2e, AStopInsideATournamentFightLetsGoOfTheButton) {
    auto g = tournamentGame(1, {true});
    g.fightWeights = {1.0, 0.0, 0.0, 0.0, 0.0};
    make(g);
    auto& rt = run->runtime();
    bool stopped = false;
    std::function<void()> probe = [&] {
        if (run->game().screen() == sim::Screen::HoldFight && run->game().holding()) {
            stopped = true;
            run->app().button(app::main_controls::StopAll).click();
            return;
        }
        rt.scheduleAfter(20ms, probe);
    };
    rt.scheduleAfter(20ms, probe);
    const auto s = simulated_run::playGrandTournament(*run, 3min);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(s.endedBy, "process");
    EXPECT_FALSE(run->world().platform().input->leftButtonPressed().valueOr(true));
    EXPECT_EQ(value("dxStatusBar3"), "READY");
}

TEST_F(EventsE2e, AFrozenTournamentIsRestartedAndResumed) {
    auto g = tournamentGame(3, {});
    g.tournament.heartRefill = 2min;
    g.freezes = {{4min, std::nullopt}};
    make(g);
    set("cxCheckBox6", "1");
    ASSERT_EQ(run->loadPreset("BlueStacks 5:" + std::to_string(run->game().iconPlace())),
              std::nullopt);
    const auto s = simulated_run::playGrandTournament(*run, 25min);
    EXPECT_GE(s.restarts, 1);
    EXPECT_GE(s.resumes, 1);
    EXPECT_GE(jsonWith("\"event\":\"resume\",\"process\":\"grand_tournament\""), 1);
    // Games go on after the recovery.
    long long resumedAt = 0;
    for (const auto& l : json)
        if (l.find("\"event\":\"resume\"") != std::string::npos)
            resumedAt = std::stoll(l.substr(5));
    int after = 0;
    for (const auto& l : json)
        if (l.find("\"event\":\"tournament game\"") != std::string::npos &&
            std::stoll(l.substr(5)) > resumedAt)
            ++after;
    EXPECT_GE(after, 1);
}

// ---- Lucky Lures ------------------------------------------------------------------------------

TEST_F(EventsE2e, VisitsReachTiersOneTwoAndThreeAndTheTabCountsThem) {
    make(luckyLuresGame({1, 2, 3, 0}));
    const auto s = simulated_run::playLuckyLures(*run, 40min);
    ASSERT_GE(s.visits, 4);
    EXPECT_EQ(std::vector<int>(tiersCounted.begin(), tiersCounted.begin() + 4),
              (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(jsonWith("\"event\":\"lucky lures visit\",\"visit\":3,\"tier\":3,\"attempts\":3"), 1);
    EXPECT_EQ(jsonWith("\"visit\":1,\"tier\":1,\"attempts\":5"), 1);
    EXPECT_EQ(s.counted[0], s.tiers[1]);
    EXPECT_EQ(s.counted[1], s.tiers[2]);
    EXPECT_EQ(s.counted[2], s.tiers[3]);
    EXPECT_EQ(run->app().state().RestartHangiIslem, "lucky_lures");
    // The small button sets the counters back.
    run->app().button("cxButton39").click();
    EXPECT_EQ(caption("cxLabel103"), "Tier 1 reward : 0");
    EXPECT_EQ(caption("cxLabel105"), "Tier 3 reward : 0");
}

TEST_F(EventsE2e, TheTopTierShownBeforeTheFirstAttemptIsCountedWithoutACast) {
    auto g = luckyLuresGame({0});
    g.luckyLures.startAtTopTier = true;
    g.luckyLures.entryPlace = 2;
    make(g);
    const auto s = simulated_run::playLuckyLures(*run, 60s);
    ASSERT_GE(s.visits, 1);
    EXPECT_EQ(jsonWith("\"visit\":1,\"tier\":3,\"attempts\":0"), 1);
    EXPECT_EQ(caption("cxLabel105"), "Tier 3 reward : 1");
    // No cast went out before the first visit ended.
    long long visitEnd = 0;
    for (const auto& l : json)
        if (visitEnd == 0 && l.find("\"event\":\"lucky lures visit\"") != std::string::npos)
            visitEnd = std::stoll(l.substr(5));
    for (const auto& l : json) {
        if (l.find("\"x\":1154,\"y\":704") != std::string::npos) {
            EXPECT_GT(std::stoll(l.substr(5)), visitEnd) << l;
        }
    }
    EXPECT_GE(jsonWith("\"x\":82,\"y\":540"), 1);
}

TEST_F(EventsE2e, PowersOfTheAttemptFollowTheTab) {
    auto g = luckyLuresGame({1});
    g.luckyLures.powersOn = {false, true, false, false};
    make(g);
    set("cxCheckBox42", "1");
    set("cxCheckBoxLLGuc1", "1");
    set("cxCheckBoxLLGuc5", "1");
    (void)simulated_run::playLuckyLures(*run, 2min);
    const auto& ll = run->game().luckyLures();
    EXPECT_TRUE(ll.powerOn(1));
    EXPECT_FALSE(ll.powerOn(2));
    EXPECT_FALSE(ll.powerOn(3));
    EXPECT_TRUE(ll.powerOn(5));
}

TEST_F(EventsE2e, StopAfterTheCatchingEndsLuckyLuresBetweenVisits) {
    make(luckyLuresGame({1, 1}));
    auto& rt = run->runtime();
    rt.scheduleAfter(30s, [this] { (void)run->setControl("cxCheckBox9", "1"); });
    const auto s = simulated_run::playLuckyLures(*run, 30min);
    EXPECT_EQ(s.endedBy, "process");
    EXPECT_EQ(s.visits, 1);
    EXPECT_EQ(value("dxStatusBar3"), "READY");
}

TEST_F(EventsE2e, LuckyLuresIsResumedAfterARestart) {
    auto g = luckyLuresGame({});
    g.freezes = {{3min, std::nullopt}};
    make(g);
    set("cxCheckBox6", "1");
    ASSERT_EQ(run->loadPreset("BlueStacks 5:" + std::to_string(run->game().iconPlace())),
              std::nullopt);
    const auto s = simulated_run::playLuckyLures(*run, 20min);
    EXPECT_GE(s.restarts, 1);
    EXPECT_GE(jsonWith("\"event\":\"resume\",\"process\":\"lucky_lures\""), 1);
    long long resumedAt = 0;
    for (const auto& l : json)
        if (l.find("\"event\":\"resume\"") != std::string::npos)
            resumedAt = std::stoll(l.substr(5));
    int after = 0;
    for (const auto& l : json)
        if (l.find("\"event\":\"lucky lures visit\"") != std::string::npos &&
            std::stoll(l.substr(5)) > resumedAt)
            ++after;
    EXPECT_GE(after, 1);
}

}  // namespace
}  // namespace brenvale
