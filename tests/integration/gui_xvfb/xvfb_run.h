#pragma once

// Test plumbing: a private Xvfb server and one program run on it. Real processes on a real server,
// so the waits here are bounded polling of the child, not sleeps in the code under test.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brenvale::guitest {

[[nodiscard]] bool installed(const std::string& program);

// An Xvfb on a display number it picks itself (-displayfd), 1600 × 1000 at 24 bits and the
// 96 pixels per inch the program expects; killed on destruction.
class Xvfb {
public:
    // Nothing when it could not start; `error` says why.
    static std::unique_ptr<Xvfb> start(std::string& error);
    Xvfb(pid_t pid, std::string display) : pid_(pid), display_(std::move(display)) {}
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    ~Xvfb();
    [[nodiscard]] const std::string& display() const { return display_; }  // ":<n>"

private:
    pid_t pid_ = -1;
    std::string display_;
};

// How a program run ended.
struct RunResult {
    bool started = false;
    bool timedOut = false;  // killed after the limit
    int exitCode = -1;      // when it exited by itself
};

// Runs argv on `display` with stdout and stderr going to `log`, and waits up to `limit` for it to
// end; a program still running then is killed.
[[nodiscard]] RunResult runOnDisplay(const std::vector<std::string>& argv,
                                     const std::string& display, const std::filesystem::path& log,
                                     std::chrono::milliseconds limit);

}  // namespace brenvale::guitest
