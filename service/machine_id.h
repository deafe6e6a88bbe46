#pragma once

#include <string>
#include <string_view>

namespace brenvale::service {

// The two texts that identify this installation to the service. The service keys users by them,
// so they must come out the same on every run on one machine.
struct MachineIds {
    std::string d_makine_kodu;
    std::string d_makine_kodu_yeni;
};

// Derives both identifiers from the platform's machine identity string (what
// platform::SystemInfo::machineIdentity() returns). Pure: same identity, same identifiers.
[[nodiscard]] MachineIds machineIdsFrom(std::string_view machineIdentity);

// The name of the installation's own service account: a function of its identifiers only, so the
// client and the service's registration derive the same name.
[[nodiscard]] std::string installationAccountName(const MachineIds& ids);

}  // namespace brenvale::service
