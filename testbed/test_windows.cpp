#include "testbed/test_windows.h"

#include <algorithm>
#include <fstream>

namespace brenvale::testbed {

TestWindow::TestWindow(const std::string& display, const std::string& title, int x, int y,
                       int width, int height)
    : log_(folder_ / "events.log") {
    // Its output stays the test's own, where a failing window's complaints are seen.
    process_.emplace(
        display,
        std::vector<std::string>{X11_TEST_WINDOW, "--title", title, "--x", std::to_string(x), "--y",
                                 std::to_string(y), "--width", std::to_string(width), "--height",
                                 std::to_string(height), "--log", log_.string()},
        std::filesystem::path());
    ready_ = process_->started() && testbed::waitUntil([&] { return logged("ready"); });
}

TestWindow::~TestWindow() {
    process_.reset();  // the window ends before its log goes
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

}  // namespace brenvale::testbed
