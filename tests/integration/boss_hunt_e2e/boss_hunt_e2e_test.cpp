// Brenvale's Boss Hunt against the simulated Reelstorm's Boss Hunt page, in virtual time, through
// the Engine exactly as the program wires it.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/page_control.h"
#include "app/windows.h"
#include "forms/controls.h"
#include "processes/boss_hunt/boss_hunt_process.h"
#include "simulated_run/boss_hunt_run.h"
#include "tests/support/simulated_run.h"

namespace brenvale {
namespace {

using namespace std::chrono_literals;
using simulated_run::BossHuntRunSummary;
using simulated_run::SimulatedRun;

// A calm game on the Boss Hunt page: no pop-ups, no freezes, every bite a strike.
sim::Scenario huntGame() {
    sim::Scenario s;
    s.seed = 5;
    s.startOnHuntScreen = true;
    s.hunt.swipeChance = 0.0;
    return s;
}

struct BossHuntE2e : e2e::SimulatedRunTest {
    // Calls `check` every 5 ms of virtual time until it says it is done.
    // A copyable step that schedules a copy of itself: no shared pointer to itself, so nothing is
    // left behind when the runtime drops it.
    struct Every5ms {
        SimulatedRun* run;
        std::function<bool()> check;
        void operator()() const {
            if (!check()) run->runtime().scheduleAfter(5ms, *this);
        }
    };
    void every5ms(std::function<bool()> check) {
        run->runtime().scheduleAfter(5ms, Every5ms{run.get(), std::move(check)});
    }
    [[nodiscard]] bool buttonDown() const {
        return run->world().platform().input->leftButtonPressed().valueOr(true);
    }
    BossHuntRunSummary play(runtime::Duration length) {
        return simulated_run::playBossHunt(*run, length);
    }
};

TEST_F(BossHuntE2e, EndlessHuntsGoOnUntilStoppedAndEachHuntIsToldOnce) {
    make(huntGame());
    const auto s = play(10min);
    EXPECT_EQ(s.endedBy, "time");
    EXPECT_GE(s.hunts, 10);
    EXPECT_GE(s.won, 1);
    EXPECT_LE(s.fights - 1, s.won + s.lost);  // the stop may cut the last fight short
    // Every hunt but the one the stop cut short ended in a told result.
    EXPECT_GE(jsonWith("\"event\":\"hunt\""), s.hunts - 1);
    EXPECT_EQ(jsonWith("\"event\":\"hunt\""), s.won + s.lost + s.missed);
    EXPECT_EQ(run->app().state().RestartHangiIslem, "boss_hunt");
    EXPECT_EQ(value("dxStatusBar3"), "READY");
}

// With N in the count box, N hunts press the hunt button and the next one stops before it.
TEST_F(BossHuntE2e, SpecifiedNumberHuntsThatOftenThenStopsAndGoesBackToEndless) {
    for (const int count : {3, 0}) {
        SCOPED_TRACE(count);
        json.clear();
        make(huntGame());
        set("cxComboBox34", "1");
        EXPECT_EQ(value("cxMaskEdit34"), "1");  // the handler's first count
        EXPECT_TRUE(run->app().mainForm().get("cxMaskEdit34").enabled());
        set("cxMaskEdit34", std::to_string(count));
        const auto s = play(1h);
        EXPECT_EQ(s.endedBy, "process");
        EXPECT_EQ(s.hunts, count);
        EXPECT_EQ(value("cxComboBox34"), "0");
        EXPECT_EQ(value("cxMaskEdit34"), "");
        EXPECT_FALSE(run->app().mainForm().get("cxMaskEdit34").enabled());
        EXPECT_EQ(s.stopReasons.count(std::string(processes::kHuntsDoneReason)), 1U);
    }
}

// The count box takes digits only; left empty, the start says so and hunts nothing (read as 0,
// the count would end the hunt at once as done).
TEST_F(BossHuntE2e, TheCountTakesDigitsOnlyAndAnEmptyCountRefusesTheStart) {
    make(huntGame());
    set("cxComboBox34", "1");
    for (const char* text : {"abc", "2a", "-3", " 4"})
        EXPECT_NE(run->setControl("cxMaskEdit34", text), std::nullopt) << text;
    EXPECT_EQ(value("cxMaskEdit34"), "1");
    set("cxMaskEdit34", "");
    const auto s = play(10min);
    EXPECT_EQ(s.endedBy, "process");
    EXPECT_EQ(s.hunts, 0);
    EXPECT_TRUE(s.stopReasons.empty());
    // One message, in the run's log as the user saw it.
    EXPECT_EQ(jsonWith("\"event\":\"message\""), 1);
    EXPECT_EQ(jsonWith(R"("text":"Boss Hunt cannot start: \"Number of casting starts\" on the )"
                       R"(Boss Hunt page needs a number.")"),
              1);
    EXPECT_EQ(value("dxStatusBar3"), "READY");
    EXPECT_EQ(value("cxComboBox34"), "1");  // the user's choice stays for them to fill in
}

TEST_F(BossHuntE2e, TheNoAttemptsNoticeIsClosedAndStopsTheHunt) {
    auto g = huntGame();
    g.hunt.attempts = 2;
    make(g);
    const auto s = play(1h);
    EXPECT_EQ(s.endedBy, "process");
    EXPECT_EQ(s.hunts, 2);
    EXPECT_EQ(s.noAttempts, 1);
    EXPECT_EQ(jsonWith("\"event\":\"no_attempts\",\"hunt\":2"), 1);
    EXPECT_EQ(s.stopReasons.count(std::string(processes::kNoAttemptsReason)), 1U);
    // The notice was closed: the page shows its hunt button again.
    run->runtime().pumpFor(1s);
    EXPECT_EQ(run->game().screen(), sim::Screen::Hunt);
    EXPECT_EQ(value("dxStatusBar3"), "READY");
}

// "Stop after the catching.(F10)" checked during a hunt takes effect when the hunt button is
// next ready: that hunt's fight is played, no further hunt begins.
TEST_F(BossHuntE2e, StopAfterTheCatchEndsAtTheNextHuntButton) {
    make(huntGame());
    auto& hunt = run->game().hunt();
    every5ms([&] {
        if (!hunt.inFight()) return false;
        set("cxCheckBox9", "1");
        return true;
    });
    const auto s = play(1h);
    EXPECT_EQ(s.endedBy, "process");
    EXPECT_EQ(s.hunts, 1);
    EXPECT_EQ(s.won + s.lost, 1);
    EXPECT_EQ(value("cxCheckBox9"), "0");
    EXPECT_EQ(value("dxStatusBar3"), "READY");
}

// The bar sweeps the track by itself; the pixel under its middle is dark from 12 to 25 percent.
TEST_F(BossHuntE2e, TheBarProbeReelHoldsExactlyWhileTheLitBarIsBetween12And25Percent) {
    auto g = huntGame();
    g.hunt.barSweepStep = 20ms;
    g.hunt.holdZonePercent = sim::IntRange{12, 25};
    g.hunt.fightWorkMs = {600000, 600000};
    g.hunt.strainLimit = 600s;
    g.hunt.fightTimeout = 600s;
    make(g);
    struct Step {
        double percent;
        bool held;
    };
    std::vector<Step> steps;
    run->game().hunt().onSweepStep = [&](double percent, bool held) {
        steps.push_back({percent, held});
    };
    every5ms([&] {
        if (steps.size() < 700) return false;             // one sweep out and half of it back
        run->app().onHotKey(run->app().state().HotKey3);  // F9
        return true;
    });
    (void)play(10min);
    ASSERT_GE(steps.size(), 700U);
    int inZone = 0;
    // The strike's own press is still down at the first steps.
    for (std::size_t i = 10; i < steps.size(); ++i) {
        const bool zone = steps[i].percent >= 12.0 && steps[i].percent <= 25.0;
        inZone += zone ? 1 : 0;
        EXPECT_EQ(steps[i].held, zone) << "at " << steps[i].percent << " %";
    }
    EXPECT_GT(inZone, 50);
}

TEST_F(BossHuntE2e, F9DuringAHuntFightReleasesTheButton) {
    auto g = huntGame();
    g.hunt.barSweepStep = 20ms;
    g.hunt.holdZonePercent = sim::IntRange{0, 100};  // the reel holds all the time
    g.hunt.fightTimeout = 600s;
    g.hunt.strainLimit = 600s;
    g.hunt.fightWorkMs = {600000, 600000};
    make(g);
    auto& hunt = run->game().hunt();
    bool stopped = false;
    every5ms([&] {
        if (!hunt.inFight() || !hunt.holding() || hunt.barPercent() < 20) return false;
        stopped = true;
        run->app().onHotKey(run->app().state().HotKey3);  // F9
        return true;
    });
    const auto s = play(10min);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(s.endedBy, "process");
    EXPECT_FALSE(hunt.holding());
    EXPECT_FALSE(buttonDown());
}

// The fight ends while the last pass holds the button: it is let go at once, not left down until
// the next click.
TEST_F(BossHuntE2e, TheButtonIsReleasedWhenTheFightEndsWhileHeld) {
    auto g = huntGame();
    g.hunt.barSweepStep = 20ms;
    g.hunt.holdZonePercent = sim::IntRange{0, 100};
    g.hunt.bossSpeed = {0, 0};
    g.hunt.fightWorkMs = {500, 500};
    make(g);
    auto& hunt = run->game().hunt();
    std::optional<bool> downAfterFight;
    bool fought = false;
    int sinceEnd = 0;
    every5ms([&] {
        if (hunt.inFight()) {
            fought = true;
            return false;
        }
        // A few passes of the reel later, long before the catch is confirmed.
        if (!fought || ++sinceEnd < 10) return false;
        downAfterFight = buttonDown();
        return true;
    });
    const auto s = play(3min);
    ASSERT_TRUE(downAfterFight.has_value());
    EXPECT_FALSE(*downAfterFight);
    EXPECT_GE(s.won, 1);
}

// Hunts that end without a fight (swipe bites, which the hunt does not play) leave the pointer
// where the user has it, not parked on the reel button.
TEST_F(BossHuntE2e, AHuntWithoutAFightLeavesThePointerWhereTheUserHasIt) {
    auto g = huntGame();
    g.hunt.swipeChance = 1.0;
    make(g);
    auto& desktop = run->world().desktop();
    const platform::Point user{1700, 1000};
    ASSERT_TRUE(desktop.setCursorPos(user).ok());
    const auto s = play(3min);
    EXPECT_GE(s.hunts, 2);
    EXPECT_EQ(s.fights, 0);
    EXPECT_EQ(desktop.cursorPos().valueOr(platform::Point{}), user);
}

TEST_F(BossHuntE2e, CastStartedOnTheHuntPageHandsOffToAnEndlessHunt) {
    auto g = huntGame();
    g.hunt.attempts = 2;
    make(g);
    set("cxComboBox34", "1");  // the hand-off puts it back on "Endless"
    run->app().startButton(app::StartButton::Cast).click();
    run->drain();
    EXPECT_EQ(run->game().hunt().huntsStarted(), 2);
    EXPECT_EQ(value("cxComboBox34"), "0");
    EXPECT_EQ(
        run->app().mainForm().get<app::PageControl>(app::main_controls::EventPages).activePage(),
        2);
    EXPECT_EQ(run->app().state().RestartHangiIslem, "boss_hunt");
    // The hunt stopped; Cast does not go on (nor say it runs).
    EXPECT_EQ(value("dxStatusBar3"), "READY");
    EXPECT_EQ(run->totals().casts, 0);
}

}  // namespace
}  // namespace brenvale
