#include "runtime/real_time_runtime.h"

#include <algorithm>

namespace brenvale::runtime {

RealTimeRuntime::RealTimeRuntime() : start_(std::chrono::steady_clock::now()) {}

Instant RealTimeRuntime::now() const {
    return Instant{std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start_)};
}

EventId RealTimeRuntime::schedule(Instant when, std::function<void()> action) {
    EventId id = 0;
    {
        const std::lock_guard lock(mutex_);
        id = nextId_++;
        queue_.emplace(Key{when, id}, std::move(action));
        dueById_.emplace(id, when);
    }
    wake_.notify_all();
    return id;
}

void RealTimeRuntime::cancel(EventId id) {
    const std::lock_guard lock(mutex_);
    const auto found = dueById_.find(id);
    if (found == dueById_.end()) return;
    queue_.erase(Key{found->second, id});
    dueById_.erase(found);
}

bool RealTimeRuntime::waitForEvents(Duration limit) {
    const SteadyTime deadline =
        std::chrono::steady_clock::now() + std::max(limit, Duration::zero());
    std::unique_lock lock(mutex_);
    for (;;) {
        const SteadyTime current = std::chrono::steady_clock::now();
        if (!queue_.empty() && toSteady(queue_.begin()->first.first) <= current) return true;
        if (current >= deadline) return false;
        // Sleep until the earliest of the deadline and the first event; a schedule from any
        // thread notifies, and the loop then looks at the queue again.
        SteadyTime until = deadline;
        if (!queue_.empty()) until = std::min(until, toSteady(queue_.begin()->first.first));
        wake_.wait_until(lock, until);
    }
}

void RealTimeRuntime::runPending() {
    for (;;) {
        std::function<void()> action;
        {
            const std::lock_guard lock(mutex_);
            if (queue_.empty() ||
                toSteady(queue_.begin()->first.first) > std::chrono::steady_clock::now()) {
                return;
            }
            auto node = queue_.extract(queue_.begin());
            dueById_.erase(node.key().second);
            action = std::move(node.mapped());
        }
        // Run without the lock: the action may schedule, wait or throw the silent abort.
        if (action) action();
    }
}

}  // namespace brenvale::runtime
