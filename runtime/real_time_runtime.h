#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "runtime/runtime.h"

namespace brenvale::runtime {

// The program's runtime without a GUI toolkit: steady-clock time, and a wait that sleeps on a
// condition variable until the next event is due, the limit passes, or another thread posts.
// Events still run only on the thread that pumps; `schedule`, `post`, `scheduleAfter` and
// `cancel` may be called from any thread (the hot-key listener posts from its own).
class RealTimeRuntime final : public Runtime {
public:
    RealTimeRuntime();
    RealTimeRuntime(const RealTimeRuntime&) = delete;
    RealTimeRuntime& operator=(const RealTimeRuntime&) = delete;

    [[nodiscard]] Instant now() const override;
    EventId schedule(Instant when, std::function<void()> action) override;
    void cancel(EventId id) override;
    bool waitForEvents(Duration limit) override;
    void runPending() override;

private:
    using SteadyTime = std::chrono::steady_clock::time_point;
    using Key = std::pair<Instant, EventId>;

    [[nodiscard]] SteadyTime toSteady(Instant t) const { return start_ + t.time_since_epoch(); }

    const SteadyTime start_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    EventId nextId_ = 1;
    std::map<Key, std::function<void()>> queue_;
    std::unordered_map<EventId, Instant> dueById_;
};

}  // namespace brenvale::runtime
