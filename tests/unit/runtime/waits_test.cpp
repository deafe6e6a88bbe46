#include "runtime/waits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "runtime/silent_abort.h"
#include "runtime/timer.h"
#include "runtime/virtual_runtime.h"

namespace brenvale::runtime {
namespace {

using namespace std::chrono_literals;

// The step count is a byte; an int would let Bekle10(300) wait three seconds unnoticed.
static_assert(std::is_same_v<decltype(&Waits::Bekle1), void (Waits::*)(std::uint8_t)>);
static_assert(std::is_same_v<decltype(&Waits::Bekle250), void (Waits::*)(std::uint8_t)>);
// The abort must slip past every generic error handler.
static_assert(!std::is_base_of_v<std::exception, SilentAbort>);

struct WaitsFixture : ::testing::Test {
    VirtualRuntime rt;
    bool Durdur = true;
    int stops = 0;
    Waits waits{rt, Durdur, [this] { ++stops; }};

    [[nodiscard]] long nowMs() const { return rt.now().time_since_epoch().count(); }
};

TEST_F(WaitsFixture, EachWaitLastsStepsTimesItsUnit) {
    using Wait = void (Waits::*)(std::uint8_t);
    struct Case {
        const char* name;
        Wait wait;
        std::uint8_t Saniye;
        long ms;
    };
    const Case cases[] = {
        {"Bekle250(8)", &Waits::Bekle250, 8, 2000},
        {"Bekle10(3)", &Waits::Bekle10, 3, 30},
        {"Bekle10(0)", &Waits::Bekle10, 0, 0},
        {"Bekle1(255)", &Waits::Bekle1, 255, 255},
        {"Bekle10(255)", &Waits::Bekle10, 255, 2550},
        {"Bekle100(255)", &Waits::Bekle100, 255, 25500},
        {"Bekle250(255)", &Waits::Bekle250, 255, 63750},
        {"a forced 300 wraps to 44", &Waits::Bekle10, static_cast<std::uint8_t>(300), 440},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const long start = nowMs();
        (waits.*c.wait)(c.Saniye);
        EXPECT_EQ(nowMs() - start, c.ms);
    }
    EXPECT_EQ(stops, 0);
}

TEST_F(WaitsFixture, StopDuringALongWaitAbortsWhenTheStopRuns) {
    rt.schedule(Instant{3700ms}, [this] { Durdur = false; });
    EXPECT_THROW(waits.Bekle250(40), SilentAbort);
    EXPECT_EQ(nowMs(), 3700);
    EXPECT_EQ(stops, 1);
}

TEST_F(WaitsFixture, ZeroStepsReturnsOrAbortsAtOnce) {
    waits.Bekle10(0);
    EXPECT_EQ(nowMs(), 0);
    EXPECT_EQ(stops, 0);

    Durdur = false;
    EXPECT_THROW(waits.Bekle10(0), SilentAbort);
    EXPECT_EQ(nowMs(), 0);
    EXPECT_EQ(stops, 1);
}

TEST_F(WaitsFixture, TimersRunInsideAWait) {
    std::vector<long> fired;
    Timer timer(rt, "TmChatButtonYak", 100ms, Timer::Mode::Repeating,
                [&] { fired.push_back(nowMs()); });
    timer.start();
    waits.Bekle100(5);
    EXPECT_EQ(fired, (std::vector<long>{100, 200, 300, 400, 500}));
    EXPECT_EQ(nowMs(), 500);
}

TEST_F(WaitsFixture, NestedWaitInATimerHandlerRunsToItsEnd) {
    // The handler's own wait outlasts the outer one; the outer returns as soon as it regains
    // control.
    Timer timer(rt, "TmRestart", 500ms, Timer::Mode::OneShot, [&] { waits.Bekle100(20); });
    timer.start();
    waits.Bekle100(10);
    EXPECT_EQ(nowMs(), 2500);
    EXPECT_EQ(stops, 0);
}

TEST_F(WaitsFixture, StopInsideANestedWaitUnwindsBoth) {
    int handlerFinished = 0;
    Timer timer(rt, "TmRestart", 500ms, Timer::Mode::OneShot, [&] {
        waits.Bekle100(20);
        ++handlerFinished;
    });
    timer.start();
    rt.schedule(Instant{1200ms}, [this] { Durdur = false; });
    EXPECT_THROW(waits.Bekle100(10), SilentAbort);
    EXPECT_EQ(nowMs(), 1200);
    EXPECT_EQ(handlerFinished, 0);
    EXPECT_EQ(stops, 1);
}

TEST_F(WaitsFixture, FlagClearedByTheLastEventIsSeenByTheNextWait) {
    // The event due at the very end runs, the wait is over, and the following wait aborts at once.
    rt.schedule(Instant{1000ms}, [this] { Durdur = false; });
    waits.Bekle100(10);
    EXPECT_EQ(stops, 0);
    EXPECT_THROW(waits.Bekle1(1), SilentAbort);
    EXPECT_EQ(nowMs(), 1000);
    EXPECT_EQ(stops, 1);
}

TEST_F(WaitsFixture, PumpWithoutAbortIgnoresTheFlag) {
    Durdur = false;
    int ran = 0;
    rt.schedule(Instant{1500ms}, [&] { ++ran; });
    waits.pumpWithoutAbort(2s);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(nowMs(), 2000);
    EXPECT_EQ(stops, 0);
}

}  // namespace
}  // namespace brenvale::runtime
