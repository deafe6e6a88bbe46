#pragma once

#include <stdexcept>
#include <string>

namespace brenvale::service {

// Every failure of the service: connection, configuration, a procedure call or an answer that is
// not what the program expects. The message says what failed and never holds a password.
class ServiceError : public std::runtime_error {
public:
    explicit ServiceError(const std::string& message, unsigned int code = 0)
        : std::runtime_error(message), code_(code) {}

    // The server's or client library's error number, 0 when the failure is our own.
    [[nodiscard]] unsigned int code() const { return code_; }

private:
    unsigned int code_;
};

}  // namespace brenvale::service
