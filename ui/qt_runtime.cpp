#include "ui/qt_runtime.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <exception>

#include "runtime/silent_abort.h"

namespace brenvale::ui {

using runtime::Duration;
using runtime::EventId;
using runtime::Instant;

QtRuntime::QtRuntime(Clock clock) : virtualClock_(clock == Clock::Virtual) {
    clock_.start();
    dispatch_.setSingleShot(true);
    dispatch_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&dispatch_, &QTimer::timeout, [this] { onDispatch(); });
}

QtRuntime::~QtRuntime() = default;

Instant QtRuntime::now() const {
    if (virtualClock_) return Instant{Duration{virtualNow_.load()}};
    return Instant{Duration{clock_.elapsed()}};
}

void QtRuntime::jumpToNextEvent(Instant limit) {
    Instant to = limit;
    {
        std::lock_guard lock(mutex_);
        if (!queue_.empty()) to = std::min(to, queue_.begin()->first.first);
    }
    if (to != Instant::max() && to > now()) virtualNow_.store(to.time_since_epoch().count());
}

EventId QtRuntime::schedule(Instant when, std::function<void()> action) {
    EventId id = 0;
    {
        std::lock_guard lock(mutex_);
        id = nextId_++;
        queue_.emplace(Key{when, id}, std::move(action));
        dueById_.emplace(id, when);
    }
    wakeFromAnyThread();
    return id;
}

void QtRuntime::cancel(EventId id) {
    std::lock_guard lock(mutex_);
    const auto it = dueById_.find(id);
    if (it == dueById_.end()) return;
    queue_.erase(Key{it->second, id});
    dueById_.erase(it);
}

bool QtRuntime::dueNow() const {
    std::lock_guard lock(mutex_);
    return !queue_.empty() && queue_.begin()->first.first <= now();
}

void QtRuntime::wakeFromAnyThread() {
    auto* app = QCoreApplication::instance();
    if (app != nullptr && QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(
            app, [this] { rearm(); }, Qt::QueuedConnection);
        return;
    }
    rearm();
}

void QtRuntime::rearm() {
    std::optional<Instant> next;
    {
        std::lock_guard lock(mutex_);
        if (!queue_.empty()) next = queue_.begin()->first.first;
    }
    if (!next) {
        dispatch_.stop();
        return;
    }
    // A virtual clock: a wait moves it itself; at the top level the next event is due at once.
    if (virtualClock_ && !loops_.empty() && loops_.back() != nullptr) {
        dispatch_.stop();
        return;
    }
    const auto wait =
        virtualClock_ ? Duration::rep{0} : std::max<Duration::rep>(0, (*next - now()).count());
    dispatch_.start(static_cast<int>(std::min<Duration::rep>(wait, 24L * 3600 * 1000)));
}

void QtRuntime::onDispatch() {
    if (!loops_.empty() && loops_.back() != nullptr) {
        // A wait is listening: let it run the events and look at its run flag.
        if (dueNow()) loops_.back()->quit();
        rearm();
        return;
    }
    if (virtualClock_ && !dueNow()) jumpToNextEvent(Instant::max());
    runGuarded();
    rearm();
}

void QtRuntime::runGuarded() {
    try {
        runPending();
    } catch (const runtime::SilentAbort&) {
        // A stopped process unwound past its handler; nothing to say.
    } catch (const std::exception& e) {
        if (onError_) onError_(e.what());
    }
}

bool QtRuntime::waitForEvents(Duration limit) {
    if (dueNow()) return true;
    if (virtualClock_) {
        const Instant until = now() + std::max(limit, Duration{0});
        // Clicks, key presses and repaints get their turn, then time moves on.
        QEventLoop marker;
        loops_.push_back(&marker);
        QCoreApplication::processEvents();
        loops_.pop_back();
        rearm();
        if (!dueNow()) jumpToNextEvent(until);
        return dueNow();
    }
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(static_cast<int>(std::max<Duration::rep>(0, limit.count())));
    loops_.push_back(&loop);
    rearm();
    loop.exec();
    loops_.pop_back();
    return dueNow();
}

void QtRuntime::runPending() {
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard lock(mutex_);
            if (queue_.empty()) break;
            const auto it = queue_.begin();
            if (it->first.first > now()) break;
            action = std::move(it->second);
            dueById_.erase(it->first.second);
            queue_.erase(it);
        }
        action();
    }
    rearm();
}

void QtRuntime::enterModal() {
    loops_.push_back(nullptr);
    rearm();
}

void QtRuntime::leaveModal() {
    if (!loops_.empty() && loops_.back() == nullptr) loops_.pop_back();
    rearm();
}

}  // namespace brenvale::ui
