#pragma once

// The server scripts/with-mariadb.sh lends the integration tests: where it is, the administrator's
// SQL over its socket, and a secret store in memory.
#include <mysql.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "service/mariadb_service_client.h"
#include "service/service_config.h"

namespace brenvale::service::testing {

inline std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v == nullptr ? std::string() : std::string(v);
}

struct TestServer {
    std::string host;
    std::uint16_t port = 0;
    std::string user;      // the registration account
    std::string password;  // its password
    std::string ca;        // the CA file that verifies the server
    std::string otherCa;   // a CA that signed nothing the server has
    std::string socket;
    std::string adminUser;
    std::string control;

    // The service as users reach it: TLS required, certificate and host name verified.
    [[nodiscard]] ServiceConfig config() const {
        ServiceConfig c;
        c.host = host;
        c.port = port;
        c.user = user;
        c.tls = TlsMode::Required;
        c.caFile = ca;
        return c;
    }
};

// Unset outside scripts/with-mariadb.sh: the tests then skip.
inline std::optional<TestServer> testServer() {
    if (env("BRENVALE_TEST_DB_HOST").empty()) return std::nullopt;
    return TestServer{env("BRENVALE_TEST_DB_HOST"),
                      static_cast<std::uint16_t>(std::stoi(env("BRENVALE_TEST_DB_PORT"))),
                      env("BRENVALE_TEST_DB_USER"),
                      env("BRENVALE_TEST_DB_PASSWORD"),
                      env("BRENVALE_TEST_DB_CA"),
                      env("BRENVALE_TEST_DB_OTHER_CA"),
                      env("BRENVALE_TEST_DB_SOCKET"),
                      env("BRENVALE_TEST_DB_ADMIN_USER"),
                      env("BRENVALE_TEST_DB_CONTROL")};
}

// Plain SQL as the server's administrator over its socket: for setting up what no procedure sets
// and for looking at what the procedures stored. Test-only; the program never speaks SQL text.
class AdminSql {
public:
    explicit AdminSql(const TestServer& server) : mysql_(mysql_init(nullptr)) {
        mysql_optionsv(mysql_, MYSQL_SET_CHARSET_NAME, "binary");
        if (mysql_real_connect(mysql_, nullptr, server.adminUser.c_str(), nullptr, "balik", 0,
                               server.socket.c_str(), 0) == nullptr) {
            ADD_FAILURE() << "admin connection: " << mysql_error(mysql_);
        }
    }
    ~AdminSql() { mysql_close(mysql_); }
    AdminSql(const AdminSql&) = delete;
    AdminSql& operator=(const AdminSql&) = delete;

    // Rows of the statement's result, each field as raw bytes ("NULL" for NULL).
    std::vector<std::vector<std::string>> query(const std::string& sql) {
        std::vector<std::vector<std::string>> rows;
        if (mysql_real_query(mysql_, sql.data(), sql.size()) != 0) {
            ADD_FAILURE() << sql << ": " << mysql_error(mysql_);
            return rows;
        }
        MYSQL_RES* res = mysql_store_result(mysql_);
        if (res == nullptr) return rows;
        const unsigned int n = mysql_num_fields(res);
        while (MYSQL_ROW row = mysql_fetch_row(res)) {
            const unsigned long* lengths = mysql_fetch_lengths(res);
            std::vector<std::string> fields;
            for (unsigned int i = 0; i < n; ++i) {
                fields.push_back(row[i] == nullptr ? "NULL" : std::string(row[i], lengths[i]));
            }
            rows.push_back(std::move(fields));
        }
        mysql_free_result(res);
        return rows;
    }
    std::string scalar(const std::string& sql) {
        const auto rows = query(sql);
        return rows.empty() || rows[0].empty() ? std::string("<no row>") : rows[0][0];
    }

private:
    MYSQL* mysql_;
};

// The platform's secret store, in memory: the service password and the installations' own.
class MemorySecretStore final : public SecretStore {
public:
    [[nodiscard]] std::optional<std::string> servicePassword() const override {
        return std::nullopt;
    }
    [[nodiscard]] std::optional<std::string> installationPassword(
        const std::string& account) const override {
        const auto it = kept.find(account);
        if (it == kept.end()) return std::nullopt;
        return it->second;
    }
    bool keepInstallationPassword(const std::string& account,
                                  const std::string& password) override {
        kept[account] = password;
        return true;
    }
    std::map<std::string, std::string> kept;
};

}  // namespace brenvale::service::testing
