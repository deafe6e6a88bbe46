#include "runtime/waits.h"

#include <utility>

#include "runtime/silent_abort.h"

namespace brenvale::runtime {

Waits::Waits(Runtime& runtime, const bool& Durdur, std::function<void()> onStop)
    : runtime_(runtime), Durdur_(Durdur), onStop_(std::move(onStop)) {}

void Waits::wait(Duration total) {
    const Instant T0 = runtime_.now();
    Duration elapsed{0};
    for (;;) {
        // Checked before every sleep, so a wait entered with the flag down aborts at once, and a
        // stop pressed while waiting takes effect right after the events that cleared it ran.
        if (!Durdur_) {
            if (onStop_) onStop_();
            throw SilentAbort{};
        }
        if (!runtime_.waitForEvents(total - elapsed)) return;
        runtime_.runPending();
        elapsed = std::chrono::duration_cast<Duration>(runtime_.now() - T0);
        if (elapsed >= total) return;
    }
}

}  // namespace brenvale::runtime
