#include "online/machine_ids.h"

#include "online/user_record.h"
#include "service/service_error.h"

namespace brenvale::online {

service::MachineIds currentMachineIds(const platform::SystemInfo& system) {
    const auto identity = system.machineIdentity();
    if (!identity)
        throw service::ServiceError("This machine could not be identified to the remote service: " +
                                    identity.error().message);
    return service::machineIdsFrom(*identity);
}

InstallationIdentity::InstallationIdentity(platform::SystemInfo& system, platform::UserStore& store)
    : system_(system), store_(store) {}

int InstallationIdentity::screenPixelsPerInch() const {
    return system_.screenPixelsPerInch();
}

platform::OsVersion InstallationIdentity::osVersion() const {
    return system_.osVersion();
}

base::Result<bool> InstallationIdentity::isProcessElevated() const {
    return system_.isProcessElevated();
}

base::Result<std::string> InstallationIdentity::machineIdentity() const {
    if (auto own = system_.machineIdentity()) return own;
    auto kept = store_.read(kInstallationIdentityKey);
    if (!kept) return kept.error();
    if (kept.value() && !kept.value()->empty()) return "installation " + *kept.value();
    const std::string made = newGuidText();
    if (auto written = store_.write(kInstallationIdentityKey, made); !written)
        return base::Error{"this installation's identity cannot be kept: " +
                           written.error().message};
    return "installation " + made;
}

}  // namespace brenvale::online
