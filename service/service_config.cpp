#include "service/service_config.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/process_environment.h"

namespace brenvale::service {
namespace {

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

ServiceConfigLoad invalid(std::string_view source, std::size_t line, const std::string& what) {
    ServiceConfigLoad r;
    r.state = ServiceConfigLoad::State::Invalid;
    r.error = std::string(source) + " line " + std::to_string(line) + ": " + what;
    return r;
}

}  // namespace

ServiceConfigLoad parseServiceConfig(std::string_view text, std::string_view source) {
    ServiceConfig config;
    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const auto end = std::min(text.find('\n', pos), text.size());
        const std::string_view line = trim(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;

        const auto eq = line.find('=');
        if (eq == std::string_view::npos) {
            return invalid(source, lineNumber,
                           "expected key=value, found \"" + std::string(line) + "\"");
        }
        const std::string_view key = trim(line.substr(0, eq));
        const std::string_view value = trim(line.substr(eq + 1));

        if (key == "host") {
            config.host = value;
        } else if (key == "port") {
            unsigned int port = 0;
            const auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
            if (ec != std::errc{} || p != value.data() + value.size() || port < 1 || port > 65535) {
                return invalid(
                    source, lineNumber,
                    "port must be a number from 1 to 65535, found \"" + std::string(value) + "\"");
            }
            config.port = static_cast<std::uint16_t>(port);
        } else if (key == "database") {
            if (value.empty()) return invalid(source, lineNumber, "database must not be empty");
            config.database = value;
        } else if (key == "user") {
            config.user = value;
        } else if (key == "tls") {
            if (value == "required") {
                config.tls = TlsMode::Required;
            } else if (value == "none") {
                config.tls = TlsMode::Plain;
            } else if (value == "preferred") {
                // It fell back to plain TCP and took a certificate for another host.
                return invalid(source, lineNumber,
                               "tls=preferred is not supported any more: use tls=required (the "
                               "default), or tls=none for a server on this computer");
            } else {
                return invalid(
                    source, lineNumber,
                    "tls must be required or none, found \"" + std::string(value) + "\"");
            }
        } else if (key == "ca_file") {
            config.caFile = value;
        } else if (key == "password") {
            // A password in a plain file is what this program refuses to keep.
            return invalid(
                source, lineNumber,
                "the password does not belong in this file; set BRENVALE_SERVICE_PASSWORD");
        } else {
            return invalid(source, lineNumber, "unknown key \"" + std::string(key) + "\"");
        }
        if (end == text.size()) break;
    }

    if (config.host.empty()) return {};  // no server named: the service is off
    if (config.tls == TlsMode::Plain && !isLoopbackHost(config.host)) {
        ServiceConfigLoad r;
        r.state = ServiceConfigLoad::State::Invalid;
        r.error = std::string(source) +
                  ": tls=none is allowed only for a server on this computer "
                  "(127.0.0.1, ::1 or localhost), not for " +
                  config.host;
        return r;
    }
    if (config.user.empty()) {
        ServiceConfigLoad r;
        r.state = ServiceConfigLoad::State::Invalid;
        r.error = std::string(source) + ": host is set but user is missing";
        return r;
    }
    ServiceConfigLoad r;
    r.state = ServiceConfigLoad::State::Configured;
    r.config = std::move(config);
    return r;
}

ServiceConfigLoad loadServiceConfig(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / kServiceConfigFileName;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {};
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ServiceConfigLoad r;
        r.state = ServiceConfigLoad::State::Invalid;
        r.error = "cannot read " + file.string();
        return r;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseServiceConfig(text.str(), file.string());
}

bool isLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "::1" || host == "[::1]") return true;
    // 127.0.0.0/8 written as four decimal numbers.
    if (host.substr(0, 4) != "127.") return false;
    int parts = 0;
    std::size_t pos = 0;
    while (pos <= host.size()) {
        const auto end = std::min(host.find('.', pos), host.size());
        unsigned int n = 0;
        const auto [p, ec] = std::from_chars(host.data() + pos, host.data() + end, n);
        if (ec != std::errc{} || p != host.data() + end || end == pos || n > 255) return false;
        ++parts;
        pos = end + 1;
    }
    return parts == 4;
}

EnvironmentSecretStore::EnvironmentSecretStore(std::string variable,
                                               std::filesystem::path installationFile)
    : password_(platform::takeEnvironmentVariable(variable)),
      installationFile_(std::move(installationFile)) {}

std::optional<std::string> EnvironmentSecretStore::servicePassword() const {
    return password_;
}

namespace {

// The installation file: "account=password" lines.
std::vector<std::pair<std::string, std::string>> readSecrets(const std::filesystem::path& file) {
    std::vector<std::pair<std::string, std::string>> out;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        out.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return out;
}

}  // namespace

std::optional<std::string> EnvironmentSecretStore::installationPassword(
    const std::string& account) const {
    if (installationFile_.empty()) return std::nullopt;
    for (const auto& [name, password] : readSecrets(installationFile_))
        if (name == account) return password;
    return std::nullopt;
}

bool EnvironmentSecretStore::keepInstallationPassword(const std::string& account,
                                                      const std::string& password) {
    if (installationFile_.empty() || account.empty() ||
        account.find_first_of("=\r\n") != std::string::npos ||
        password.find_first_of("\r\n") != std::string::npos)
        return false;
    auto secrets = readSecrets(installationFile_);
    bool replaced = false;
    for (auto& [name, value] : secrets)
        if (name == account) value = password, replaced = true;
    if (!replaced) secrets.emplace_back(account, password);

    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(installationFile_.parent_path(), ec);
    std::string text;
    for (const auto& [name, value] : secrets) text += name + '=' + value + '\n';
    return files::writeFileAtomically(installationFile_, text, fileFaults(),
                                      files::FileAccess::OwnerOnly)
        .ok();
}

}  // namespace brenvale::service
