#pragma once

// Test plumbing: a private Xvfb server and test windows on it. Real processes on a real server,
// so every wait here is bounded polling with short sleeps.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brenvale::x11test {

// Polls `ready` every few milliseconds until it holds or `limit` has passed.
bool waitUntil(const std::function<bool()>& ready,
               std::chrono::milliseconds limit = std::chrono::milliseconds(3000));

// An Xvfb with a display number it picked itself (-displayfd), killed on destruction.
class XvfbServer {
public:
    // Nothing when Xvfb is not installed; `error` says why it could not start otherwise.
    static std::unique_ptr<XvfbServer> start(std::string& error);
    XvfbServer(pid_t pid, std::string display) : pid_(pid), display_(std::move(display)) {}
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;
    ~XvfbServer();

    [[nodiscard]] const std::string& display() const { return display_; }  // ":<n>"
    void kill();

private:
    pid_t pid_ = -1;
    std::string display_;
};

// One x11_test_window process; its log file lives in a temporary folder.
class TestWindow {
public:
    TestWindow(const std::string& display, const std::string& title, int x, int y, int width,
               int height);
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    ~TestWindow();

    // True once the window has painted itself.
    [[nodiscard]] bool ready() const { return ready_; }
    [[nodiscard]] std::vector<std::string> log() const;
    [[nodiscard]] bool logged(const std::string& line) const;

private:
    pid_t pid_ = -1;
    std::filesystem::path log_;
    bool ready_ = false;
};

[[nodiscard]] std::filesystem::path makeTempDir();

// A program run on `display` for the length of a test (a window manager), ended on destruction.
class DisplayClient {
public:
    DisplayClient(const std::string& display, const std::vector<std::string>& argv);
    DisplayClient(const DisplayClient&) = delete;
    DisplayClient& operator=(const DisplayClient&) = delete;
    ~DisplayClient();
    [[nodiscard]] bool started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

[[nodiscard]] bool installed(const std::string& program);

}  // namespace brenvale::x11test
