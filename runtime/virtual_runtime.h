#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "runtime/runtime.h"

namespace brenvale::runtime {

// A discrete-event scheduler: time stands still while code runs and jumps straight to the next
// event when something waits, so hours of play take milliseconds and every run is repeatable.
// Single-threaded; not for use from other threads.
class VirtualRuntime final : public Runtime {
public:
    VirtualRuntime() = default;
    VirtualRuntime(const VirtualRuntime&) = delete;
    VirtualRuntime& operator=(const VirtualRuntime&) = delete;

    [[nodiscard]] Instant now() const override { return now_; }
    EventId schedule(Instant when, std::function<void()> action) override;
    void cancel(EventId id) override;
    // An event due exactly at now + limit counts as due within the limit.
    bool waitForEvents(Duration limit) override;
    void runPending() override;

    // Let `d` of virtual time pass, running every event that falls due on the way.
    void advance(Duration d) { pumpFor(d); }
    // Run events until none is queued or `limit` has passed; true when the queue ran empty.
    // Repeating timers never let it run empty, so the limit is what bounds them.
    bool runUntilIdle(Duration limit);

    [[nodiscard]] std::size_t pendingCount() const { return queue_.size(); }
    [[nodiscard]] std::optional<Instant> nextEventAt() const;

private:
    // Ordered by due time, then by id, which grows with every schedule: FIFO among equal times.
    using Key = std::pair<Instant, EventId>;

    Instant now_{};
    EventId nextId_ = 1;
    std::map<Key, std::function<void()>> queue_;
    std::unordered_map<EventId, Instant> dueById_;
};

}  // namespace brenvale::runtime
