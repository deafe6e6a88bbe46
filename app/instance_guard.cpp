#include "app/instance_guard.h"

namespace brenvale::app {

std::optional<std::unique_ptr<platform::InstanceLock>> acquireInstanceGuard(
    platform::SingleInstance& guard, forms::Dialogs& dialogs, runtime::Runtime& runtime,
    bool relaunched) {
    const auto giveUpAt = runtime.now() + (relaunched ? kRelaunchGuardWait : runtime::Duration{0});
    for (;;) {
        auto lock = guard.acquire(kInstanceName);
        if (!lock) {
            dialogs.message(lock.error().message, "Application error", forms::MessageIcon::Error);
            return std::nullopt;
        }
        if (lock.value()) return std::move(lock.value());
        if (runtime.now() >= giveUpAt) break;
        runtime.pumpFor(kRelaunchGuardPoll);
    }
    dialogs.message("The program is already running.", "Application error",
                    forms::MessageIcon::Information);
    return std::nullopt;
}

}  // namespace brenvale::app
