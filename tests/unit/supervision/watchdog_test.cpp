#include "supervision/watchdog.h"

#include <gtest/gtest.h>

#include "runtime/virtual_runtime.h"

namespace brenvale::supervision {
namespace {

using namespace std::chrono_literals;
using Mode = runtime::Timer::Mode;

struct WatchdogTest : ::testing::Test {
    runtime::VirtualRuntime rt;
    runtime::Timer common{rt, "TmBalikTakip", 120000ms};
    runtime::Timer cupDrop{rt, "TmBalikTakipCupDrop", 180000ms};
    runtime::Timer restart{rt, "TmRestart", 3000ms};
    runtime::Timer counter{rt, "TmManuelRestartSay", 1000ms, Mode::Repeating};
    forms::CheckBox restartActive{"cxCheckBox6"};
    forms::ComboBox schedule{
        "cxComboBox31",
        {"Never", "Every 30 minutes", "Every 1 hours", "Every 2 hours", "Every 3 hours",
         "Every 4 hours", "Every 5 hours", "Every 6 hours", "Every 7 hours", "Every 8 hours"},
        0};
    forms::MaskEdit seconds{"cxMaskEdit47"};
    forms::Button stop{"cxButton3"};
    forms::ComboBox duelMode{"cxComboBox1", {"Home screen duel", "Task -1-"}, 0};
    int stops = 0;
    Watchdog dog{
        {common, cupDrop, restart, counter, restartActive, schedule, seconds, stop, &duelMode}};

    void SetUp() override {
        seconds.setText("0");
        stop.clicked.connect([this] { ++stops; });
    }
};

TEST_F(WatchdogTest, FiresAfter120SecondsWithoutAKick) {
    restartActive.setChecked(true);
    dog.KickWatchdog("");
    rt.advance(119s);
    dog.KickWatchdog("");
    rt.advance(119s);
    EXPECT_EQ(stops, 0);
    rt.advance(1s);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(restart.enabled());
    EXPECT_FALSE(common.enabled());
}

TEST_F(WatchdogTest, WithRestartInactiveAFiringOnlyDisablesItself) {
    dog.KickWatchdog("");
    rt.advance(5min);
    EXPECT_EQ(stops, 0);
    EXPECT_FALSE(restart.enabled());
    EXPECT_FALSE(common.enabled());
}

TEST_F(WatchdogTest, CupDropHasItsOwnLongerWatchdog) {
    restartActive.setChecked(true);
    dog.KickWatchdog("");
    dog.KickWatchdog("CupDrop");
    EXPECT_FALSE(common.enabled());
    rt.advance(179s);
    EXPECT_EQ(stops, 0);
    rt.advance(1s);
    EXPECT_EQ(stops, 1);
}

TEST_F(WatchdogTest, ADuelTaskTurnsBothWatchdogsOffAtEveryKick) {
    duelMode.setItemIndex(1);
    dog.KickWatchdog("");
    dog.KickWatchdog("CupDrop");
    EXPECT_FALSE(common.enabled());
    EXPECT_FALSE(cupDrop.enabled());
}

TEST_F(WatchdogTest, ScheduledRestartWaitsForTheIntervalToBePassed) {
    struct Case {
        int item;
        long long counted;
        bool restarts;
    };
    const Case cases[] = {
        {1, 1800, false}, {1, 1801, true}, {0, 100000, false}, {9, 28800, false}, {9, 28801, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " " << c.counted);
        stops = 0;
        restart.stop();
        schedule.setItemIndex(c.item);
        seconds.setNumber(c.counted);
        dog.ScheduledRestartCheck();
        EXPECT_EQ(stops, c.restarts ? 1 : 0);
        EXPECT_EQ(restart.enabled(), c.restarts);
        EXPECT_EQ(seconds.numberOr(-1), c.restarts ? 0 : c.counted);
    }
}

TEST_F(WatchdogTest, TheCounterCountsSecondsOnceAStartButtonArmsIt) {
    schedule.setItemIndex(1);
    seconds.setNumber(77);
    dog.armScheduledRestartCounter();
    EXPECT_EQ(seconds.text(), "0");
    rt.advance(1801s);
    EXPECT_EQ(seconds.numberOr(0), 1801);
    dog.ScheduledRestartCheck();
    EXPECT_EQ(stops, 1);

    schedule.setItemIndex(0);
    dog.armScheduledRestartCounter();
    EXPECT_FALSE(counter.enabled());
}

TEST(ScheduledRestartSeconds, ItemIndexGivesTheInterval) {
    EXPECT_EQ(scheduledRestartSeconds(0), std::nullopt);
    EXPECT_EQ(scheduledRestartSeconds(1), 1800);
    EXPECT_EQ(scheduledRestartSeconds(2), 3600);
    EXPECT_EQ(scheduledRestartSeconds(9), 28800);
    EXPECT_EQ(scheduledRestartSeconds(10), std::nullopt);
    EXPECT_EQ(scheduledRestartSeconds(-1), std::nullopt);
}

}  // namespace
}  // namespace brenvale::supervision
