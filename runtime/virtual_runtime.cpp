#include "runtime/virtual_runtime.h"

#include <algorithm>

namespace brenvale::runtime {

EventId VirtualRuntime::schedule(Instant when, std::function<void()> action) {
    const Instant due = std::max(when, now_);
    const EventId id = nextId_++;
    queue_.emplace(Key{due, id}, std::move(action));
    dueById_.emplace(id, due);
    return id;
}

void VirtualRuntime::cancel(EventId id) {
    const auto found = dueById_.find(id);
    if (found == dueById_.end()) return;
    queue_.erase(Key{found->second, id});
    dueById_.erase(found);
}

bool VirtualRuntime::waitForEvents(Duration limit) {
    const Instant deadline = now_ + std::max(limit, Duration::zero());
    if (!queue_.empty() && queue_.begin()->first.first <= deadline) {
        now_ = std::max(now_, queue_.begin()->first.first);
        return true;
    }
    now_ = deadline;
    return false;
}

void VirtualRuntime::runPending() {
    // Take each event off the queue before running it: the action may schedule, cancel, wait
    // (which advances now_ and runs other events) or throw the silent abort.
    while (!queue_.empty() && queue_.begin()->first.first <= now_) {
        auto node = queue_.extract(queue_.begin());
        dueById_.erase(node.key().second);
        auto action = std::move(node.mapped());
        if (action) action();
    }
}

bool VirtualRuntime::runUntilIdle(Duration limit) {
    const Instant end = now_ + limit;
    while (!queue_.empty() && now_ < end) {
        if (waitForEvents(end - now_)) runPending();
    }
    // Events due exactly at the end still belong to this run.
    if (!queue_.empty() && queue_.begin()->first.first <= now_) runPending();
    return queue_.empty();
}

std::optional<Instant> VirtualRuntime::nextEventAt() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.begin()->first.first;
}

}  // namespace brenvale::runtime
