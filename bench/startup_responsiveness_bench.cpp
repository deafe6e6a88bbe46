// The longest time the window's event loop is held up while the start-up step waits for a service
// that does not answer: a blackholed port (SYNs dropped, the connect hangs) and a silent server
// (TCP accepted, no greeting ever sent). Both live on the loopback address inside this process.
// Reported as the counter max_blocked_ms; "direct" runs the connect on the window's own thread,
// as before, for comparison.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/application.h"
#include "app/backends.h"
#include "forms/headless_dialogs.h"
#include "online/online.h"
#include "runtime/off_thread.h"
#include "runtime/real_time_runtime.h"
#include "service/mariadb_service_client.h"

namespace {

using namespace std::chrono_literals;
using namespace brenvale;

// A loopback listener that never accepts. With `fill`, its backlog is filled first, so further
// connection attempts go unanswered.
class DeafListener {
public:
    explicit DeafListener(bool fill) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(fd_, fill ? 0 : 16);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        for (int i = 0; fill && i < 4; ++i) {
            const int c = socket(AF_INET, SOCK_STREAM, 0);
            fcntl(c, F_SETFL, O_NONBLOCK);
            connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
            fillers_.push_back(c);
        }
    }
    ~DeafListener() {
        for (int c : fillers_) close(c);
        close(fd_);
    }
    DeafListener(const DeafListener&) = delete;
    DeafListener& operator=(const DeafListener&) = delete;
    [[nodiscard]] std::uint16_t port() const { return port_; }

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::vector<int> fillers_;
};

void startUp(benchmark::State& state, bool blackhole, bool offThread) {
    for (auto _ : state) {
        DeafListener deaf(blackhole);
        runtime::RealTimeRuntime rt;
        forms::HeadlessDialogs dialogs;
        auto desktop = app::makeNullPlatform();

        service::ServiceConfig config;
        config.host = "127.0.0.1";
        config.port = deaf.port();
        config.user = "nobody";
        service::ClientOptions options;
        if (offThread)
            options.runBlocking = [&rt](const std::function<void()>& job) {
                runtime::runOffThread(rt, job);
            };
        service::MariaDbServiceClient client(config, "", options);
        app::StartupServices services;
        services.connection = std::make_unique<online::ServiceLink>(&client);
        app::Application application({rt, dialogs, *desktop.hotKeys, *desktop.system,
                                      *desktop.shell, std::move(services),
                                      std::filesystem::temp_directory_path()});

        // A heartbeat every 10 ms: the longest gap between two beats is the longest time the
        // event loop was held up.
        runtime::Instant last = rt.now();
        runtime::Duration worst{0};
        std::function<void()> beat = [&] {
            worst = std::max(worst, std::chrono::duration_cast<runtime::Duration>(rt.now() - last));
            last = rt.now();
            rt.scheduleAfter(10ms, beat);
        };
        rt.scheduleAfter(10ms, beat);
        application.FormCreate();
        const auto start = rt.now();
        while (dialogs.messages().empty() && rt.now() - start < 60s)
            if (rt.waitForEvents(100ms)) rt.runPending();

        state.counters["max_blocked_ms"] = static_cast<double>(worst.count());
        state.counters["startup_s"] = std::chrono::duration<double>(rt.now() - start).count();
        state.counters["told_user"] = dialogs.messages().empty() ? 0 : 1;
    }
}

// The same heartbeat with nothing else to do: the floor this machine's scheduling sets.
void idle(benchmark::State& state) {
    for (auto _ : state) {
        runtime::RealTimeRuntime rt;
        runtime::Instant last = rt.now();
        runtime::Duration worst{0};
        std::function<void()> beat = [&] {
            worst = std::max(worst, std::chrono::duration_cast<runtime::Duration>(rt.now() - last));
            last = rt.now();
            rt.scheduleAfter(10ms, beat);
        };
        rt.scheduleAfter(10ms, beat);
        rt.pumpFor(10s);
        state.counters["max_blocked_ms"] = static_cast<double>(worst.count());
    }
}

}  // namespace

BENCHMARK(idle)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(startUp, blackholed_port_off_thread, true, true)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(startUp, silent_server_off_thread, false, true)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(startUp, blackholed_port_direct, true, false)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
