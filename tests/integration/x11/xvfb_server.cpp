#include "tests/integration/x11/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <thread>

extern char** environ;

namespace brenvale::x11test {
namespace {

bool onPathImpl(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string all = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= all.size()) {
        const auto end = std::min(all.find(':', start), all.size());
        const auto dir = all.substr(start, end - start);
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// The environment with DISPLAY pointing at `display`.
struct DisplayEnvironment {
    std::vector<std::string> text;
    std::vector<char*> pointers;
    explicit DisplayEnvironment(const std::string& display) {
        for (char** e = environ; *e != nullptr; ++e)
            if (std::string(*e).rfind("DISPLAY=", 0) != 0) text.emplace_back(*e);
        text.push_back("DISPLAY=" + display);
        for (auto& s : text) pointers.push_back(s.data());
        pointers.push_back(nullptr);
    }
};

pid_t spawn(const std::vector<std::string>& argv, const posix_spawn_file_actions_t* actions,
            char** env) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], actions, nullptr, args.data(), env) != 0) return -1;
    return pid;
}

void stop(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    int status = 0;
    const bool gone = waitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; },
                                std::chrono::milliseconds(2000));
    if (!gone) {
        ::kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
}

}  // namespace

bool installed(const std::string& program) {
    return onPathImpl(program);
}

DisplayClient::DisplayClient(const std::string& display, const std::vector<std::string>& argv) {
    DisplayEnvironment env(display);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_ = spawn(argv, &actions, env.pointers.data());
    posix_spawn_file_actions_destroy(&actions);
}

DisplayClient::~DisplayClient() {
    stop(pid_);
}

bool waitUntil(const std::function<bool()>& ready, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (ready()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::filesystem::path makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brenvale-x11-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return std::filesystem::temp_directory_path();
    return pattern;
}

std::unique_ptr<XvfbServer> XvfbServer::start(std::string& error) {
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
    // Xvfb picks a free display number and writes it to the pipe once it accepts connections. It
    // reports 100 pixels per inch unless told otherwise; the program wants the 96 of its target.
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
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) continue;
        char buffer[16];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        number.append(buffer, static_cast<std::size_t>(n));
        if (number.find('\n') != std::string::npos) break;
    }
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    if (number.empty()) {
        stop(pid);
        error = "Xvfb did not accept connections within 5 s";
        return nullptr;
    }
    return std::make_unique<XvfbServer>(pid, ":" + number);
}

XvfbServer::~XvfbServer() {
    kill();
}

void XvfbServer::kill() {
    stop(pid_);
    pid_ = -1;
}

TestWindow::TestWindow(const std::string& display, const std::string& title, int x, int y,
                       int width, int height) {
    log_ = makeTempDir() / "events.log";
    DisplayEnvironment env(display);
    pid_ = spawn({X11_TEST_WINDOW, "--title", title, "--x", std::to_string(x), "--y",
                  std::to_string(y), "--width", std::to_string(width), "--height",
                  std::to_string(height), "--log", log_.string()},
                 nullptr, env.pointers.data());
    ready_ = pid_ > 0 && waitUntil([&] { return logged("ready"); });
}

TestWindow::~TestWindow() {
    stop(pid_);
    std::error_code ec;
    std::filesystem::remove_all(log_.parent_path(), ec);
}

std::vector<std::string> TestWindow::log() const {
    std::vector<std::string> lines;
    std::ifstream in(log_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool TestWindow::logged(const std::string& line) const {
    const auto lines = log();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace brenvale::x11test
