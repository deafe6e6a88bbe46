#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "service/client_options.h"
#include "service/service_client.h"
#include "service/service_config.h"

// The generic stored-procedure call under MariaDbServiceClient. Only the service library's own
// sources include this header; Connector/C stays inside procedure_caller.cpp.
namespace brenvale::service {

// ---- parameters ----

struct Latin5Text {
    std::string bytes;
};
enum class Direction { In, Out };
struct Param {
    std::string_view name;
    Direction direction = Direction::In;
    std::variant<std::monostate, long long, Latin5Text, Bytes> value;  // monostate: NULL
};

Param in(std::string_view name, int value);
Param in(std::string_view name, const std::string& utf8);
Param in(std::string_view name, const std::optional<std::string>& utf8);
Param in(std::string_view name, const std::optional<Bytes>& bytes);
Param out(std::string_view name);

// ---- results ----

struct Cell {
    bool null = true;
    bool integer = false;
    long long number = 0;
    std::string bytes;  // raw, as the server sent them (latin5 for text)
};

struct Row {
    std::vector<std::string> names;
    std::vector<Cell> cells;
};

struct Outcome {
    std::vector<Row> rows;   // the first ordinary result set
    std::optional<Row> out;  // the OUT-parameter result set
};

// Reads one row's fields by name, as the procedure's callers name them.
class Reader {
public:
    Reader(const Row& row, std::string_view procedure) : row_(row), procedure_(procedure) {}

    [[nodiscard]] int integer(std::string_view name) const;
    [[nodiscard]] std::string text(std::string_view name) const;
    [[nodiscard]] Bytes bytes(std::string_view name) const;

private:
    const Cell& cell(std::string_view name) const;

    const Row& row_;
    std::string_view procedure_;
};

// ---- the caller ----

// Calls the service's stored procedures over MariaDB Connector/C: one connection, opened lazily,
// and a prepared "CALL name(?, …)" per call with the parameters bound by name in the server's
// order (the procedures' parameter lists are read from the server once per connection). TLS with
// the server verified, latin5, auto-commit off with a commit after each call, the installation's
// own account and its registration, and one reconnect when a call finds the connection lost: see
// MariaDbServiceClient, the only user.
class ProcedureCaller {
public:
    // Connects lazily, at the first call or at open().
    ProcedureCaller(ServiceConfig config, std::string password, ClientOptions options);
    ~ProcedureCaller();
    ProcedureCaller(const ProcedureCaller&) = delete;
    ProcedureCaller& operator=(const ProcedureCaller&) = delete;

    // Opens the connection now; throws ServiceError when it cannot.
    void open();
    // Safe to ask while a call runs on a worker.
    [[nodiscard]] bool isOpen() const;
    // The account the open connection is logged in with; empty when closed.
    [[nodiscard]] std::string account() const;
    void close();

    // Runs the procedure; throws ServiceError when it fails. When `params` has an OUT parameter,
    // the outcome has its `out` row.
    Outcome call(std::string_view procedure, const std::vector<Param>& params);

private:
    class Connection;  // the Connector/C handle and the call itself; defined in the .cpp
    std::unique_ptr<Connection> connection_;
};

}  // namespace brenvale::service
