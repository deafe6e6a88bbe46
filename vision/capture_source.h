#pragma once

#include "base/image.h"
#include "base/region.h"

namespace brenvale::vision {

// Where the capture puts the window: working-image pixel (x, y) shows window pixel
// (x - CropX, y - CropY). Emulator discovery chooses them.
struct CropOffsets {
    int CropX = 0;
    int CropY = 0;
    friend bool operator==(const CropOffsets&, const CropOffsets&) = default;
};

// The capture window's two ways of reading the emulator. It owns the crop offsets: the full
// capture applies them itself, and whoever asks for a quick grab reads them here to turn
// working-image coordinates into window coordinates (see toWindowRect).
class CaptureSource {
public:
    virtual ~CaptureSource() = default;
    // A fresh capture of the whole emulator window into the working image.
    virtual void ResimYakala() = 0;
    // The pixels of a rectangle in window coordinates (title bar included), read from the window
    // itself; the result has the rectangle's size.
    [[nodiscard]] virtual base::Image grabWindowRect(base::Region windowRect) = 0;
    [[nodiscard]] virtual CropOffsets crop() const = 0;
};

// A working-image region as the window rectangle it shows.
[[nodiscard]] constexpr base::Region toWindowRect(base::Region imageRegion, CropOffsets crop) {
    return base::Region{imageRegion.x - crop.CropX, imageRegion.y - crop.CropY,
                        imageRegion.x1 - crop.CropX, imageRegion.y1 - crop.CropY};
}

// What a full capture of a window with these pixels gives: an image of the window's size with the
// window drawn at (CropX, CropY); what falls outside is lost, what the window does not cover stays
// black. Backends that have the window's pixels as an image (the simulated game) use it.
[[nodiscard]] base::Image placeCapture(const base::Image& window, CropOffsets crop);

// A rectangle of the window's pixels, window coordinates; parts outside the window are black.
[[nodiscard]] base::Image copyWindowRect(const base::Image& window, base::Region windowRect);

}  // namespace brenvale::vision
