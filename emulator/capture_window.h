#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/image.h"
#include "forms/controls.h"
#include "forms/shared_state.h"
#include "platform/platform.h"
#include "vision/capture_source.h"

namespace brenvale::emulator {

// The capture source kind callers pass; the capture always copies the window's outer rectangle
// from the desktop, whatever the kind.
enum class GrabType { GTSCREEN, GTWINDOW, GTCLIENT };

// What the capture needs from outside: the platform, the emulator window's title, and the way
// everything is stopped when the window is gone.
struct CaptureParts {
    platform::WindowSystem& windows;
    platform::ScreenCapture& screen;
    const forms::SharedState& state;  // PencereIsmi
    forms::StatusBar& dxStatusBar1;   // main window: hidden status line
    // Performs the click of "STOP All Catching (F9)".
    std::function<void()> stopAllCatching;
};

// The capture window `TFmResim`: it holds the working image and the crop offsets, and copies the
// emulator window's pixels so that one set of working-image coordinates serves every emulator:
// working-image pixel (x, y) shows window pixel (x - CropX, y - CropY).
//
// A window that cannot be read (closed, or gone between discovery and capture) is a capture
// error: the capture stops everything with "Reelstorm has been closed." and aborts silently,
// rather than leaving an empty image for the caller to click on at the old position.
class CaptureWindow final : public vision::CaptureSource {
public:
    explicit CaptureWindow(CaptureParts parts) : p_(std::move(parts)) {}

    int CropX = 0;
    int CropY = 0;
    base::Image ImageEnView1;  // the working image
    base::Image ImageEnView3;  // the scratch slot of the comparisons

    // Captures the window titled PencereIsmi into Bild: Bild takes the window's outer size and the
    // desktop's pixels of that rectangle land at (CropX, CropY); what falls outside is lost, what
    // the copy does not reach stays black. Throws SilentAbort after the stop on any error.
    void ResimCapture(base::Image& Bild, GrabType gt, const std::string& PencereIsmi);
    // The fresh capture of every screen test: the working image, captured again. The capture
    // writes into the working image's own storage, and does nothing at all when the desktop says
    // nothing changed since the last one and the working image was not written meanwhile (a quick
    // grab replaces it, a reader clears it: both count as writes).
    void ResimYakala() override;
    // The quick grab: a rectangle in window coordinates from the window's own surface.
    [[nodiscard]] base::Image grabWindowRect(base::Region windowRect) override;
    [[nodiscard]] vision::CropOffsets crop() const override { return {CropX, CropY}; }

    // The pixels of a rectangle of the window's own surface (window coordinates, title bar
    // included), or what failed.
    [[nodiscard]] base::Result<base::Image> CaptureWindowRect(platform::WindowHandle hwnd,
                                                              base::Region Rect);

private:
    [[noreturn]] void closed();

    // What the last capture left in the working image.
    struct Delivered {
        platform::Rect source;  // the screen rectangle captured
        vision::CropOffsets crop;
        std::uint64_t desktopState = 0;
        std::uint64_t revision = 0;  // the working image's revision right after it
    };

    CaptureParts p_;
    std::optional<Delivered> delivered_;
};

}  // namespace brenvale::emulator
