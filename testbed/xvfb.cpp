#include "testbed/xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace brenvale::testbed {
namespace {

pid_t spawn(const std::vector<std::string>& argv, const posix_spawn_file_actions_t* actions,
            char** env) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], actions, nullptr, args.data(), env) != 0) return -1;
    return pid;
}

// Starts argv with DISPLAY pointing at `display`, and Qt programs on X rather than on whatever
// platform the test itself was told to use. stdout and stderr go to `output` unless it is empty.
pid_t spawnOnDisplay(const std::vector<std::string>& argv, const std::string& display,
                     const std::filesystem::path& output) {
    std::vector<std::string> text;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0)
            text.push_back(entry);
    }
    text.push_back("DISPLAY=" + display);
    text.push_back("QT_QPA_PLATFORM=xcb");
    std::vector<char*> env;
    for (auto& s : text) env.push_back(s.data());
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    const pid_t pid = spawn(argv, &actions, env.data());
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

bool reaped(pid_t pid, int& status) {
    return waitpid(pid, &status, WNOHANG) == pid;
}

void stop(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    int status = 0;
    if (waitUntil([&] { return reaped(pid, status); }, std::chrono::milliseconds(2000))) return;
    ::kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
}

}  // namespace

bool installed(const std::string& program) {
    const char* path = std::getenv("PATH");
    const std::string all = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= all.size()) {
        const auto end = std::min(all.find(':', start), all.size());
        const auto dir = all.substr(start, end - start);
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

bool waitUntil(const std::function<bool()>& ready, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (ready()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::unique_ptr<Xvfb> Xvfb::start(std::string& error) {
    if (!installed("Xvfb")) {
        error = "Xvfb is not installed";
        return nullptr;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        error = "no pipe";
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Xvfb reports 100 pixels per inch unless told otherwise; the program wants the 96 of its
    // target. A black root window keeps screen grabs of bare areas predictable.
    const pid_t pid = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                             "1600x1000x24", "-dpi", "96", "-nolisten", "tcp", "-br", "-noreset"},
                            &actions, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        error = "Xvfb did not start";
        return nullptr;
    }
    // Xvfb writes its display number once it accepts connections.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline && number.find('\n') == std::string::npos) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) continue;
        char buffer[16];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        number.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    if (number.empty()) {
        stop(pid);
        error = "Xvfb did not accept connections within 5 s";
        return nullptr;
    }
    return std::make_unique<Xvfb>(pid, ":" + number);
}

Xvfb::~Xvfb() {
    kill();
}

void Xvfb::kill() {
    stop(pid_);
    pid_ = -1;
}

DisplayClient::DisplayClient(const std::string& display, const std::vector<std::string>& argv,
                             const std::filesystem::path& output)
    : pid_(spawnOnDisplay(argv, display, output)) {}

DisplayClient::~DisplayClient() {
    stop(pid_);
}

RunResult runOnDisplay(const std::vector<std::string>& argv, const std::string& display,
                       const std::filesystem::path& log, std::chrono::milliseconds limit) {
    RunResult result;
    const pid_t pid = spawnOnDisplay(argv, display, log);
    if (pid < 0) return result;
    result.started = true;
    int status = 0;
    if (!waitUntil([&] { return reaped(pid, status); }, limit)) {
        result.timedOut = true;
        stop(pid);
        return result;
    }
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

}  // namespace brenvale::testbed
