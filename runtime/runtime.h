#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace brenvale::runtime {

using Duration = std::chrono::milliseconds;

// The runtime's own clock: milliseconds since the runtime started. Virtual in tests and in the
// simulator, real in the program.
struct RuntimeClock {
    using duration = std::chrono::milliseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<RuntimeClock, duration>;
    static constexpr bool is_steady = true;
};
using Instant = RuntimeClock::time_point;

using EventId = std::uint64_t;

// The one door to time. Everything runs on one thread: events (timers, hot keys, button clicks,
// the simulated game's moves) run only inside a pump, which is what every wait does.
class Runtime {
public:
    virtual ~Runtime() = default;

    [[nodiscard]] virtual Instant now() const = 0;

    // Queue `action` to run at `when` (at once if that is past). Events due at the same instant run
    // in the order they were scheduled. The action runs inside a later pump, never inside this
    // call.
    virtual EventId schedule(Instant when, std::function<void()> action) = 0;
    // Forget a queued event; unknown or finished ids are ignored.
    virtual void cancel(EventId id) = 0;

    // Sleep until an event is due or `limit` has passed, whichever is first (virtual time jumps).
    // True when an event is due. Never busy-loops.
    virtual bool waitForEvents(Duration limit) = 0;
    // Run every event that is due now.
    virtual void runPending() = 0;

    EventId post(std::function<void()> action) { return schedule(now(), std::move(action)); }
    EventId scheduleAfter(Duration delay, std::function<void()> action) {
        return schedule(now() + delay, std::move(action));
    }

    // Pump events for `d`: the non-aborting wait.
    void pumpFor(Duration d) {
        const Instant end = now() + d;
        while (now() < end) {
            if (waitForEvents(std::chrono::duration_cast<Duration>(end - now()))) runPending();
        }
    }
};

}  // namespace brenvale::runtime
