#pragma once

// Conversion of X image rows to RGB. Pure: takes the bytes and their layout, knows no server.

#include <cstdint>

#include "base/image.h"
#include "platform/platform.h"

namespace brenvale::platform::x11 {

// How a TrueColor pixel is stored, as an XImage describes it.
struct PixelLayout {
    int bitsPerPixel = 32;  // 16, 24 or 32
    bool msbFirst = false;  // byte order of one pixel
    std::uint32_t redMask = 0xff0000;
    std::uint32_t greenMask = 0x00ff00;
    std::uint32_t blueMask = 0x0000ff;
};

// Copies a width x height block of pixels (rows `bytesPerLine` apart) into `dest` with its top-left
// at (destX, destY). Every destination pixel must lie inside `dest`. Error for layouts we cannot
// read (palette visuals, odd sizes, empty masks).
Status convertToRgb(const std::uint8_t* data, int bytesPerLine, const PixelLayout& layout,
                    int width, int height, base::Image& dest, int destX, int destY);

}  // namespace brenvale::platform::x11
