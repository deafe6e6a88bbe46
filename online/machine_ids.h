#pragma once

#include <string>

#include "platform/platform.h"
#include "service/machine_id.h"

namespace brenvale::online {

// The machine identifiers, computed afresh from the platform before every call that sends one.
// Throws service::ServiceError when the platform cannot say who this machine is: a call with
// made-up identifiers would reach another user's record.
[[nodiscard]] service::MachineIds currentMachineIds(const platform::SystemInfo& system);

// The key of the user store that keeps an installation's own identity.
inline constexpr const char* kInstallationIdentityKey = "InstallationIdentity";

// The system as the service sees it: the platform's own machine identity where it has one; on a
// desktop that has none (the null and simulated desktops) a random identity made once for this
// installation and kept in the user store, so that two installations are never taken for one
// user. When the store cannot keep it there is no identity at all: a made-up one that changes on
// every run would look like a new user each time. Everything else passes through.
class InstallationIdentity final : public platform::SystemInfo {
public:
    InstallationIdentity(platform::SystemInfo& system, platform::UserStore& store);

    [[nodiscard]] int screenPixelsPerInch() const override;
    [[nodiscard]] platform::OsVersion osVersion() const override;
    [[nodiscard]] base::Result<bool> isProcessElevated() const override;
    [[nodiscard]] base::Result<std::string> machineIdentity() const override;

private:
    platform::SystemInfo& system_;
    platform::UserStore& store_;
};

}  // namespace brenvale::online
