#include "tests/integration/gui_xvfb/xvfb_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

extern char** environ;

namespace brenvale::guitest {
namespace {

using Clock = std::chrono::steady_clock;

pid_t spawn(const std::vector<std::string>& argv, const posix_spawn_file_actions_t* actions,
            char** env) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], actions, nullptr, args.data(), env) != 0) return -1;
    return pid;
}

// Waits for the child up to `limit`; its wait status, or nothing while it still runs.
std::optional<int> reap(pid_t pid, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    for (;;) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void stop(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    if (reap(pid, std::chrono::milliseconds(2000))) return;
    ::kill(pid, SIGKILL);
    int status = 0;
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

std::unique_ptr<Xvfb> Xvfb::start(std::string& error) {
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
    const pid_t pid = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                             "1600x1000x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"},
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
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < deadline && number.find('\n') == std::string::npos) {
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
    stop(pid_);
}

RunResult runOnDisplay(const std::vector<std::string>& argv, const std::string& display,
                       const std::filesystem::path& log, std::chrono::milliseconds limit) {
    // The environment with DISPLAY pointing at the server, and no platform override.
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
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const pid_t pid = spawn(argv, &actions, env.data());
    posix_spawn_file_actions_destroy(&actions);

    RunResult result;
    if (pid < 0) return result;
    result.started = true;
    const auto status = reap(pid, limit);
    if (!status) {
        result.timedOut = true;
        stop(pid);
        return result;
    }
    if (WIFEXITED(*status)) result.exitCode = WEXITSTATUS(*status);
    return result;
}

}  // namespace brenvale::guitest
