// Brenvale's Duel against the simulated Reelstorm's duel mode, in virtual time, through the Engine
// exactly as the program wires it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>

#include "app/windows.h"
#include "cli/cli.h"
#include "forms/controls.h"
#include "simulated_run/duel_run.h"
#include "tests/support/simulated_run.h"

namespace brenvale {
namespace {

using namespace std::chrono_literals;
using sim::FishClass;
using sim::GameEventKind;
using simulated_run::DuelRunSummary;
using simulated_run::SimulatedRun;

// Short duels in a calm game: every bite ends with a fish, no pop-ups, no freezes.
sim::Scenario duelGame(std::deque<bool> results = {}) {
    sim::Scenario s = e2e::calmGame(11);
    s.duel.matchLength = 90s;
    s.duel.results = std::move(results);
    return s;
}

struct DuelE2e : e2e::SimulatedRunTest {
    void make(sim::Scenario scenario) {
        SimulatedRunTest::make(std::move(scenario),
                               {{"cxCheckBoxBaitDuel", "0"}, {"cxCheckBox59", "0"}});
    }
    // "AUTO CUP DROP" (the main window's cxCheckBox20 is the battle's "USE POWER").
    forms::CheckBox& cupDropBox() {
        return run->app().form("TFmCupDrop").get<forms::CheckBox>("cxCheckBox20");
    }
    forms::MaskEdit& cupDrop(std::string_view name) {
        return run->app().form("TFmCupDrop").get<forms::MaskEdit>(name);
    }
    DuelRunSummary play(runtime::Duration length) { return simulated_run::playDuel(*run, length); }
};

TEST_F(DuelE2e, HomeScreenDuelsWonAndLostMoveTheCountersAndTheTrophiesByThirty) {
    make(duelGame({true, false}));
    cupDropBox().setChecked(true);  // "AUTO CUP DROP", high value far above the count
    cupDrop("cxMaskEdit1").setNumber(99999);
    const auto s = play(215s);
    ASSERT_EQ(s.results, (std::vector<std::string>{"won", "lost"}));
    EXPECT_EQ(caption("cxLabel5"), "Won duel : 1");
    EXPECT_EQ(s.countedWins, 1);
    EXPECT_EQ(caption("cxLabel4"), "Won duel series : 0");
    // Read by OCR from the game's painted count (1500), then +30 and -30.
    EXPECT_EQ(cupDrop("cxMaskEdit3").text(), "1500");
    EXPECT_EQ(jsonWith("\"event\":\"duel\",\"result\":\"won\",\"trophies\":1530"), 1);
    EXPECT_EQ(run->app().state().RestartHangiIslem, "duello");
}

struct TargetCase {
    const char* list;
    const char* label;
    const char* expected;
};

TEST_F(DuelE2e, AWinTargetStopsAtTheNextDuelOpeningAndGoesBackToEndless) {
    for (const TargetCase c : {TargetCase{"cxComboBox3", "cxLabel4", "Won duel series : 3"},
                               TargetCase{"cxComboBox4", "cxLabel5", "Won duel : 2"}}) {
        SCOPED_TRACE(c.list);
        json.clear();
        make(duelGame({true, true, true, true, true}));
        set(c.list, c.list == std::string("cxComboBox3") ? "3" : "2");
        const auto s = play(30min);
        EXPECT_EQ(s.endedBy, "process");
        EXPECT_EQ(caption(c.label), c.expected);
        EXPECT_EQ(value(c.list), "0");
        EXPECT_EQ(value("cxCheckBox9"), "0");
        EXPECT_EQ(value("dxStatusBar3"), "READY");
        EXPECT_EQ(s.duels, c.list == std::string("cxComboBox3") ? 3 : 2);
    }
}

TEST_F(DuelE2e, TaskSixOfTheWideLayoutIsPlayedFromItsRowAboveTaskFive) {
    auto g = duelGame({true});
    g.duel.startOnEventPage = true;
    g.duel.wideLayout = true;
    make(g);
    set("cxComboBox1", "6");
    EXPECT_EQ(value("cxCheckBox12"), "1");  // a task chooses the first fish
    const auto s = play(150s);
    ASSERT_GE(s.duels, 1);
    EXPECT_EQ(jsonWith("\"result\":\"won\",\"trophies\":1530,\"task\":6"), 1);
    EXPECT_EQ(run->app().state().DuelloBirinciGorev, 140);
    // Row 6 lies 507 below the first row; row 5 (532 below) is never pressed.
    EXPECT_GE(jsonWith("\"x\":140,\"y\":647"), 2);
    EXPECT_EQ(jsonWith("\"x\":140,\"y\":672"), 0);
}

TEST_F(DuelE2e, StopWhenTaskIsCompletedStopsAtTheNextOpening) {
    auto g = duelGame({true, true});
    g.duel.startOnEventPage = true;
    g.duel.taskWinsNeeded = {3, 1, 3, 3, 3, 3, 3};
    make(g);
    set("cxComboBox1", "2");
    set("cxCheckBox2", "1");
    const auto s = play(20min);
    EXPECT_EQ(s.endedBy, "process");
    EXPECT_EQ(s.duels, 1);
    EXPECT_EQ(value("dxStatusBar3"), "READY");
}

TEST_F(DuelE2e, TheFishIsSwitchedAfterTheChosenCountOfCasts) {
    for (const char* perFish : {"2", "0"}) {
        SCOPED_TRACE(perFish);
        make(duelGame({true}));
        set("cxComboBox6", perFish);
        const auto s = play(130s);
        ASSERT_EQ(s.duels, 1);
        // A switch after every second cast that does not end the duel.
        EXPECT_EQ(s.fishSwitches, perFish == std::string("2") ? (s.casts - 1) / 2 : 0)
            << s.casts << " casts";
    }
}

TEST_F(DuelE2e, TheFirstFishOrTheCardTheOrderTableChooses) {
    struct Case {
        const char* firstFish;
        bool licence;
        int card;
    };
    for (const Case c : {Case{"1", true, 1}, Case{"0", true, 2}, Case{"0", false, 3}}) {
        SCOPED_TRACE(c.card);
        auto g = duelGame({true});
        g.duel.cards = {
            {{{FishClass::Common, false}, {FishClass::Epic, true}, {FishClass::Mythical, false}}}};
        make(g);
        set("cxCheckBox12", c.firstFish);
        run->app()
            .form("TFmBalikSiralama")
            .get<forms::CheckBox>("cxCheckBox1")
            .setChecked(c.licence);
        const auto s = play(130s);
        ASSERT_FALSE(s.cardsChosen.empty());
        EXPECT_EQ(s.cardsChosen.front(), c.card);
    }
}

TEST_F(DuelE2e, ALosingDuelIsGivenUpInTheLastThirtySecondsUnlessTheHookShows) {
    for (const bool hook : {false, true}) {
        SCOPED_TRACE(hook);
        auto g = duelGame({false});
        g.duel.hookInEndPhase = hook;
        make(g);
        set("cxCheckBox30", "1");
        set("cxCheckBox51", "1");
        const auto s = play(130s);
        EXPECT_EQ(s.results, std::vector<std::string>{hook ? "lost" : "forfeit"});
    }
}

TEST_F(DuelE2e, InstantCatchAndFastClaimInADuel) {
    auto g = duelGame({true});
    g.fightWeights = {0.0, 0.0, 1.0, 0.0, 0.0};
    make(g);
    set("cxCheckBox18", "1");
    set("cxCheckBox43", "1");
    const auto s = play(130s);
    EXPECT_GE(run->gameCount(GameEventKind::InstantCatch), 2);
    EXPECT_EQ(run->gameCount(GameEventKind::FightStarted), 0);
    // Fast Claim closes each instant catch's card with Escape (the duel's end may cut the last).
    const int escapes = jsonWith("\"event\":\"key\",\"vk\":27");
    EXPECT_GE(escapes, run->gameCount(GameEventKind::InstantCatch) - 1);
    EXPECT_LE(escapes, run->gameCount(GameEventKind::InstantCatch));
    EXPECT_EQ(s.results, std::vector<std::string>{"won"});
}

// "Prevent Booster" and "Prevent Bait" act on the duel's own power bar (in both its layouts) and
// its own bait button and list, before the duel's first cast; with the boxes off the powers and
// the bait stay as they were.
TEST_F(DuelE2e, PreventBoosterAndPreventBaitTakeTheDuelsPowersAndBaitOff) {
    struct Case {
        const char* name;
        bool eventLayout;
        sim::BaitLook look;
        bool prevent;
    };
    const Case cases[] = {
        {"the normal power bar, a white bait", false, sim::BaitLook::White, true},
        {"the event power bar, a grey bait", true, sim::BaitLook::Grey, true},
        {"both boxes off", false, sim::BaitLook::White, false},
    };
    constexpr std::array<bool, 6> kOn{true, true, false, false, true, true};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json.clear();
        auto g = duelGame({true});
        g.eventLayout = c.eventLayout;
        g.powersOn = kOn;
        g.baitOn = true;
        g.baitLook = c.look;
        g.baitEntry = 3;
        make(g);
        set("cxCheckBox16", c.prevent ? "1" : "0");
        set("cxCheckBoxBaitDuel", c.prevent ? "1" : "0");
        const auto s = play(130s);
        ASSERT_EQ(s.results, std::vector<std::string>{"won"});
        for (int slot = 1; slot <= 6; ++slot)
            EXPECT_EQ(run->game().powerOn(slot), !c.prevent && kOn[slot - 1]) << "slot " << slot;
        EXPECT_EQ(run->game().baitOn(), !c.prevent);
        EXPECT_EQ(run->gameCount(GameEventKind::PowerToggled), c.prevent ? 4 : 0);
        EXPECT_EQ(run->gameCount(GameEventKind::BaitRemoved), c.prevent ? 1 : 0);
        // Taken off before the duel's first cast, and the duel fished on.
        const auto& events = run->game().log().events();
        const auto firstCast = std::find_if(events.begin(), events.end(), [](const auto& e) {
            return e.kind == GameEventKind::Cast;
        });
        for (auto e = firstCast; e != events.end(); ++e)
            EXPECT_NE(e->kind, GameEventKind::PowerToggled);
        EXPECT_GE(s.catches, 1);
    }
}

TEST_F(DuelE2e, AnUnreadableTrophyCountIsLeftAloneNotCountedFromZero) {
    auto g = duelGame({true});
    g.duel.trophiesReadable = false;
    make(g);
    cupDropBox().setChecked(true);
    cupDrop("cxMaskEdit1").setNumber(99999);
    const auto s = play(130s);
    ASSERT_EQ(s.results, std::vector<std::string>{"won"});
    EXPECT_EQ(cupDrop("cxMaskEdit3").text(), "0");  // not 30
}

TEST_F(DuelE2e, StopDuringADuelFightReleasesTheButton) {
    auto g = duelGame({true});
    g.fightWeights = {1.0, 0.0, 0.0, 0.0, 0.0};
    make(g);
    auto& game = run->game();
    bool stopped = false;
    std::function<void()> watch = [&] {
        if (stopped) return;
        if (game.screen() == sim::Screen::HoldFight && game.holding()) {
            stopped = true;
            run->app().onHotKey(run->app().state().HotKey3);  // F9
            return;
        }
        run->runtime().scheduleAfter(20ms, watch);
    };
    run->runtime().scheduleAfter(20ms, watch);
    const auto s = play(130s);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(s.endedBy, "process");
    EXPECT_FALSE(game.holding());
    const auto platform = run->world().platform();
    EXPECT_FALSE(platform.input->leftButtonPressed().valueOr(true));
}

TEST_F(DuelE2e, TheWatchdogCatchesAFrozenDuelAndTheRecoveryResumesDuello) {
    auto g = duelGame({true, true, true});
    g.freezes = {sim::Freeze{40s, std::nullopt}};
    make(g);
    ASSERT_EQ(run->loadPreset("BlueStacks 5:1"), std::nullopt);  // the restart macro
    set("cxCheckBox6", "1");                                     // "Restart is active."
    const auto s = play(12min);
    EXPECT_EQ(s.watchdogStops, 1);
    EXPECT_EQ(s.restarts, 1);
    EXPECT_EQ(s.resumes, 1);
    EXPECT_GE(s.duels, 2);
    EXPECT_EQ(run->app().state().RestartHangiIslem, "duello");
}

// The duel's scenario values are rows of the command line's `--game` switchboard.
TEST(DuelGameKeys, TheCommandLineDecidesOutcomesTrophiesAndFishCards) {
    std::ostringstream out;
    std::ostringstream err;
    const int code =
        cli::runCli({"run", "duel", "--for", "5m", "--events", "jsonl", "--game", "freezes=none",
                     "--game", "fight_weights=6,3,0,0,0", "--game", "duel_results=lost,won",
                     "--game", "duel_trophies=2000", "--game", "duel_length=90s", "--game",
                     "duel_cards=common,epic*,rare;rare,rare,legendary*"},
                    out, err);
    ASSERT_EQ(code, 0) << err.str();
    const std::string lines = out.str();
    const auto at = [&](std::string_view text) { return lines.find(text); };
    // The default order with the licence preferred: the licensed EPIC, then the licensed
    // LEGENDARY over two RAREs.
    EXPECT_NE(at("\"event\":\"fish\",\"card\":2,\"class\":\"EPIC\""), std::string::npos);
    EXPECT_NE(at("\"event\":\"fish\",\"card\":3,\"class\":\"LEGENDARY\""), std::string::npos);
    const auto lost = at("\"result\":\"lost\",\"trophies\":1970");
    const auto won = at("\"result\":\"won\",\"trophies\":2000");
    ASSERT_NE(lost, std::string::npos) << lines;
    ASSERT_NE(won, std::string::npos) << lines;
    EXPECT_LT(lost, won);
}

}  // namespace
}  // namespace brenvale
