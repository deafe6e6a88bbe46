#include "online/machine_ids.h"

#include "service/service_error.h"

namespace brenvale::features {

service::MachineIds currentMachineIds(const platform::SystemInfo& system) {
    const auto identity = system.machineIdentity();
    if (!identity)
        throw service::ServiceError("This machine could not be identified to the remote service: " +
                                    identity.error().message);
    return service::machineIdsFrom(*identity);
}

}  // namespace brenvale::features
