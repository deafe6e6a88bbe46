#pragma once

#include <stdexcept>
#include <string>

namespace brenvale::service {

// Every failure of the service: connection, configuration, a procedure call or an answer that is
// not what the program expects. The message says what failed and never holds a password.
class ServiceError : public std::runtime_error {
public:
    // What went wrong, as far as a user can act on it.
    enum class Reason {
        Other,
        Unreachable,        // no answer from the host, or no such host
        Certificate,        // the server's certificate is not from a trusted authority
        HostName,           // the certificate is for another host
        Login,              // the account or its password was refused
        Registration,       // this installation could not be registered
        ParameterMismatch,  // a procedure's parameters differ from ours by name
        NotConfigured,      // this installation has no service to ask (no service.conf)
    };

    explicit ServiceError(const std::string& message, unsigned int code = 0,
                          Reason reason = Reason::Other)
        : std::runtime_error(message), code_(code), reason_(reason) {}

    // The server's or client library's error number, 0 when the failure is our own.
    [[nodiscard]] unsigned int code() const { return code_; }
    [[nodiscard]] Reason reason() const { return reason_; }

private:
    unsigned int code_;
    Reason reason_;
};

}  // namespace brenvale::service
