#pragma once

// Test plumbing shared by the tests that need a real X server: a private Xvfb and programs run on
// it. These are real processes, so every wait here is bounded polling of the child or the server.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brenvale::testbed {

// Whether `program` is an executable file in a folder of PATH.
[[nodiscard]] bool installed(const std::string& program);

// Polls `ready` every few milliseconds until it holds or `limit` has passed.
bool waitUntil(const std::function<bool()>& ready,
               std::chrono::milliseconds limit = std::chrono::milliseconds(3000));

// An Xvfb on a display number it picks itself (-displayfd), 1600 × 1000 at 24 bits and the
// 96 pixels per inch the program expects; killed on destruction.
class Xvfb {
public:
    // Nothing when it could not start; `error` says why ("Xvfb is not installed" when it is not).
    static std::unique_ptr<Xvfb> start(std::string& error);
    Xvfb(pid_t pid, std::string display) : pid_(pid), display_(std::move(display)) {}
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    ~Xvfb();

    [[nodiscard]] const std::string& display() const { return display_; }  // ":<n>"
    void kill();

private:
    pid_t pid_ = -1;
    std::string display_;
};

// A program run on `display` for as long as this lives (a window manager, a test window), ended on
// destruction. Its stdout and stderr go to `output`, or stay the test's own when that is empty.
class DisplayClient {
public:
    DisplayClient(const std::string& display, const std::vector<std::string>& argv,
                  const std::filesystem::path& output = "/dev/null");
    DisplayClient(const DisplayClient&) = delete;
    DisplayClient& operator=(const DisplayClient&) = delete;
    ~DisplayClient();
    [[nodiscard]] bool started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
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

}  // namespace brenvale::testbed
