#pragma once

// Top-level windows on Windows: EnumWindows lists them top of the Z order first. Only visible
// windows count (a minimised window is still visible); message-only windows are never listed.
// The outer rectangle is GetWindowRect's, frame and title bar included.

#include "platform/platform.h"

namespace brenvale::platform::win32 {

class Win32WindowSystem : public WindowSystem {
public:
    [[nodiscard]] std::vector<WindowInfo> topLevelWindows() const override;
    [[nodiscard]] std::optional<WindowInfo> findByTitle(std::string_view title) const override;
    [[nodiscard]] std::optional<WindowInfo> info(WindowHandle w) const override;
    Status resize(WindowHandle w, int width, int height) override;
    Status move(WindowHandle w, int left, int top) override;
    Status bringToTop(WindowHandle w) override;
    [[nodiscard]] WindowHandle windowAt(Point screen) const override;
    [[nodiscard]] Result<std::string> processExecutablePath(WindowHandle w) const override;
    [[nodiscard]] Result<std::string> fileVersion(const std::string& path) const override;
};

}  // namespace brenvale::platform::win32
