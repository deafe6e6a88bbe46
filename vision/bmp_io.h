#pragma once

#include <cstdint>
#include <span>

#include "base/image.h"
#include "files/image_io.h"

namespace brenvale::vision {

// Limits on a BMP read from outside the program (the service's template pictures). A picture
// beyond them is refused rather than decoded.
struct BmpLimits {
    int maxWidth = 1280;
    int maxHeight = 720;
    std::size_t maxBytes = 4 * 1024 * 1024;
};

// Uncompressed Windows bitmaps: 24-bit, or 32-bit with the fourth byte ignored; bottom-up or
// top-down rows. Anything else (compressed, palette, OS/2 headers, a short buffer) is an error
// that says what is wrong.
[[nodiscard]] files::ImageFileResult<base::Image> decodeBmp(std::span<const std::uint8_t> data,
                                                            const BmpLimits& limits = {});
// A 24-bit bottom-up bitmap, as the program's pictures stream.
[[nodiscard]] files::Bytes encodeBmp(const base::Image& image);

}  // namespace brenvale::vision
