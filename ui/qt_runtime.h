#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <atomic>

#include <functional>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/runtime.h"

class QEventLoop;

namespace brenvale::ui {

// The program's runtime on Qt's event loop. Its own events (timers, posted clicks, hot keys) are
// kept in one queue, so there is still one door to time:
// - at the top level (no process waiting) a single Qt timer runs them when they fall due;
// - a wait runs a nested Qt event loop, so the window stays alive, until the wait's time is up or
//   one of our events falls due; the wait itself then runs them and checks the run flag.
// `schedule`, `post` and `cancel` may be called from any thread (a hot-key listener does).
//
// With a virtual clock (for tests of the windows over the simulated game) time jumps to the next
// event instead of passing: a wait lets Qt handle what is pending, then moves the clock.
class QtRuntime final : public runtime::Runtime {
public:
    // Reports an error that escaped an event run at the top level (the default error box).
    using ErrorHandler = std::function<void(const std::string&)>;
    enum class Clock { Real, Virtual };

    explicit QtRuntime(Clock clock = Clock::Real);
    ~QtRuntime() override;
    QtRuntime(const QtRuntime&) = delete;
    QtRuntime& operator=(const QtRuntime&) = delete;

    void setErrorHandler(ErrorHandler h) { onError_ = std::move(h); }

    [[nodiscard]] runtime::Instant now() const override;
    runtime::EventId schedule(runtime::Instant when, std::function<void()> action) override;
    void cancel(runtime::EventId id) override;
    bool waitForEvents(runtime::Duration limit) override;
    void runPending() override;

    // A modal window runs its own event loop above any wait; while it shows, our events run
    // straight from that loop, as timers did behind a message box.
    void enterModal();
    void leaveModal();

private:
    using Key = std::pair<runtime::Instant, runtime::EventId>;

    [[nodiscard]] bool dueNow() const;
    void rearm();  // GUI thread only
    void wakeFromAnyThread();
    void onDispatch();  // the Qt timer fired
    void runGuarded();
    // Virtual clock: on to the first event due, but not beyond `limit`.
    void jumpToNextEvent(runtime::Instant limit);

    QElapsedTimer clock_;
    const bool virtualClock_;
    std::atomic<runtime::Duration::rep> virtualNow_{0};
    QTimer dispatch_;
    mutable std::mutex mutex_;
    runtime::EventId nextId_ = 1;
    std::map<Key, std::function<void()>> queue_;
    std::unordered_map<runtime::EventId, runtime::Instant> dueById_;
    // Innermost last: nested waits, or nullptr for a modal window above them.
    std::vector<QEventLoop*> loops_;
    ErrorHandler onError_;
};

}  // namespace brenvale::ui
