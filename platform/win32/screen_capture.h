#pragma once

// Pixel copies on Windows: the desktop with BitBlt from the screen DC (what is shown, windows
// above included), a window's own surface with PrintWindow(PW_RENDERFULLCONTENT), which also
// reaches hardware-drawn content and covered windows, falling back to the window DC when the
// window renders nothing into it.

#include <memory>

#include "platform/platform.h"
#include "platform/win32/background_play.h"

namespace brenvale::platform::win32 {

enum class SurfaceMethod { PrintWindow, WindowDc };

class Win32ScreenCapture : public ScreenCapture {
public:
    // With background play on, a desktop capture that lies on the aimed window is taken from the
    // window's own surface instead.
    explicit Win32ScreenCapture(std::shared_ptr<BackgroundPlay> play = {});
    ~Win32ScreenCapture() override;
    Win32ScreenCapture(const Win32ScreenCapture&) = delete;
    Win32ScreenCapture& operator=(const Win32ScreenCapture&) = delete;

    Result<base::Image> captureDesktop(Rect screen) override;
    // Windows cannot tell what changed on the desktop: every call copies the whole rectangle.
    Result<std::optional<std::uint64_t>> captureDesktopInto(
        Rect screen, base::Image& out, std::optional<std::uint64_t> held) override;
    Result<base::Image> captureWindowRect(WindowHandle w, Rect windowRect) override;

    // One method only, no fallback (the tests try each).
    Result<base::Image> captureWindowRectBy(WindowHandle w, Rect windowRect, SurfaceMethod method);
    // The method the last window capture used.
    [[nodiscard]] SurfaceMethod lastSurfaceMethod() const { return lastMethod_; }

private:
    struct Canvas;
    std::unique_ptr<Canvas> canvas_;  // a memory DC and DIB section kept between captures
    SurfaceMethod lastMethod_ = SurfaceMethod::PrintWindow;
    std::shared_ptr<BackgroundPlay> play_;
    WindowHandle drawsNothingForPrintWindow_ = kNoWindow;
};

}  // namespace brenvale::platform::win32
