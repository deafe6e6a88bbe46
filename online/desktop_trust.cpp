#include "online/desktop_trust.h"

namespace brenvale::features {

std::unique_ptr<InstallerVerifier> makeInstallerVerifier() {
    return std::make_unique<NoInstallerVerifier>();
}

std::unique_ptr<service::SecretStore> makeSecretStore() {
    return std::make_unique<service::EnvironmentSecretStore>();
}

}  // namespace brenvale::features
