#pragma once

// The installer check and the service password store this build's desktop offers: on Windows
// the Authenticode check pinned to the program's publisher and the Credential Manager; elsewhere
// every installer is refused and the password comes from the environment (this installation's
// own service password from a file in the data folder readable by the user alone).

#include <filesystem>
#include <memory>

#include "online/version_check.h"
#include "service/service_config.h"

namespace brenvale::online {

[[nodiscard]] std::unique_ptr<InstallerVerifier> makeInstallerVerifier();
[[nodiscard]] std::unique_ptr<service::SecretStore> makeSecretStore(
    const std::filesystem::path& dataFolder);

}  // namespace brenvale::online
