#include "cli/service_check.h"

#include <cstdlib>
#include <exception>
#include <filesystem>

#include "cli/cli_args.h"
#include "online/machine_ids.h"
#include "service/mariadb_service_client.h"
#include "service/service_config.h"
#include "service/service_error.h"

namespace brenvale::cli {

namespace {

// The program's data folder: $XDG_DATA_HOME/Lureline, else ~/.local/share/Lureline.
std::filesystem::path defaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return std::filesystem::path(xdg) / "Lureline";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "Lureline";
    return std::filesystem::path("Lureline");
}

std::string why(const service::ServiceError& e, const service::ServiceConfig& c) {
    using Reason = service::ServiceError::Reason;
    const std::string where = c.host + ":" + std::to_string(c.port);
    switch (e.reason()) {
        case Reason::Unreachable:
            return "cannot reach the service at " + where + ": " + e.what();
        case Reason::Certificate:
            return "the service's TLS certificate was refused (not from a trusted authority; see "
                   "ca_file in service.conf): " +
                   std::string(e.what());
        case Reason::HostName:
            return "the service's TLS certificate is for another host name than " + c.host + ": " +
                   e.what();
        case Reason::Login:
            return "the service refused the login: " + std::string(e.what());
        case Reason::Registration:
            return std::string(e.what());
        case Reason::ParameterMismatch:
            return "a procedure's parameters do not match: " + std::string(e.what());
        case Reason::NotConfigured:
        case Reason::Other:
            break;
    }
    return std::string(e.what());
}

}  // namespace

int serviceCheck(const std::vector<std::string>& args, std::ostream& out,
                 const platform::SystemInfo* machine) {
    const Options o(args, {});
    if (o.positional().size() != 1 || o.positional()[0] != "check")
        throw UsageError("the only service command is: service check [--data-dir DIR]");
    const std::filesystem::path data = o.optional("--data-dir")
                                           ? std::filesystem::path(*o.optional("--data-dir"))
                                           : defaultDataFolder();

    // As the program does: the password leaves the environment before anything else happens.
    service::EnvironmentSecretStore secrets("BRENVALE_SERVICE_PASSWORD",
                                            data / service::kInstallationSecretsFileName);
    const auto config = service::loadServiceConfig(data);
    if (config.state == service::ServiceConfigLoad::State::NotConfigured) {
        out << "no service is configured: " << (data / service::kServiceConfigFileName).string()
            << " is missing or names no host\n";
        return 1;
    }
    if (config.state == service::ServiceConfigLoad::State::Invalid) {
        out << "the service configuration is wrong: " << config.error << '\n';
        return 1;
    }
    const service::ServiceConfig& c = config.config;

    service::ClientOptions options;
    options.secrets = &secrets;
    if (machine != nullptr) {
        try {
            options.installation = online::currentMachineIds(*machine);
        } catch (const std::exception& e) {
            out << "note: " << e.what() << "; using the configured account\n";
        }
    }
    service::MariaDbServiceClient client(c, secrets.servicePassword().value_or(""),
                                         std::move(options));
    try {
        client.connect();
        out << "connected to " << c.host << ':' << c.port << " as " << client.account() << ", "
            << (c.tls == service::TlsMode::Required
                    ? "TLS with the server's certificate and host name verified"
                    : "WITHOUT TLS (tls=none, this computer only)")
            << '\n';
        const auto versions = client.versiyon_kontrol_2();
        if (versions.empty())
            out << "version check: the service names no version\n";
        else
            out << "version check: the newest version is " << versions.front().versiyon << '\n';
        out << "help topics: " << client.yardim_cagir().size() << '\n';
    } catch (const service::ServiceError& e) {
        out << why(e, c) << '\n';
        return 1;
    }
    return 0;
}

int cmdService(const std::vector<std::string>& args, std::ostream& out) {
    const auto machine = desktopSystemInfo();
    return serviceCheck(args, out, machine.get());
}

}  // namespace brenvale::cli
