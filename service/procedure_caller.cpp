#include "service/procedure_caller.h"

#include <errmsg.h>
#include <mysql.h>
#include <mysqld_error.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <random>
#include <string_view>
#include <utility>
#include <variant>

#include "service/latin5.h"
#include "service/service_error.h"

namespace brenvale::service {
namespace {

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// ---- Connector/C helpers ----

// Errors after which the connection is gone and a fresh one may succeed.
bool connectionLost(unsigned int code) {
    switch (code) {
        case CR_SERVER_GONE_ERROR:
        case CR_SERVER_LOST:
        case CR_SERVER_LOST_EXTENDED:
        case ER_CONNECTION_KILLED:
        case ER_SERVER_SHUTDOWN:
        case CR_SSL_CONNECTION_ERROR:  // a TLS session cut by the server ("unexpected eof")
            return true;
        default:
            return false;
    }
}

struct LostConnection {
    std::string message;
    unsigned int code;
};

struct StatementCloser {
    void operator()(MYSQL_STMT* s) const { mysql_stmt_close(s); }
};
using Statement = std::unique_ptr<MYSQL_STMT, StatementCloser>;

struct ResultFreer {
    void operator()(MYSQL_RES* r) const { mysql_free_result(r); }
};
using Metadata = std::unique_ptr<MYSQL_RES, ResultFreer>;

bool integerType(enum_field_types t) {
    switch (t) {
        case MYSQL_TYPE_TINY:
        case MYSQL_TYPE_SHORT:
        case MYSQL_TYPE_INT24:
        case MYSQL_TYPE_LONG:
        case MYSQL_TYPE_LONGLONG:
        case MYSQL_TYPE_YEAR:
            return true;
        default:
            return false;
    }
}

// ---- the connection ----

// One parameter of a procedure as the server declares it.
struct ServerParam {
    std::string name;
    bool in = true;
    bool out = false;
};

std::string lowerCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool contains(std::string_view text, std::string_view part) {
    return lowerCase(text).find(lowerCase(part)) != std::string::npos;
}

// What a failed connect means for the user.
ServiceError::Reason connectReason(unsigned int code, std::string_view message) {
    switch (code) {
        case ER_ACCESS_DENIED_ERROR:
        case ER_DBACCESS_DENIED_ERROR:
        case ER_ACCESS_DENIED_NO_PASSWORD_ERROR:
            return ServiceError::Reason::Login;
        case CR_CONN_HOST_ERROR:
        case CR_CONNECTION_ERROR:
        case CR_UNKNOWN_HOST:
        case CR_SERVER_LOST:
        case CR_SERVER_GONE_ERROR:
            return ServiceError::Reason::Unreachable;
        default:
            break;
    }
    // Connector/C words a certificate for another host this way.
    if (contains(message, "Validation of SSL server certificate") ||
        contains(message, "hostname") || contains(message, "host name") ||
        contains(message, "doesn't match") || contains(message, "does not match"))
        return ServiceError::Reason::HostName;
    if (contains(message, "certificate") || contains(message, "verify") ||
        code == CR_SSL_CONNECTION_ERROR)
        return ServiceError::Reason::Certificate;
    return ServiceError::Reason::Other;
}

std::string parameterList(const std::vector<std::string>& names) {
    std::string out = "(";
    for (std::size_t i = 0; i < names.size(); ++i) out += (i == 0 ? "" : ", ") + names[i];
    return out + ")";
}

// A password for the installation's own account: letters and digits, from the system's source
// of randomness.
std::string randomPassword() {
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string out(32, ' ');
    for (char& c : out) c = kAlphabet[pick(source)];
    return out;
}

}  // namespace

// ---- parameters ----

Param in(std::string_view name, int value) {
    return {name, Direction::In, static_cast<long long>(value)};
}
Param in(std::string_view name, const std::string& utf8) {
    return {name, Direction::In, Latin5Text{utf8ToLatin5(utf8)}};
}
Param in(std::string_view name, const std::optional<std::string>& utf8) {
    if (!utf8) return {name, Direction::In, std::monostate{}};
    return in(name, *utf8);
}
Param in(std::string_view name, const std::optional<Bytes>& bytes) {
    if (!bytes) return {name, Direction::In, std::monostate{}};
    return {name, Direction::In, *bytes};
}
Param out(std::string_view name) {
    return {name, Direction::Out, std::monostate{}};
}

// ---- results ----

int Reader::integer(std::string_view name) const {
    const Cell& c = cell(name);
    if (c.null) return 0;
    long long value = c.number;
    if (!c.integer) {
        const char* first = c.bytes.data();
        const char* last = first + c.bytes.size();
        const auto [p, ec] = std::from_chars(first, last, value);
        if (ec != std::errc{} || (p != last && *p != '.')) {
            throw ServiceError(std::string(procedure_) + " returned a non-number in " +
                               std::string(name));
        }
    }
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        throw ServiceError(std::string(procedure_) + " returned an out-of-range " +
                           std::string(name));
    }
    return static_cast<int>(value);
}

