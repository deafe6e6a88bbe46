// Cast against trouble from outside the game: the app lost while a catch card shows, and the
// emulator's window closed, minimised, covered or moved in the middle of a run.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "apps/cast_run.h"
#include "forms/controls.h"
#include "sim/game/scenario_keys.h"
#include "tests/support/case_name.h"
#include "tests/support/simulated_run.h"

namespace brenvale {
namespace {

using namespace std::chrono_literals;
using cli::SimulatedCast;

sim::Scenario calmGame() {
    return e2e::calmGame(5);
}

std::unique_ptr<SimulatedCast> castRun(sim::Scenario scenario) {
    SimulatedCast::Options o;
    o.scenario = std::move(scenario);
    auto run = std::make_unique<SimulatedCast>(std::move(o));
    run->startUp();
    for (const auto& [name, value] :
         {std::pair{"cxCheckBoxBaitCast", "0"}, std::pair{"cxCheckBox58", "0"},
          std::pair{"cxCheckBox6", "1"}, std::pair{"cxCheckBox46", "1"}})
        EXPECT_EQ(run->setControl(name, value), std::nullopt) << name;
    EXPECT_EQ(run->loadPreset("BlueStacks 5:1"), std::nullopt);
    return run;
}

struct CardCase {
    const char* name;
    std::function<void(sim::ReelstormGame&)> trouble;
    bool restarts;
};

class CastCardLost : public ::testing::TestWithParam<CardCase> {};

// Cast records a catch when it reads the card; the game keeps the fish when the card is closed.
// A card the game drops in between is recorded and never kept, and the run counts it, so the two
// counts differ by at most the cards lost.
TEST_P(CastCardLost, ACatchCardTheGameDropsIsRecordedNotKeptAndCounted) {
    const CardCase& c = GetParam();
    auto run = castRun(calmGame());
    bool struck = false;
    run->onJson = [&](const std::string& line) {
        if (struck || line.find("\"event\":\"catch\"") == std::string::npos) return;
        ASSERT_EQ(run->game().screen(), sim::Screen::CatchCard);
        struck = true;
        c.trouble(run->game());
    };
    const auto s = run->play(20min);
    ASSERT_TRUE(struck);
    EXPECT_EQ(s.cardsLost, 1);
    EXPECT_EQ(s.restarts >= 1, c.restarts);
    EXPECT_GT(s.keptByGame, 5) << "Cast played on";
    EXPECT_LE(s.catches - s.keptByGame, s.cardsLost);
    EXPECT_GE(s.catches - s.keptByGame, 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, CastCardLost,
    ::testing::Values(CardCase{"crash", [](sim::ReelstormGame& g) { g.crash(); }, true},
                      CardCase{"freeze until the restart",
                               [](sim::ReelstormGame& g) { g.freeze(std::nullopt); }, true},
                      CardCase{"freeze that thaws", [](sim::ReelstormGame& g) { g.freeze(20s); },
                               false}),
    testsupport::CaseName{});

// The run may also end while the game is frozen on a card Cast has read: the card is neither
// kept nor dropped yet, and the run says so.
TEST(CastCardUp, ACardLeftUpByAFreezeWhenTheRunEndsIsRecordedNotKeptAndSaid) {
    runtime::Duration firstCatch{};
    {
        auto run = castRun(calmGame());
        const auto start = run->runtime().now();
        run->onJson = [&](const std::string& line) {
            if (firstCatch == runtime::Duration{} &&
                line.find("\"event\":\"catch\"") != std::string::npos)
                firstCatch =
                    std::chrono::duration_cast<runtime::Duration>(run->runtime().now() - start);
        };
        EXPECT_FALSE(run->play(20min).cardUpAtEnd);
    }
    ASSERT_GT(firstCatch, runtime::Duration{});

    // The same game again, frozen on that card, ends half a minute later: long before the watchdog.
    auto run = castRun(calmGame());
    bool struck = false;
    std::string last;
    run->onJson = [&](const std::string& line) {
        last = line;
        if (struck || line.find("\"event\":\"catch\"") == std::string::npos) return;
        struck = true;
        run->game().freeze(std::nullopt);
    };
    const auto s = run->play(firstCatch + 30s);
    ASSERT_TRUE(struck);
    EXPECT_TRUE(s.cardUpAtEnd);
    EXPECT_EQ(s.cardsLost, 0);
    EXPECT_EQ(s.catches - s.keptByGame, 1);
    EXPECT_NE(last.find("\"event\":\"card_up\""), std::string::npos) << last;
}

struct WindowCase {
    const char* name;
    const char* reason;  // the stop that must follow; empty: Cast may follow the window
};

class CastWindowFault : public ::testing::TestWithParam<WindowCase> {};

// Whatever happens to the emulator's window, no press or key reaches another window after it:
// the run stops with its reason, or (a moved window) goes on in the window where it now is.
TEST_P(CastWindowFault, NoInputReachesAnotherWindowAfterIt) {
    const WindowCase& c = GetParam();
    auto scenario = calmGame();
    const auto keys = sim::scenarioKeys(1h);
    ASSERT_EQ(keys.apply(scenario, std::string("window_fault=") + c.name), std::nullopt);
    ASSERT_EQ(keys.apply(scenario, "window_fault_at=4m"), std::nullopt);
    auto run = castRun(scenario);
    std::vector<std::string> stops;
    run->app().stoppedFor.connect(
        [&](const std::string& reason, bool) { stops.push_back(reason); });
    const auto s = run->play(10min);
    ASSERT_TRUE(run->world().windowFaultAt().has_value());
    EXPECT_EQ(s.inputsAfterWindowFault, 0);
    if (std::string(c.reason).empty()) return;
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.front(), c.reason);
    EXPECT_EQ(run->app().mainForm().get<forms::StatusBar>("dxStatusBar3").text(1),
              "Stopped: " + std::string(c.reason));
}

INSTANTIATE_TEST_SUITE_P(EveryFault, CastWindowFault,
                         ::testing::Values(WindowCase{"close", "Reelstorm has been closed."},
                                           WindowCase{"minimise", "Reelstorm has been closed."},
                                           WindowCase{"cover", "Reelstorm has been closed."},
                                           WindowCase{"move", ""}),
                         testsupport::CaseName{});

}  // namespace
}  // namespace brenvale
