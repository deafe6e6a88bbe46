#include "runtime/virtual_runtime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace brenvale::runtime {
namespace {

using namespace std::chrono_literals;

Instant at(Duration d) {
    return Instant{d};
}

TEST(VirtualRuntime, StartsAtZeroAndRunsEventsInTimeThenScheduleOrder) {
    VirtualRuntime rt;
    EXPECT_EQ(rt.now(), at(0ms));
    std::vector<std::string> log;
    rt.schedule(at(20ms),
                [&] { log.push_back("b@" + std::to_string(rt.now().time_since_epoch().count())); });
    rt.schedule(at(10ms),
                [&] { log.push_back("a@" + std::to_string(rt.now().time_since_epoch().count())); });
    rt.schedule(at(20ms), [&] {
        log.push_back("c@" + std::to_string(rt.now().time_since_epoch().count()));
        // Scheduled for the current instant by a running event: still runs in this pump.
        rt.post([&] { log.push_back("d"); });
    });
    rt.advance(100ms);
    EXPECT_EQ(log, (std::vector<std::string>{"a@10", "b@20", "c@20", "d"}));
    EXPECT_EQ(rt.now(), at(100ms));
}

TEST(VirtualRuntime, WaitForEventsJumpsToTheEventOrToTheLimit) {
    struct Case {
        const char* name;
        std::optional<Duration> event;  // due time of the only queued event
        Duration limit;
        bool due;
        Duration after;
    };
    const Case cases[] = {
        {"event inside the limit", 50ms, 100ms, true, 50ms},
        {"event exactly at the limit", 100ms, 100ms, true, 100ms},
        {"event after the limit", 150ms, 100ms, false, 100ms},
        {"no event", std::nullopt, 100ms, false, 100ms},
        {"zero limit, nothing due", 1ms, 0ms, false, 0ms},
        {"negative limit counts as zero", std::nullopt, -5ms, false, 0ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualRuntime rt;
        if (c.event) rt.schedule(at(*c.event), [] {});
        EXPECT_EQ(rt.waitForEvents(c.limit), c.due);
        EXPECT_EQ(rt.now(), at(c.after));
    }
}

TEST(VirtualRuntime, PastEventsRunNowAndCancelledOnesNever) {
    VirtualRuntime rt;
    rt.advance(500ms);
    int ran = 0;
    rt.schedule(at(100ms), [&] { ran += 1; });
    const EventId dropped = rt.scheduleAfter(10ms, [&] { ran += 100; });
    rt.cancel(dropped);
    rt.cancel(dropped);  // twice, and unknown ids, are harmless
    rt.cancel(9999);
    EXPECT_EQ(rt.pendingCount(), 1u);
    EXPECT_TRUE(rt.waitForEvents(0ms));
    rt.runPending();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(rt.now(), at(500ms));
    EXPECT_FALSE(rt.nextEventAt());
}

TEST(VirtualRuntime, ThrowingEventLeavesTheRestQueued) {
    VirtualRuntime rt;
    int later = 0;
    rt.post([] { throw 42; });
    rt.post([&] { ++later; });
    EXPECT_THROW(rt.runPending(), int);
    EXPECT_EQ(rt.pendingCount(), 1u);
    rt.runPending();
    EXPECT_EQ(later, 1);
}

TEST(VirtualRuntime, RunUntilIdleStopsWhenEmptyOrAtTheLimit) {
    VirtualRuntime rt;
    int count = 0;
    rt.schedule(at(30ms), [&] { rt.scheduleAfter(40ms, [&] { ++count; }); });
    EXPECT_TRUE(rt.runUntilIdle(1h));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(rt.now(), at(70ms));

    rt.scheduleAfter(2h, [&] { ++count; });
    EXPECT_FALSE(rt.runUntilIdle(1h));
    EXPECT_EQ(rt.now(), at(70ms) + 1h);
    EXPECT_EQ(rt.nextEventAt(), at(70ms) + 2h);
}

}  // namespace
}  // namespace brenvale::runtime
