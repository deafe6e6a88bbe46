#include "platform/x11/pixel_format.h"

#include <bit>
#include <string>

namespace brenvale::platform::x11 {
namespace {

// One colour channel: where its bits sit and how to stretch them to 0..255.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    explicit Channel(std::uint32_t m)
        : mask(m), shift(std::countr_zero(m)), bits(std::popcount(m)) {}

    [[nodiscard]] std::uint8_t extract(std::uint32_t pixel) const {
        const std::uint32_t v = (pixel & mask) >> shift;
        if (bits >= 8) return static_cast<std::uint8_t>(v >> (bits - 8));
        const std::uint32_t max = (1u << bits) - 1u;
        return static_cast<std::uint8_t>((v * 255u + max / 2u) / max);
    }
};

std::uint32_t readPixel(const std::uint8_t* p, int bytes, bool msbFirst) {
    std::uint32_t v = 0;
    if (msbFirst) {
        for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    } else {
        for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    }
    return v;
}

bool contiguous(std::uint32_t m) {
    if (m == 0) return false;
    const std::uint32_t shifted = m >> std::countr_zero(m);
    return (shifted & (shifted + 1u)) == 0;
}

}  // namespace

Status convertToRgb(const std::uint8_t* data, int bytesPerLine, const PixelLayout& layout,
                    int width, int height, base::Image& dest, int destX, int destY) {
    const int bpp = layout.bitsPerPixel;
    if (bpp != 16 && bpp != 24 && bpp != 32)
        return Error{"unsupported pixel size of " + std::to_string(bpp) + " bits"};
    if (!contiguous(layout.redMask) || !contiguous(layout.greenMask) ||
        !contiguous(layout.blueMask))
        return Error{"the screen's visual is not TrueColor"};
    if (width <= 0 || height <= 0) return {};
    if (destX < 0 || destY < 0 || destX + width > dest.width() || destY + height > dest.height())
        return Error{"pixel block does not fit the image"};
    const int bytes = bpp / 8;
    if (bytesPerLine < width * bytes) return Error{"image rows are shorter than their pixels"};

    const Channel r(layout.redMask), g(layout.greenMask), b(layout.blueMask);
    // The common case (32-bit, little-endian, 8 bits per channel) without the generic reads.
    const bool fast = bpp == 32 && !layout.msbFirst && layout.redMask == 0xff0000u &&
                      layout.greenMask == 0x00ff00u && layout.blueMask == 0x0000ffu;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* src = data + static_cast<std::ptrdiff_t>(y) * bytesPerLine;
        base::Rgb* out = dest.row(destY + y) + destX;
        if (fast) {
            for (int x = 0; x < width; ++x, src += 4) out[x] = {src[2], src[1], src[0]};
            continue;
        }
        for (int x = 0; x < width; ++x, src += bytes) {
            const std::uint32_t p = readPixel(src, bytes, layout.msbFirst);
            out[x] = {r.extract(p), g.extract(p), b.extract(p)};
        }
    }
    return {};
}

}  // namespace brenvale::platform::x11
