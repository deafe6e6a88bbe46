// Challenges taken part in from Duel on the simulated game, in virtual time, through the Engine as
// the program wires it: the end collected, the next challenge entered, the challenge casts handed
// over to Cast and back.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "forms/controls.h"
#include "forms/table_grid.h"
#include "simulated_run/duel_run.h"
#include "simulated_run/event_run.h"
#include "simulated_run/fishing_battle_run.h"
#include "tests/support/simulated_run.h"

namespace brenvale {
namespace {

using namespace std::chrono_literals;
using simulated_run::SimulatedRun;

sim::Scenario challengeGame() {
    sim::Scenario s = e2e::calmGame(11);
    s.duel.matchLength = 90s;
    s.challenge.on = true;
    s.challenge.length = 4min;
    s.challenge.place = 4;
    return s;
}

struct HandOverSeen {
    std::string from;
    std::string to;
    std::size_t records = 0;  // Fish Records rows then
    std::string casts;        // the challenge cast counter then
    std::string powers;       // the game's power slots 1 … 6 then, "1" for on
};

struct ChallengeE2e : e2e::SimulatedRunTest {
    std::vector<HandOverSeen> handOvers;

    void make(sim::Scenario scenario) {
        SimulatedRunTest::make(std::move(scenario),
                               {{"cxCheckBoxBaitDuel", "0"},
                                {"cxCheckBox59", "0"},
                                {"cxCheckBox29", "1"}});  // "Start the Challenge" on the DUEL page
        auto told = run->engine().onHandOver;
        run->engine().onHandOver = [this, told](std::string_view from, std::string_view to) {
            std::string powers;
            for (int slot = 1; slot <= 6; ++slot) powers += run->game().powerOn(slot) ? '1' : '0';
            handOvers.push_back(
                {std::string(from), std::string(to), run->engine().fishRecords().recordCount(),
                 run->controlValue("TFmKapisma.cxMaskEdit3").value_or("?"), powers});
            if (told) told(from, to);
        };
    }
};

TEST_F(ChallengeE2e, DuelCollectsEntersHandsOverToCastForTheCastRunsAndGetsItBack) {
    make(challengeGame());
    set("TFmKapisma.cxMaskEdit2", "2");    // "Number of Cast runs."
    set("TFmKapisma.cxCheck_R1_P1", "1");  // WEIGHT
    set("TFmKapisma.cxCheck_R1_P5", "1");  // LUCK
    const auto s = simulated_run::playDuel(*run, 25min);
    EXPECT_EQ(s.endedBy, "time");
    ASSERT_GE(handOvers.size(), 2u);
    EXPECT_EQ(handOvers[0].from, "duel");
    EXPECT_EQ(handOvers[0].to, "cast");
    EXPECT_EQ(handOvers[1].from, "cast");
    EXPECT_EQ(handOvers[1].to, "duel");
    // Two casts for the challenge; the third pass's step hands back before casting.
    EXPECT_EQ(handOvers[1].records - handOvers[0].records, 2u);
    // The challenge casts ran with the window's powers, the radar's slot off.
    EXPECT_EQ(handOvers[1].powers, "100010");
    EXPECT_GE(run->engine().challengePlaces().size(), 1u);
    // The Challenge Score page lists each place with the time it was taken.
    const auto& places =
        run->app().form("TFmKapisma").get<forms::TableGrid>("cxGridKapisma").table();
    EXPECT_EQ(places.recordCount(), run->engine().challengePlaces().size());
    EXPECT_EQ(places.displayText(0, "Place"), "#1");
    EXPECT_EQ(places.displayText(0, "Time").size(), 8u);
    EXPECT_GE(jsonWith("\"event\":\"place\",\"place\":0"), 1);
    EXPECT_GE(jsonWith("\"event\":\"entry\""), 1);
    EXPECT_GE(jsonWith(R"("event":"handover","from":"duel","to":"cast","reason":"challenge")"), 1);
    EXPECT_GE(jsonWith(R"("event":"handover","from":"cast","to":"duel","reason":"challenge")"), 1);
    // Duel plays on after the hand-back.
    EXPECT_EQ(run->app().state().KullanicininSonBaslattigiIslem, "duel");
    EXPECT_GE(s.duels, 2);
}

// The same hand-over from the event modes, the battle and Cup Drop: each collects at its check
// point, hands its challenge casts to Cast through its own timer and is started again by its back
// timer.
TEST_F(ChallengeE2e, EveryOtherProcessHandsItsChallengeCastsToCastAndGetsThemBack) {
    struct Case {
        const char* process;
        const char* startTheChallenge;
        void (*game)(sim::Scenario&);
        void (*play)(SimulatedRun&);
    };
    const Case cases[] = {
        {"fishing_battle", "cxCheckBox27", [](sim::Scenario& g) { g.battle.lobby = true; },
         [](SimulatedRun& r) { (void)simulated_run::playFishingBattle(r, 16min); }},
        {"grand_tournament", "cxCheckBox8", [](sim::Scenario& g) { g.tournament.on = true; },
         [](SimulatedRun& r) { (void)simulated_run::playGrandTournament(r, 16min); }},
        {"lucky_lures", "cxCheckBox45", [](sim::Scenario& g) { g.luckyLures.on = true; },
         [](SimulatedRun& r) { (void)simulated_run::playLuckyLures(r, 16min); }},
        // Cup Drop shares the DUEL page's "Start the Challenge".
        {"cup_drop", "cxCheckBox29", [](sim::Scenario&) {},
         [](SimulatedRun& r) {
             (void)simulated_run::playDuelFamily(r, app::StartButton::CupDrop, 16min);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.process);
        json.clear();
        handOvers.clear();
        auto g = challengeGame();
        c.game(g);
        make(g);
        set("cxCheckBox29", "0");
        set(c.startTheChallenge, "1");
        set("TFmKapisma.cxMaskEdit2", "2");
        c.play(*run);
        ASSERT_GE(handOvers.size(), 2u);
        EXPECT_EQ(handOvers[0].from, c.process);
        EXPECT_EQ(handOvers[0].to, "cast");
        EXPECT_EQ(handOvers[1].from, "cast");
        EXPECT_EQ(handOvers[1].to, c.process);
        EXPECT_EQ(handOvers[1].records - handOvers[0].records, 2u);
        EXPECT_GE(jsonWith("\"event\":\"entry\""), 1);
        // The process is the one running again, and a restart would resume it.
        EXPECT_EQ(run->app().state().RestartHangiIslem, c.process);
    }
}

// A hand-over presses STOP, but it is no user's stop: the scheduled restart counts on through it
// and restarts the game at its time, where each hand-over used to put the count back to 0.
TEST_F(ChallengeE2e, TheScheduledRestartCountsOnThroughTheHandOvers) {
    make(challengeGame());
    set("TFmKapisma.cxMaskEdit2", "1");
    set("cxComboBox31", "1");  // "Start restarting by specifying a time.": every 30 minutes
    const auto s = simulated_run::playDuel(*run, 45min, /*restartAfterWatchdog=*/false);
    EXPECT_GE(handOvers.size(), 4u);
    EXPECT_EQ(jsonWith("Scheduled restart of the game."), 1);
    EXPECT_EQ(s.endedBy, "process");
    EXPECT_TRUE(run->app().timer("TmRestart").enabled());
}

TEST_F(ChallengeE2e, DontChooseFishCollectsWithoutEnteringOrHandingOver) {
    make(challengeGame());
    set("TFmKapisma.cxMaskEdit2", "2");
    set("TFmKapisma.cxRadioGroup2", "0");  // "Don't choose fish."
    const auto s = simulated_run::playDuel(*run, 12min);
    EXPECT_EQ(s.endedBy, "time");
    EXPECT_GE(jsonWith("\"event\":\"place\""), 1);
    EXPECT_EQ(jsonWith("\"event\":\"entry\""), 0);
    EXPECT_TRUE(handOvers.empty());
}

// Cast with its own "Start the Challenge " and a check every 2 minutes, in a challenge that does
// not end during the run: the first check enters (no rank mark yet); later checks enter again
// only while the place is outside the top 10.
TEST_F(ChallengeE2e, CastChoosesTheFishAgainOnlyOutsideTheTopTen) {
    struct Case {
        int place;
        bool again;
    };
    for (const Case c : {Case{15, true}, Case{4, false}}) {
        SCOPED_TRACE(c.place);
        json.clear();
        auto g = challengeGame();
        g.challenge.length = 2h;
        g.challenge.place = c.place;
        make(g);
        set("cxCheckBox29", "0");
        set("cxCheckBox28", "1");
        set("TFmKapisma.cxMaskEdit4", "2");
        const auto s = run->play(12min);
        EXPECT_EQ(s.endedBy, "time");
        if (c.again)
            EXPECT_GE(jsonWith("\"event\":\"entry\""), 3);
        else
            EXPECT_EQ(jsonWith("\"event\":\"entry\""), 1);
    }
}

// Cast's start counts the re-check interval from 0: seconds left on the counter from an earlier run
// (a stop, a hand-over, a restart) do not bring the first re-check forward.
TEST_F(ChallengeE2e, CastsStartCountsTheCheckIntervalFromZero) {
    auto g = challengeGame();
    g.challenge.length = 2h;
    g.challenge.place = 15;
    make(g);
    set("cxCheckBox29", "0");
    set("cxCheckBox28", "1");
    set("TFmKapisma.cxMaskEdit4", "2");
    set("TFmKapisma.cxMaskEdit5", "600");  // ten minutes counted before this start
    std::optional<runtime::Duration> firstEntry;
    const auto start = run->runtime().now();
    run->onJson = [this, &firstEntry, start](const std::string& line) {
        json.push_back(line);
        if (!firstEntry && line.find("\"event\":\"entry\"") != std::string::npos)
            firstEntry = run->runtime().now() - start;
    };
    const auto s = run->play(5min);
    EXPECT_EQ(s.endedBy, "time");
    ASSERT_TRUE(firstEntry.has_value());
    EXPECT_GE(*firstEntry, 2min);
}

// The mystery fish is passed over to the right; when it is the list's last fish it cannot be,
// and the wrong choice stops everything with its message.
TEST_F(ChallengeE2e, TheMysteryFishIsSkippedAndAWrongChoiceStops) {
    struct Case {
        int firstFish;
        bool stops;
        int entered;
    };
    for (const Case c : {Case{3, false, 4}, Case{7, true, 7}}) {
        SCOPED_TRACE(c.firstFish);
        json.clear();
        auto g = challengeGame();
        g.challenge.length = 2h;
        g.challenge.fishCount = 8;
        g.challenge.firstFish = c.firstFish;
        g.challenge.mysteryFish = c.firstFish;
        make(g);
        set("cxCheckBox29", "0");
        set("cxCheckBox28", "1");
        set("TFmKapisma.cxMaskEdit4", "2");
        const auto s = run->play(6min);
        EXPECT_EQ(run->game().challenge().enteredFish(), c.entered);
        EXPECT_EQ(jsonWith("The wrong fish has been selected. Please contact us via Live Chat."),
                  c.stops ? 1 : 0);
        EXPECT_EQ(s.endedBy, c.stops ? "process" : "time");
    }
}

// The DUEL page's "Challenge settings" and the CAST page's challenge button open Challenge
// Settings beside the main window; its "CLOSE" closes it again.
TEST_F(ChallengeE2e, ThePagesChallengeButtonsOpenChallengeSettingsAndCloseClosesIt) {
    make(challengeGame());
    auto& window = run->app().form("TFmKapisma");
    auto& close = window.get<forms::Button>("cxButton1");
    for (const char* opener : {"cxButton28", "cxButton47"}) {
        SCOPED_TRACE(opener);
        ASSERT_FALSE(window.visible());
        run->app().mainForm().get<forms::Button>(opener).click();
        EXPECT_TRUE(window.visible());
        close.click();
        EXPECT_FALSE(window.visible());
    }
    // "CLOSE" on a closed window and a second opening leave it as asked.
    close.click();
    EXPECT_FALSE(window.visible());
    run->app().mainForm().get<forms::Button>("cxButton28").click();
    run->app().mainForm().get<forms::Button>("cxButton47").click();
    EXPECT_TRUE(window.visible());
}

// The Challenge Settings window's "TEST" button makes one fish choice and entry on the game as
// it stands, showing "STOP" while it runs.
TEST_F(ChallengeE2e, TheTestButtonChoosesTheFishAndEntersOnce) {
    auto g = challengeGame();
    g.challenge.length = 2h;
    make(g);
    auto& test = run->app().form("TFmKapisma").get<forms::Button>("cxButton2");
    std::vector<std::string> captions;
    test.changed.connect([&] { captions.push_back(test.caption()); });
    ASSERT_FALSE(run->game().challenge().entered());
    test.click();
    EXPECT_TRUE(run->game().challenge().entered());
    EXPECT_GE(run->game().challenge().enteredFish(), 0);
    EXPECT_EQ(captions, (std::vector<std::string>{"STOP", "TEST"}));
    EXPECT_EQ(test.caption(), "TEST");
}

// "Scroll to the far left" drags the fish list from its window point wherever the emulator
// window stands: the arrow clicks then count from the list's first fish. The drag used to add the
// window's position twice, so the list never scrolled, and with the window away from the screen's
// corner the drag left the window and everything stopped as if the game had been closed.
TEST_F(ChallengeE2e, TheFarLeftScrollDragsTheListWhereverTheWindowStands) {
    for (const platform::Point at : {platform::Point{40, 20}, platform::Point{500, 250}}) {
        SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
        auto g = challengeGame();
        g.challenge.length = 2h;
        g.challenge.firstFish = 5;
        make(g);
        ASSERT_TRUE(run->world().desktop().move(run->world().window(), at.x, at.y).ok());
        set("TFmKapisma.cxCheckBox2", "1");  // "Scroll to the far left"
        set("TFmKapisma.cxComboBox3", "2");  // two right-arrow clicks
        run->app().form("TFmKapisma").get<forms::Button>("cxButton2").click();  // "TEST"
        EXPECT_EQ(run->game().challenge().enteredFish(), 2);
        EXPECT_NE(run->controlValue("dxStatusBar1").value_or(""), "Reelstorm has been closed.");
    }
}

// A challenge that ended before the fish is chosen shows its end sign, never the started one: the
// choice comes back at once and enters nothing (the collection sees the end sign next), where it
// used to wait for the sign until the watchdog restarted the game, or for ever with restart off.
TEST_F(ChallengeE2e, ChoosingTheFishOfAChallengeThatHasEndedComesBackWithoutEntering) {
    for (const bool premium : {false, true}) {
        SCOPED_TRACE(premium ? "premium" : "normal");
        auto g = challengeGame();
        g.challenge.length = 1min;
        g.challenge.premium = premium;
        make(g);
        run->runtime().pumpFor(2min);
        ASSERT_TRUE(run->game().challenge().ended());
        // Without the mend the F9 ten minutes on is what ends the choice.
        run->runtime().scheduleAfter(10min, [this] { run->world().desktop().pressHotKey(0x78); });
        const auto before = run->runtime().now();
        run->app().form("TFmKapisma").get<forms::Button>("cxButton2").click();  // "TEST"
        EXPECT_LT(run->runtime().now() - before, 30s);
        EXPECT_FALSE(run->game().challenge().entered());
        EXPECT_EQ(run->app().form("TFmKapisma").get<forms::Button>("cxButton2").caption(), "TEST");
    }
}

}  // namespace
}  // namespace brenvale
