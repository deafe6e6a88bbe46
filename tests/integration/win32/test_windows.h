#pragma once

// Test windows for the Windows backend: each is a win32_test_window process that logs the input
// it gets, so tests can see what reached it. Real processes: every wait is bounded polling.

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace brenvale::win32test {

struct WindowLayout {
    std::string title;
    int x = 0, y = 0, width = 200, height = 100;
    bool popup = false;                // no frame: the outer rectangle is the picture
    std::filesystem::path frame = {};  // a PNG to paint instead of the test pattern
};

class TestWindow {
public:
    explicit TestWindow(const WindowLayout& layout);
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    ~TestWindow();

    // Its top-level window once it has painted itself; nullptr when it never did.
    [[nodiscard]] HWND hwnd() const { return window_; }
    [[nodiscard]] std::vector<std::string> log() const;
    // Waits a little for `line` to be logged.
    [[nodiscard]] bool logged(const std::string& line) const;

private:
    std::filesystem::path log_;
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

bool waitUntil(const std::function<bool()>& ready,
               std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

// Runs a program with `arguments`, waits for it (up to a minute) and returns its exit code and
// everything it printed.
struct ProgramRun {
    int code = -1;
    std::string output;
};
ProgramRun runProgram(const std::filesystem::path& program, const std::wstring& arguments);

}  // namespace brenvale::win32test
