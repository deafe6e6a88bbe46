#pragma once

// Test windows on a private X server: each is an x11_test_window process that logs the events it
// gets, so tests can see what reached it.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "testbed/temp_folder.h"
#include "testbed/xvfb.h"

namespace brenvale::testbed {

// One x11_test_window process; its log file lives in a temporary folder of its own.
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
    // Declared first, so the window ends before its log goes.
    TempFolder folder_{"x11"};
    std::filesystem::path log_;
    std::optional<testbed::DisplayClient> process_;
    bool ready_ = false;
};

}  // namespace brenvale::testbed
