#include "runtime/off_thread.h"

#include <future>

namespace brenvale::runtime {

namespace {
using namespace std::chrono_literals;
// How long one pump waits before looking at the job again; the job's end also wakes it.
constexpr Duration kPumpStep = 20ms;
}  // namespace

void runOffThread(Runtime& runtime, const std::function<void()>& job) {
    auto done = std::async(std::launch::async, [&runtime, &job] {
        struct Wake {
            Runtime& r;
            ~Wake() {
                r.post([] {});
            }  // ends the pump's sleep as soon as the job is over
        } wake{runtime};
        job();
    });
    while (done.wait_for(0s) != std::future_status::ready) {
        if (runtime.waitForEvents(kPumpStep)) runtime.runPending();
    }
    done.get();
}

}  // namespace brenvale::runtime
