#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "files/atomic_file.h"

namespace brenvale::service {

// How the connection to the service is protected.
enum class TlsMode {
    Required,  // TLS with the server certificate and host name verified; else no connection
    Plain,     // plain TCP: only to a loopback address, only when service.conf asks by name
};

// Whether `host` names this computer (127.0.0.0/8, ::1 or "localhost"): the only place a plain
// connection may go, since nothing of it crosses a network.
[[nodiscard]] bool isLoopbackHost(std::string_view host);

// Where the service lives. Nothing of it is built into the program: it comes from service.conf in
// the data folder. The password is not here; it comes from a SecretStore.
//
// service.conf holds simple key=value lines; blank lines and lines starting with '#' are ignored,
// blanks around keys and values are trimmed. Keys:
//   host      server name or address (required; without it the service is not configured)
//   port      TCP port, 1..65535 (default 3306)
//   database  database name (default balik)
//   user      account name (required when host is given)
//   tls       required | none (default required; none only with a loopback host)
//   ca_file   file of CA certificates that verify the server (default: the system's store)
struct ServiceConfig {
    std::string host;
    std::uint16_t port = 3306;
    std::string database = "balik";
    std::string user;
    TlsMode tls = TlsMode::Required;
    std::string caFile;
};

inline constexpr std::string_view kServiceConfigFileName = "service.conf";
// Where the installation's own account password is kept when the platform has no secret store of
// its own: in the data folder, readable by the user alone.
inline constexpr std::string_view kInstallationSecretsFileName = "service-account.secret";

// The outcome of reading the configuration. Not configured is an ordinary state (the program
// works offline), distinct from a configuration that is there but wrong.
struct ServiceConfigLoad {
    enum class State { NotConfigured, Configured, Invalid };
    State state = State::NotConfigured;
    ServiceConfig config;  // meaningful when Configured
    std::string error;     // says what is wrong when Invalid

    [[nodiscard]] bool configured() const { return state == State::Configured; }
};

// Parses the text of service.conf. `source` names the file in error messages.
[[nodiscard]] ServiceConfigLoad parseServiceConfig(
    std::string_view text, std::string_view source = kServiceConfigFileName);

// Reads service.conf from the data folder; a missing file means not configured.
[[nodiscard]] ServiceConfigLoad loadServiceConfig(const std::filesystem::path& dataFolder);

// Where the service passwords come from. The program never writes them to a log or a message.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    // The password of the account service.conf names; nullopt when none is stored.
    [[nodiscard]] virtual std::optional<std::string> servicePassword() const = 0;

    // The password of this installation's own service account (made at its first registration);
    // nullopt when none is kept. A store that keeps none leaves the program on the configured
    // account.
    [[nodiscard]] virtual std::optional<std::string> installationPassword(
        const std::string& /*account*/) const {
        return std::nullopt;
    }
    // Keeps it for the next runs; false when it could not be kept (the client then does not
    // register, since it could never log in again).
    virtual bool keepInstallationPassword(const std::string& /*account*/,
                                          const std::string& /*password*/) {
        return false;
    }
};

// Takes the password from an environment variable (BRENVALE_SERVICE_PASSWORD by default) once,
// when made, and removes the variable at once, so no program started later (the browser, the
// installer) inherits it. Installation passwords go to `installationFile`, readable by the user
// alone; without a file none is kept. The Windows Credential Manager store takes its place on
// Windows.
class EnvironmentSecretStore : public SecretStore, public files::FileFaultsHook {
public:
    explicit EnvironmentSecretStore(std::string variable = "BRENVALE_SERVICE_PASSWORD",
                                    std::filesystem::path installationFile = {});
    [[nodiscard]] std::optional<std::string> servicePassword() const override;
    [[nodiscard]] std::optional<std::string> installationPassword(
        const std::string& account) const override;
    bool keepInstallationPassword(const std::string& account, const std::string& password) override;

private:
    std::optional<std::string> password_;
    std::filesystem::path installationFile_;
};

}  // namespace brenvale::service
