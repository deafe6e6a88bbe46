// Built with the Windows backend.

#include "online/desktop_trust.h"
#include "platform/win32/code_trust.h"

namespace brenvale::online {

namespace {

// The only publisher whose installers the update window starts.
constexpr const char* kPublisher = BRENVALE_INSTALLER_PUBLISHER;
// The generic credential that holds the service password ("Windows Credentials").
constexpr const char* kServiceCredential = "Brenvale/service";

class AuthenticodeInstallerVerifier final : public InstallerVerifier {
public:
    base::Status verify(const std::filesystem::path& installer) override {
        return check_.verify(installer);
    }

private:
    platform::win32::AuthenticodeCheck check_{kPublisher};
};

class CredentialManagerSecretStore final : public service::SecretStore {
public:
    [[nodiscard]] std::optional<std::string> servicePassword() const override {
        auto stored = credentials_.read(kServiceCredential);
        if (stored && stored.value()) return stored.value();
        // Not stored: a developer's environment may still give one.
        return service::EnvironmentSecretStore().servicePassword();
    }

private:
    platform::win32::CredentialManager credentials_;
};

}  // namespace

std::unique_ptr<InstallerVerifier> makeInstallerVerifier() {
    return std::make_unique<AuthenticodeInstallerVerifier>();
}

std::unique_ptr<service::SecretStore> makeSecretStore(const std::filesystem::path& /*dataFolder*/) {
    return std::make_unique<CredentialManagerSecretStore>();
}

}  // namespace brenvale::online
