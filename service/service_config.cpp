#include "service/service_config.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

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
            } else if (value == "preferred") {
                config.tls = TlsMode::Preferred;
            } else {
                return invalid(
                    source, lineNumber,
                    "tls must be required or preferred, found \"" + std::string(value) + "\"");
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

std::optional<std::string> EnvironmentSecretStore::servicePassword() const {
    const char* value = std::getenv(variable_.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace brenvale::service
