#pragma once

// Top-level windows on X11.
//
// Which windows count: with an EWMH window manager, the clients it lists in
// _NET_CLIENT_LIST_STACKING (it already leaves out override-redirect pop-ups and unmanaged
// helpers); without one, the root's children that are viewable and not override-redirect (an
// unmapped window is then neither shown nor minimisable, so it is no candidate). Under a manager
// that does not speak EWMH those children are frames: the window inside carrying WM_STATE is
// the one listed.
//
// Minimised: _NET_WM_STATE_HIDDEN, or WM_STATE Iconic, or (under a window manager) not viewable -
// a window on another workspace is therefore minimised too, which is what discovery needs: its
// pixels cannot be captured.
//
// Handles are client window ids. The outer rectangle is in root coordinates and includes the
// frame: the reparenting frame when there is one, else _NET_FRAME_EXTENTS, and the X border.

#include "platform/x11/xlib.h"

#include <memory>
#include <optional>

#include "platform/platform.h"
#include "platform/x11/connection.h"

namespace brenvale::platform::x11 {

// The window that holds `client` on screen: its top-most ancestor below the root (the window
// manager's frame), or the client itself when it is not reparented. Nothing when it vanished.
[[nodiscard]] std::optional<Window> frameOf(Connection& c, Window client);

class X11WindowSystem : public WindowSystem {
public:
    explicit X11WindowSystem(std::shared_ptr<Connection> connection);

    [[nodiscard]] std::vector<WindowInfo> topLevelWindows() const override;
    [[nodiscard]] std::optional<WindowInfo> findByTitle(std::string_view title) const override;
    [[nodiscard]] std::optional<WindowInfo> info(WindowHandle w) const override;
    Status resize(WindowHandle w, int width, int height) override;
    Status move(WindowHandle w, int left, int top) override;
    Status bringToTop(WindowHandle w) override;
    [[nodiscard]] WindowHandle windowAt(Point screen) const override;
    // _NET_ACTIVE_WINDOW under an EWMH manager, else the X input focus.
    [[nodiscard]] WindowHandle activeWindow() const override;
    [[nodiscard]] Result<std::string> processExecutablePath(WindowHandle w) const override;
    // Linux executables carry no version resource: always an Error.
    [[nodiscard]] Result<std::string> fileVersion(const std::string& path) const override;

private:
    [[nodiscard]] bool hasWindowManager() const;
    [[nodiscard]] std::vector<Window> stackingTopFirst() const;
    [[nodiscard]] std::optional<WindowInfo> describe(Window w, bool managed) const;

    std::shared_ptr<Connection> c_;
};

}  // namespace brenvale::platform::x11
