#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace brenvale::service {

// How the connection to the service is protected.
enum class TlsMode {
    Required,   // TLS with the server certificate verified; no TLS, no connection (the default)
    Preferred,  // TLS when the server offers it, plain otherwise (for a server without TLS);
                // the certificate is verified only when a CA file is named
};

// Where the service lives. Nothing of it is built into the program: it comes from service.conf in
// the data folder. The password is not here; it comes from a SecretStore.
//
// service.conf holds simple key=value lines; blank lines and lines starting with '#' are ignored,
// blanks around keys and values are trimmed. Keys:
//   host      server name or address (required; without it the service is not configured)
//   port      TCP port, 1..65535 (default 3306)
//   database  database name (default balik)
//   user      account name (required when host is given)
//   tls       required | preferred (default required)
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

// Where the service password comes from. The program never writes it anywhere.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    // nullopt when no password is stored.
    [[nodiscard]] virtual std::optional<std::string> servicePassword() const = 0;
};

// Reads the password from an environment variable (BRENVALE_SERVICE_PASSWORD by default). The
// Windows Credential Manager store takes its place on Windows.
class EnvironmentSecretStore : public SecretStore {
public:
    explicit EnvironmentSecretStore(std::string variable = "BRENVALE_SERVICE_PASSWORD")
        : variable_(std::move(variable)) {}
    [[nodiscard]] std::optional<std::string> servicePassword() const override;

private:
    std::string variable_;
};

}  // namespace brenvale::service
