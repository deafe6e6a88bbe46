#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "service/machine_id.h"
#include "service/service_config.h"

namespace brenvale::service {

// How the client connects and waits.
struct ClientOptions {
    // A connect (TCP, TLS and login) gives up after this long; so does each read or write of a
    // call, so no call can hang on a server that stopped answering.
    std::chrono::seconds connectTimeout{2};
    std::chrono::seconds ioTimeout{4};
    // This installation's identifiers and where its own account's password is kept. With both,
    // the client logs in with the installation's own account (installationAccountName), and on
    // the first run registers it through the configured account when the service offers that
    // (procedure kurulum_kaydet). Without them, or with a service that offers no registration,
    // it logs in with the configured account.
    std::optional<MachineIds> installation;
    SecretStore* secrets = nullptr;
    // Runs each blocking piece of work (connect, call). Empty: on the calling thread. The program
    // gives one that runs it on a worker while the window pumps its events.
    std::function<void(const std::function<void()>&)> runBlocking;
};

}  // namespace brenvale::service
