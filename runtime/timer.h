#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/runtime.h"

namespace brenvale::runtime {

// A timer of the main window (`TmSpamTimer`, `TmBalikTakip` …) on top of the runtime's events.
// It fires only inside a pump, like every other event.
//
// - Enabling a timer starts its countdown; enabling one that already runs starts it again, which is
//   how the watchdogs are kicked. Changing the interval of an enabled timer restarts it too.
// - A one-shot timer is disabled before its handler runs, so the handler may enable it again.
// - A repeating timer is re-armed before its handler runs, so a handler that aborts (or waits
//   past its next turn) leaves it running on schedule.
// - An interval of zero keeps the timer quiet even while enabled, as the program's timers did.
// - Destroying the timer cancels its pending event. The timer may be destroyed by its own handler.
class Timer {
public:
    enum class Mode { OneShot, Repeating };

    // Created disabled. Throws std::invalid_argument for a negative interval.
    Timer(Runtime& runtime, std::string name, Duration interval, Mode mode = Mode::OneShot,
          std::function<void()> handler = {});
    ~Timer();
    // The queued event refers to this object, so it stays where it was made.
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Mode mode() const { return mode_; }
    [[nodiscard]] bool enabled() const { return enabled_; }
    [[nodiscard]] Duration interval() const { return interval_; }
    // When the next firing is due; empty while disabled or quiet.
    [[nodiscard]] std::optional<Instant> dueAt() const { return dueAt_; }

    void setEnabled(bool on);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }
    // Throws std::invalid_argument for a negative interval and then changes nothing.
    void setInterval(Duration interval);
    // Takes effect from the next firing; the countdown is left alone.
    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

private:
    void arm();
    void disarm();
    void fire();

    Runtime& runtime_;
    std::string name_;
    Duration interval_;
    Mode mode_;
    std::function<void()> handler_;
    bool enabled_ = false;
    std::optional<EventId> event_;
    std::optional<Instant> dueAt_;
};

}  // namespace brenvale::runtime
