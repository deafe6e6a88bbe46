#include "runtime/real_time_runtime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace brenvale::runtime {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(RealTimeRuntime, PostFromAnotherThreadWakesALongWaitPromptly) {
    RealTimeRuntime rt;
    std::thread::id ranOn;
    const auto start = Clock::now();
    // Stands in for the hot-key listener; the short delay makes sure the wait is already asleep.
    std::thread poster([&] {
        std::this_thread::sleep_for(20ms);
        rt.post([&] { ranOn = std::this_thread::get_id(); });
    });
    const bool due = rt.waitForEvents(10s);
    poster.join();
    EXPECT_TRUE(due);
    EXPECT_LT(Clock::now() - start, 500ms);
    rt.runPending();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(RealTimeRuntime, WaitSleepsUntilTheNextEventOrTheLimit) {
    RealTimeRuntime rt;
    int ran = 0;
    // Taken before the event is scheduled: the event is due 30 ms after the scheduling, which may
    // come a little before 30 ms after a later reading of the clock.
    const auto start = Clock::now();
    rt.scheduleAfter(30ms, [&] { ++ran; });
    EXPECT_FALSE(rt.waitForEvents(10ms));
    EXPECT_TRUE(rt.waitForEvents(10s));
    EXPECT_GE(Clock::now() - start, 30ms);
    EXPECT_LT(Clock::now() - start, 500ms);
    rt.runPending();
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace brenvale::runtime