std::string Reader::text(std::string_view name) const {
    const Cell& c = cell(name);
    if (c.null) return {};
    if (c.integer) return std::to_string(c.number);
    return latin5ToUtf8(c.bytes);
}

Bytes Reader::bytes(std::string_view name) const {
    const Cell& c = cell(name);
    if (c.null) return {};
    return Bytes(c.bytes.begin(), c.bytes.end());
}

const Cell& Reader::cell(std::string_view name) const {
    for (std::size_t i = 0; i < row_.names.size(); ++i) {
        if (sameName(row_.names[i], name)) return row_.cells[i];
    }
    throw ServiceError(std::string(procedure_) + " returned no field " + std::string(name));
}

class ProcedureCaller::Connection {
public:
    Connection(ServiceConfig config, std::string password, ClientOptions options)
        : config_(std::move(config)),
          password_(std::move(password)),
          options_(std::move(options)) {}

    ~Connection() {
        close();
        // Leave no copy of the password behind in freed memory.
        std::fill(password_.begin(), password_.end(), '\0');
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    [[nodiscard]] bool isOpen() const { return open_.load(); }
    [[nodiscard]] std::string account() const {
        const std::lock_guard lock(mutex_);
        return account_;
    }

    void close() {
        const std::lock_guard lock(mutex_);
        closeLocked();
    }

    void open() {
        run([this] {
            const std::lock_guard lock(mutex_);
            openLocked();
        });
    }

    Outcome call(std::string_view procedure, const std::vector<Param>& params) {
        Outcome outcome;
        run([&] {
            const std::lock_guard lock(mutex_);
            outcome = callLocked(procedure, params);
        });
        return outcome;
    }

private:
    void run(const std::function<void()>& job) {
        if (options_.runBlocking)
            options_.runBlocking(job);
        else
            job();
    }

    void closeLocked() {
        if (mysql_ != nullptr) mysql_close(mysql_);
        mysql_ = nullptr;
        open_ = false;
        account_.clear();
        routines_.clear();
    }

    void openLocked() {
        if (mysql_ != nullptr) return;
        if (!options_.installation || options_.secrets == nullptr) {
            login(config_.user, password_);
            return;
        }
        const std::string account = installationAccountName(*options_.installation);
        if (const auto own = options_.secrets->installationPassword(account)) {
            try {
                login(account, *own);
                return;
            } catch (const ServiceError& e) {
                // Refused: a registration that never finished left a password for an account
                // that was not made. Registering again settles it, or says why not.
                if (e.reason() != ServiceError::Reason::Login) throw;
            }
        }
        login(config_.user, password_);
        // A service without accounts of their own keeps every installation on this one.
        if (routines_.count("kurulum_kaydet") == 0) return;
        registerInstallation(account);
    }

    void registerInstallation(const std::string& account) {
        const MachineIds& ids = *options_.installation;
        const std::string password = randomPassword();
        // Kept before the service hears of it: an account whose password is lost is lost.
        if (!options_.secrets->keepInstallationPassword(account, password)) {
            closeLocked();
            throw ServiceError(
                "This installation's service password could not be kept on this computer, so "
                "the installation was not registered with the service",
                0, ServiceError::Reason::Registration);
        }
        try {
            (void)runOnce("kurulum_kaydet", {in("d_makine_kodu", ids.d_makine_kodu),
                                             in("d_makine_kodu_yeni", ids.d_makine_kodu_yeni),
                                             in("d_sifre", password)});
        } catch (const ServiceError& e) {
            closeLocked();
            throw ServiceError(
                std::string("This installation could not be registered with the service: ") +
                    e.what(),
                e.code(), ServiceError::Reason::Registration);
        } catch (const LostConnection& lost) {
            closeLocked();
            throw ServiceError(
                "This installation could not be registered with the service: the "
                "connection was lost (" +
                    lost.message + ")",
                lost.code, ServiceError::Reason::Unreachable);
        }
        closeLocked();
        login(account, password);
    }

    void login(const std::string& user, const std::string& password) {
        closeLocked();
        mysql_ = mysql_init(nullptr);
        if (mysql_ == nullptr) throw ServiceError("Could not set up the service connection");

        mysql_optionsv(mysql_, MYSQL_SET_CHARSET_NAME, "latin5");
        const auto connectSeconds = static_cast<unsigned int>(options_.connectTimeout.count());
        const auto ioSeconds = static_cast<unsigned int>(options_.ioTimeout.count());
        mysql_optionsv(mysql_, MYSQL_OPT_CONNECT_TIMEOUT, &connectSeconds);
        mysql_optionsv(mysql_, MYSQL_OPT_READ_TIMEOUT, &ioSeconds);
        mysql_optionsv(mysql_, MYSQL_OPT_WRITE_TIMEOUT, &ioSeconds);
        // Always TCP: "localhost" must not quietly become a local socket without TLS.
        const unsigned int tcp = MYSQL_PROTOCOL_TCP;
        mysql_optionsv(mysql_, MYSQL_OPT_PROTOCOL, &tcp);
        // Never let a server's LOAD DATA LOCAL read the user's files.
        const unsigned int noLocalInfile = 0;
        mysql_optionsv(mysql_, MYSQL_OPT_LOCAL_INFILE, &noLocalInfile);
        if (config_.tls == TlsMode::Required) {
            const my_bool yes = 1;
            mysql_optionsv(mysql_, MYSQL_OPT_SSL_ENFORCE, &yes);
            mysql_optionsv(mysql_, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &yes);
            if (!config_.caFile.empty())
                mysql_optionsv(mysql_, MYSQL_OPT_SSL_CA, config_.caFile.c_str());
        } else if (!isLoopbackHost(config_.host)) {
            // The configuration refuses this already; a plain connection never leaves the machine.
            closeLocked();
            throw ServiceError(
                "A connection without TLS is allowed only to this computer, not to " +
                config_.host);
        }

        if (mysql_real_connect(mysql_, config_.host.c_str(), user.c_str(), password.c_str(),
                               config_.database.c_str(), config_.port, nullptr,
                               CLIENT_MULTI_RESULTS) == nullptr) {
            const unsigned int code = mysql_errno(mysql_);
            const std::string what = mysql_error(mysql_);
            std::string message = "Could not connect to the service at " + config_.host + ":" +
                                  std::to_string(config_.port) + ": " + what;
            const auto reason = connectReason(code, what);
            if (reason == ServiceError::Reason::Certificate ||
                reason == ServiceError::Reason::HostName)
                message += " (TLS with a verified server certificate is required)";
            closeLocked();
            throw ServiceError(message, code, reason);
        }
        loadRoutines();
        if (mysql_autocommit(mysql_, 0) != 0) {
            const unsigned int code = mysql_errno(mysql_);
            std::string message =
                std::string("Could not turn auto-commit off: ") + mysql_error(mysql_);
            closeLocked();
            throw ServiceError(message, code);
        }
        account_ = user;
        open_ = true;
    }

    // The parameter lists of the procedures this account may run, from the server's own
    // metadata: once per connection, so a procedure changed on the server is seen at the next.
    void loadRoutines() {
        static constexpr std::string_view kSql =
            "SELECT r.SPECIFIC_NAME, p.PARAMETER_NAME, p.PARAMETER_MODE "
            "FROM information_schema.ROUTINES r "
            "LEFT JOIN information_schema.PARAMETERS p ON p.SPECIFIC_SCHEMA = r.ROUTINE_SCHEMA "
            "AND p.SPECIFIC_NAME = r.SPECIFIC_NAME AND p.ROUTINE_TYPE = 'PROCEDURE' "
            "AND p.ORDINAL_POSITION > 0 "
            "WHERE r.ROUTINE_SCHEMA = DATABASE() AND r.ROUTINE_TYPE = 'PROCEDURE' "
            "ORDER BY r.SPECIFIC_NAME, p.ORDINAL_POSITION";
        routines_.clear();
        auto fail = [this] {
            const unsigned int code = mysql_errno(mysql_);
            std::string message =
                std::string("Could not read the service's procedure list: ") + mysql_error(mysql_);
            closeLocked();
            throw ServiceError(message, code);
        };
        if (mysql_real_query(mysql_, kSql.data(), kSql.size()) != 0) fail();
        Metadata result(mysql_store_result(mysql_));
        if (!result) fail();
        while (MYSQL_ROW row = mysql_fetch_row(result.get())) {
            auto& params = routines_[lowerCase(row[0] != nullptr ? row[0] : "")];
            if (row[1] == nullptr) continue;  // a procedure without parameters
            const std::string mode = row[2] != nullptr ? row[2] : "IN";
            params.push_back({row[1], mode != "OUT", mode != "IN"});
        }
    }

    // Runs the procedure; reconnects and runs it once more when the connection was lost.
    Outcome callLocked(std::string_view procedure, const std::vector<Param>& params) {
        for (int attempt = 0;; ++attempt) {
            try {
                openLocked();
            } catch (const ServiceError& e) {
                throw ServiceError(
                    "Service call " + std::string(procedure) + " failed: " + e.what(), e.code(),
                    e.reason());
            }
            try {
                return runOnce(procedure, params);
            } catch (const ServiceError&) {
                // The statement is closed by now; drop whatever the call had begun. Best effort:
                // the call's own error is the one to report.
                if (mysql_ != nullptr) mysql_rollback(mysql_);
                throw;
            } catch (const LostConnection& lost) {
                closeLocked();
                if (attempt == 1) {
                    throw ServiceError("Service call " + std::string(procedure) +
                                           " failed: the connection was lost (" + lost.message +
                                           ")",
                                       lost.code);
                }
            }
        }
    }

    [[noreturn]] static void fail(std::string_view procedure, unsigned int code, const char* what) {
        if (connectionLost(code)) throw LostConnection{what, code};
        throw ServiceError("Service call " + std::string(procedure) + " failed: " + what, code);
    }
    [[noreturn]] static void failStatement(std::string_view procedure, MYSQL_STMT* stmt) {
        fail(procedure, mysql_stmt_errno(stmt), mysql_stmt_error(stmt));
    }

    // Our parameters in the server's order, matched by name. A procedure the account cannot see,
    // or whose parameters differ from ours in name or direction, is not called.
    std::vector<const Param*> inServerOrder(std::string_view procedure,
                                            const std::vector<Param>& params) const {
        const auto it = routines_.find(lowerCase(procedure));
        if (it == routines_.end()) {
            throw ServiceError("The service has no procedure " + std::string(procedure) +
                                   " that this account may run; it is not called",
                               0, ServiceError::Reason::ParameterMismatch);
        }
        const std::vector<ServerParam>& server = it->second;
        std::vector<const Param*> ordered;
        bool match = server.size() == params.size();
        for (const ServerParam& sp : server) {
            const auto ours = std::find_if(params.begin(), params.end(), [&](const Param& p) {
                return sameName(p.name, sp.name);
            });
            if (ours == params.end() || (ours->direction == Direction::In && !sp.in) ||
                (ours->direction == Direction::Out && !sp.out)) {
                match = false;
                break;
            }
            ordered.push_back(&*ours);
        }
        if (!match) {
            std::vector<std::string> theirs, mine;
            for (const ServerParam& sp : server)
                theirs.push_back(std::string(sp.in && sp.out ? "INOUT "
                                             : sp.out        ? "OUT "
                                                             : "IN ") +
                                 sp.name);
            for (const Param& p : params)
                mine.push_back(std::string(p.direction == Direction::Out ? "OUT " : "IN ") +
                               std::string(p.name));
            throw ServiceError("The service's procedure " + std::string(procedure) + " takes " +
                                   parameterList(theirs) + ", but this program sends " +
                                   parameterList(mine) + "; it is not called",
                               0, ServiceError::Reason::ParameterMismatch);
        }
        return ordered;
    }

    Outcome runOnce(std::string_view procedure, const std::vector<Param>& params) {
        const std::vector<const Param*> ordered = inServerOrder(procedure, params);
        std::string sql = "CALL " + std::string(procedure) + "(";
        for (std::size_t i = 0; i < ordered.size(); ++i) sql += i == 0 ? "?" : ", ?";
        sql += ")";

        Statement stmt(mysql_stmt_init(mysql_));
        if (!stmt) fail(procedure, mysql_errno(mysql_), mysql_error(mysql_));
        if (mysql_stmt_prepare(stmt.get(), sql.data(), sql.size()) != 0) {
            failStatement(procedure, stmt.get());
        }

        std::vector<MYSQL_BIND> binds(ordered.size());  // value-initialised: all zero
        bool hasOut = false;
        for (std::size_t i = 0; i < ordered.size(); ++i) {
            MYSQL_BIND& b = binds[i];
            const Param& p = *ordered[i];
            hasOut = hasOut || p.direction == Direction::Out;
            if (const auto* n = std::get_if<long long>(&p.value)) {
                b.buffer_type = MYSQL_TYPE_LONGLONG;
                b.buffer = const_cast<long long*>(n);
            } else if (const auto* t = std::get_if<Latin5Text>(&p.value)) {
                b.buffer_type = MYSQL_TYPE_STRING;
                b.buffer = const_cast<char*>(t->bytes.data());
                b.buffer_length = t->bytes.size();
            } else if (const auto* bytes = std::get_if<Bytes>(&p.value)) {
                b.buffer_type = MYSQL_TYPE_BLOB;
                b.buffer = const_cast<std::uint8_t*>(bytes->data());
                b.buffer_length = bytes->size();
            } else {
                b.buffer_type = MYSQL_TYPE_NULL;  // NULL IN value, or an OUT parameter's slot
            }
        }
        if (!binds.empty() && mysql_stmt_bind_param(stmt.get(), binds.data()) != 0) {
            failStatement(procedure, stmt.get());
        }
        if (mysql_stmt_execute(stmt.get()) != 0) failStatement(procedure, stmt.get());

        // A CALL answers with its SELECTs' result sets, then the OUT-parameter set, then a status.
        Outcome outcome;
        bool haveRows = false;
        std::optional<Row> lastSet;
        for (;;) {
            if (mysql_stmt_field_count(stmt.get()) > 0) {
                unsigned int status = 0;
                mariadb_get_infov(mysql_, MARIADB_CONNECTION_SERVER_STATUS, &status);
                std::vector<Row> rows = readSet(procedure, stmt.get());
                if ((status & SERVER_PS_OUT_PARAMS) != 0) {
                    if (!rows.empty()) outcome.out = std::move(rows.front());
                } else if (!haveRows) {
                    outcome.rows = std::move(rows);
                    haveRows = true;
                }
            }
            const int next = mysql_stmt_next_result(stmt.get());
            if (next == -1) break;
            if (next > 0) failStatement(procedure, stmt.get());
        }
        stmt.reset();
        if (hasOut && !outcome.out) {
            fail(procedure, 0, "the server sent no OUT parameters");
        }
        if (mysql_commit(mysql_) != 0) fail(procedure, mysql_errno(mysql_), mysql_error(mysql_));
        return outcome;
    }

    std::vector<Row> readSet(std::string_view procedure, MYSQL_STMT* stmt) {
        Metadata meta(mysql_stmt_result_metadata(stmt));
        if (!meta) failStatement(procedure, stmt);
        const unsigned int count = mysql_num_fields(meta.get());
        const MYSQL_FIELD* fields = mysql_fetch_fields(meta.get());

        std::vector<MYSQL_BIND> binds(count);  // value-initialised: all zero
        std::vector<long long> numbers(count);
        std::vector<unsigned long> lengths(count);
        std::vector<my_bool> nulls(count), errors(count);
        std::vector<std::string> names(count);
        std::vector<bool> integers(count);
        for (unsigned int i = 0; i < count; ++i) {
            names[i] = fields[i].name;
            integers[i] = integerType(fields[i].type);
            MYSQL_BIND& b = binds[i];
            if (integers[i]) {
                b.buffer_type = MYSQL_TYPE_LONGLONG;
                b.buffer = &numbers[i];
                b.is_unsigned = (fields[i].flags & UNSIGNED_FLAG) != 0;
            } else {
                // No buffer: the fetch reports each length, fetchColumn then reads the bytes.
                b.buffer_type = MYSQL_TYPE_BLOB;
            }
            b.length = &lengths[i];
            b.is_null = &nulls[i];
            b.error = &errors[i];
        }
        if (mysql_stmt_bind_result(stmt, binds.data()) != 0) failStatement(procedure, stmt);

        std::vector<Row> rows;
        for (;;) {
            const int rc = mysql_stmt_fetch(stmt);
            if (rc == MYSQL_NO_DATA) break;
            if (rc == 1) failStatement(procedure, stmt);
            Row row;
            row.names = names;
            row.cells.resize(count);
            for (unsigned int i = 0; i < count; ++i) {
                Cell& c = row.cells[i];
                c.null = nulls[i] != 0;
                c.integer = integers[i];
                if (c.null) continue;
                if (c.integer) {
                    c.number = numbers[i];
                    continue;
                }
                c.bytes.resize(lengths[i]);
                if (lengths[i] == 0) continue;
                MYSQL_BIND one;
                std::memset(&one, 0, sizeof one);
                unsigned long got = 0;
                one.buffer_type = MYSQL_TYPE_BLOB;
                one.buffer = c.bytes.data();
                one.buffer_length = lengths[i];
                one.length = &got;
                if (mysql_stmt_fetch_column(stmt, &one, i, 0) != 0) failStatement(procedure, stmt);
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

    ServiceConfig config_;
    std::string password_;
    ClientOptions options_;
    mutable std::mutex mutex_;  // one call at a time, whichever thread runs it
    MYSQL* mysql_ = nullptr;
    std::atomic<bool> open_ = false;
    std::string account_;
    std::map<std::string, std::vector<ServerParam>> routines_;  // by lower-case name
};

ProcedureCaller::ProcedureCaller(ServiceConfig config, std::string password, ClientOptions options)
    : connection_(std::make_unique<Connection>(std::move(config), std::move(password),
                                               std::move(options))) {}

ProcedureCaller::~ProcedureCaller() = default;

void ProcedureCaller::open() {
    connection_->open();
}
bool ProcedureCaller::isOpen() const {
    return connection_->isOpen();
}
std::string ProcedureCaller::account() const {
    return connection_->account();
}
void ProcedureCaller::close() {
    connection_->close();
}
Outcome ProcedureCaller::call(std::string_view procedure, const std::vector<Param>& params) {
    return connection_->call(procedure, params);
}

}  // namespace brenvale::service
