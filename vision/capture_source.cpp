#include "vision/capture_source.h"

#include <algorithm>
#include <cstring>

namespace brenvale::vision {

namespace {

// Copy `src` onto `dst` with src's (0, 0) at dst's (dx, dy), dropping what falls outside dst.
void blit(const base::Image& src, base::Image& dst, int dx, int dy) {
    const int x0 = std::max(0, -dx);
    const int y0 = std::max(0, -dy);
    const int x1 = std::min(src.width(), dst.width() - dx);
    const int y1 = std::min(src.height(), dst.height() - dy);
    if (x1 <= x0) return;
    for (int y = y0; y < y1; ++y) {
        std::memcpy(dst.row(y + dy) + x0 + dx, src.row(y) + x0,
                    static_cast<std::size_t>(x1 - x0) * sizeof(base::Rgb));
    }
}

}  // namespace

base::Image placeCapture(const base::Image& window, CropOffsets crop) {
    base::Image out(window.width(), window.height());
    blit(window, out, crop.CropX, crop.CropY);
    return out;
}

base::Image copyWindowRect(const base::Image& window, base::Region windowRect) {
    base::Image out(windowRect.width(), windowRect.height());
    blit(window, out, -windowRect.x, -windowRect.y);
    return out;
}

}  // namespace brenvale::vision
