#include "runtime/timer.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

#include "runtime/silent_abort.h"
#include "runtime/virtual_runtime.h"

namespace brenvale::runtime {
namespace {

using namespace std::chrono_literals;
using Mode = Timer::Mode;

struct Enable {
    bool on;
};
struct SetInterval {
    Duration interval;
};
using Step = std::variant<Enable, SetInterval>;

struct Scripted {
    Duration at;
    Step step;
};

struct TimerCase {
    const char* name;
    Mode mode;
    Duration interval;
    std::vector<Scripted> script;
    Duration horizon;
    std::vector<long> fired;
};

TEST(Timer, FiresAsScripted) {
    const TimerCase cases[] = {
        {"one-shot fires once", Mode::OneShot, 1000ms, {{0ms, Enable{true}}}, 5000ms, {1000}},
        {"repeating fires at each interval",
         Mode::Repeating,
         1000ms,
         {{0ms, Enable{true}}},
         3500ms,
         {1000, 2000, 3000}},
        {"disabled timer never fires", Mode::Repeating, 1000ms, {}, 5000ms, {}},
        {"enabling a running timer restarts its countdown",
         Mode::OneShot,
         1000ms,
         {{0ms, Enable{true}}, {600ms, Enable{true}}},
         5000ms,
         {1600}},
        {"kicked repeatedly, it never fires",
         Mode::OneShot,
         1000ms,
         {{0ms, Enable{true}},
          {900ms, Enable{true}},
          {1800ms, Enable{true}},
          {2700ms, Enable{false}}},
         5000ms,
         {}},
        {"disabling cancels",
         Mode::Repeating,
         1000ms,
         {{0ms, Enable{true}}, {2500ms, Enable{false}}},
         5000ms,
         {1000, 2000}},
        {"interval change while enabled restarts",
         Mode::Repeating,
         1000ms,
         {{0ms, Enable{true}}, {400ms, SetInterval{300ms}}},
         1400ms,
         {700, 1000, 1300}},
        {"interval change while disabled waits for the enable",
         Mode::OneShot,
         1000ms,
         {{100ms, SetInterval{200ms}}, {500ms, Enable{true}}},
         5000ms,
         {700}},
        {"zero interval stays quiet", Mode::Repeating, 0ms, {{0ms, Enable{true}}}, 5000ms, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualRuntime rt;
        std::vector<long> fired;
        Timer timer(rt, "TmTest", c.interval, c.mode,
                    [&] { fired.push_back(rt.now().time_since_epoch().count()); });
        for (const auto& s : c.script) {
            rt.advance(s.at - rt.now().time_since_epoch());
            std::visit(
                [&](const auto& step) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(step)>, Enable>) {
                        timer.setEnabled(step.on);
                    } else {
                        timer.setInterval(step.interval);
                    }
                },
                s.step);
        }
        rt.advance(c.horizon - rt.now().time_since_epoch());
        EXPECT_EQ(fired, c.fired);
    }
}

TEST(Timer, OneShotIsDisabledWhileItsHandlerRunsAndMayReenableItself) {
    VirtualRuntime rt;
    std::vector<long> fired;
    std::optional<Timer> timer;
    timer.emplace(rt, "TmRestart", 3000ms, Mode::OneShot, [&] {
        EXPECT_FALSE(timer->enabled());
        fired.push_back(rt.now().time_since_epoch().count());
        if (fired.size() < 2) timer->start();
    });
    timer->start();
    rt.advance(20s);
    EXPECT_EQ(fired, (std::vector<long>{3000, 6000}));
    EXPECT_FALSE(timer->enabled());
}

TEST(Timer, AbortingHandlerLeavesTheTimerConsistent) {
    struct Case {
        Mode mode;
        bool enabledAfter;
        std::optional<Instant> nextDue;
    };
    for (const Case c :
         {Case{Mode::OneShot, false, std::nullopt}, Case{Mode::Repeating, true, Instant{2000ms}}}) {
        SCOPED_TRACE(c.mode == Mode::OneShot ? "one-shot" : "repeating");
        VirtualRuntime rt;
        Timer timer(rt, "TmFbRoundTimer", 1000ms, c.mode, [] { throw SilentAbort{}; });
        timer.start();
        EXPECT_THROW(rt.advance(1500ms), SilentAbort);
        EXPECT_EQ(timer.enabled(), c.enabledAfter);
        EXPECT_EQ(rt.pendingCount(), c.nextDue ? 1u : 0u);
        EXPECT_EQ(timer.dueAt(), c.nextDue);
        timer.start();  // and it can be started again as usual
        EXPECT_EQ(rt.pendingCount(), 1u);
    }
}

TEST(Timer, DestructionCancelsEvenFromItsOwnHandler) {
    VirtualRuntime rt;
    int fired = 0;
    {
        Timer timer(rt, "TmHintGizle", 5000ms, Mode::OneShot, [&] { ++fired; });
        timer.start();
        EXPECT_EQ(rt.pendingCount(), 1u);
    }
    EXPECT_EQ(rt.pendingCount(), 0u);

    std::optional<Timer> self;
    self.emplace(rt, "TmChatButtonYak", 500ms, Mode::Repeating, [&] {
        ++fired;
        self.reset();
    });
    self->start();
    rt.advance(5s);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(rt.pendingCount(), 0u);
}

TEST(Timer, NegativeIntervalIsRefusedAndChangesNothing) {
    VirtualRuntime rt;
    EXPECT_THROW(Timer(rt, "TmBad", -1ms), std::invalid_argument);
    Timer timer(rt, "TmSpamTimer", 2000ms);
    timer.start();
    EXPECT_THROW(timer.setInterval(-5ms), std::invalid_argument);
    EXPECT_EQ(timer.interval(), 2000ms);
    EXPECT_EQ(timer.dueAt(), Instant{2000ms});
}

}  // namespace
}  // namespace brenvale::runtime
