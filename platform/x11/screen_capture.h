#pragma once

// Pixel copies on X11: MIT-SHM when the server offers it (one shared segment, grown as needed and
// reused), plain XGetImage otherwise or after shared memory fails once. Parts of a requested
// rectangle outside the screen (or outside the window) come back opaque black.

#include "platform/x11/xlib.h"

#include <memory>

#include "platform/platform.h"
#include "platform/x11/connection.h"

namespace brenvale::platform::x11 {

class X11ScreenCapture : public ScreenCapture {
public:
    explicit X11ScreenCapture(std::shared_ptr<Connection> connection);
    ~X11ScreenCapture() override;
    X11ScreenCapture(const X11ScreenCapture&) = delete;
    X11ScreenCapture& operator=(const X11ScreenCapture&) = delete;

    Result<base::Image> captureDesktop(Rect screen) override;
    // X tells nothing about what changed: every call copies the rectangle.
    Result<std::optional<std::uint64_t>> captureDesktopInto(
        Rect screen, base::Image& out, std::optional<std::uint64_t> held) override;
    // Reads the window's own drawable (its frame when a window manager reparented it), so
    // windows above it do not show; the window must be mapped.
    Result<base::Image> captureWindowRect(WindowHandle w, Rect windowRect) override;

    // Whether the last copy went through shared memory (for tests and timings).
    [[nodiscard]] bool usingSharedMemory() const { return shmUsable_; }

private:
    // Copies drawable pixels (x, y, width, height), all inside the drawable, into `dest` at
    // (destX, destY).
    Status grab(Drawable from, Visual* visual, int depth, int x, int y, int width, int height,
                base::Image& dest, int destX, int destY);
    Status grabShared(Drawable from, Visual* visual, int depth, int x, int y, int width, int height,
                      base::Image& dest, int destX, int destY);
    Status ensureSegment(std::size_t bytes);
    void releaseSegment();

    std::shared_ptr<Connection> c_;
    bool shmUsable_ = false;
    XShmSegmentInfo segment_{};
    std::size_t segmentBytes_ = 0;
};

}  // namespace brenvale::platform::x11
