#pragma once

#include <functional>
#include <string_view>

#include "runtime/timer.h"
#include "simulated_run/simulated_run.h"

namespace brenvale::simulated_run {

// Virtual milliseconds since the run's epoch, as the JSON lines carry them.
[[nodiscard]] long long msOf(runtime::Instant t);

// How one runner plays its process: every runner starts it, takes in the run's events every
// virtual second and at each stop, tells each stop as
//   {"t":ms,"event":"end","process":"NAME","restartArmed":true|false}
// and lets the stops that armed a timer (the restart recovery, a hand-over) play on inside the
// pump until `length` has passed or nothing is armed any more.
struct TimedPlay {
    std::string_view process;
    // Presses the start button (after opening the page it needs).
    std::function<void()> start;
    // The mode's own events, after the run's.
    std::function<void()> drain;
    // The timer that carries play on after a stop, or null when play is over. Unset: TmRestart
    // while it or a challenge hand-over is armed.
    std::function<runtime::Timer*()> next;
    // After the pump of a stop that did not end the time (a process the recovery does not resume
    // starts itself again here).
    std::function<void()> afterStop;
};

struct TimedPlayResult {
    runtime::Duration played{};
    bool timeUp = false;
    CastRunSummary before;  // the run's totals when play began
};

TimedPlayResult playTimed(SimulatedRun& run, runtime::Duration length, const TimedPlay& play);

}  // namespace brenvale::simulated_run
