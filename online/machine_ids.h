#pragma once

#include "platform/platform.h"
#include "service/machine_id.h"

namespace brenvale::features {

// The machine identifiers, computed afresh from the platform before every call that sends one.
// Throws service::ServiceError when the platform cannot say who this machine is: a call with
// made-up identifiers would reach another user's record.
[[nodiscard]] service::MachineIds currentMachineIds(const platform::SystemInfo& system);

}  // namespace brenvale::features
