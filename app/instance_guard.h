#pragma once

#include <memory>
#include <optional>

#include "forms/dialogs.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

namespace brenvale::app {

inline constexpr const char* kInstanceName = "Vidu Reelstorm";

// How long a copy started by the administrator relaunch waits for the old copy to let go.
inline constexpr runtime::Duration kRelaunchGuardWait{5000};
inline constexpr runtime::Duration kRelaunchGuardPoll{250};

// The single-instance guard, run before anything else. Returns the lock to hold for the whole
// run, or nothing when this copy must end at once (another copy runs, or the system refused the
// lock); the user has then been told why.
//
// A copy started by the administrator relaunch ("/restart") gives the old copy a few seconds to
// close before it gives up, since both briefly run side by side.
[[nodiscard]] std::optional<std::unique_ptr<platform::InstanceLock>> acquireInstanceGuard(
    platform::SingleInstance& guard, forms::Dialogs& dialogs, runtime::Runtime& runtime,
    bool relaunched);

}  // namespace brenvale::app
