#include "runtime/timer.h"

#include <stdexcept>
#include <utility>

namespace brenvale::runtime {

namespace {

Duration checkedInterval(const std::string& name, Duration interval) {
    if (interval < Duration::zero()) {
        throw std::invalid_argument("timer " + name + ": negative interval of " +
                                    std::to_string(interval.count()) + " ms");
    }
    return interval;
}

}  // namespace

Timer::Timer(Runtime& runtime, std::string name, Duration interval, Mode mode,
             std::function<void()> handler)
    : runtime_(runtime),
      name_(std::move(name)),
      interval_(checkedInterval(name_, interval)),
      mode_(mode),
      handler_(std::move(handler)) {}

Timer::~Timer() {
    disarm();
}

void Timer::setEnabled(bool on) {
    disarm();
    enabled_ = on;
    if (on) arm();
}

void Timer::setInterval(Duration interval) {
    interval_ = checkedInterval(name_, interval);
    if (enabled_) {
        disarm();
        arm();
    }
}

void Timer::arm() {
    if (interval_ == Duration::zero()) return;
    const Instant due = runtime_.now() + interval_;
    event_ = runtime_.schedule(due, [this] { fire(); });
    dueAt_ = due;
}

void Timer::disarm() {
    if (event_) runtime_.cancel(*event_);
    event_.reset();
    dueAt_.reset();
}

void Timer::fire() {
    // Our event has just been taken off the queue.
    event_.reset();
    dueAt_.reset();
    if (mode_ == Mode::OneShot) {
        enabled_ = false;
    } else {
        arm();
    }
    // Run a copy: the handler may replace itself or destroy this timer, and must not pull the
    // function it is running out from under itself. Nothing touches `this` afterwards.
    const auto handler = handler_;
    if (handler) handler();
}

}  // namespace brenvale::runtime
