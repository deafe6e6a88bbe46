#include "online/desktop_trust.h"

namespace brenvale::online {

std::unique_ptr<InstallerVerifier> makeInstallerVerifier() {
    return std::make_unique<NoInstallerVerifier>();
}

std::unique_ptr<service::SecretStore> makeSecretStore(const std::filesystem::path& dataFolder) {
    return std::make_unique<service::EnvironmentSecretStore>(
        "BRENVALE_SERVICE_PASSWORD", dataFolder / service::kInstallationSecretsFileName);
}

}  // namespace brenvale::online
