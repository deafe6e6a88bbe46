#include "vision/pixel_count.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "vision/hsv_table.h"

namespace brenvale::vision {

namespace {

using I16 = std::int16_t;

// A box clamped to the values the conversion can give, so its bounds fit the 16-bit lanes.
struct ClampedBox {
    I16 h1, h2, s1, s2, v1, v2;
};

// Nothing when no HSV value can be inside.
std::optional<ClampedBox> clampBox(HsvBox b) {
    // Bounds far outside are pulled to just outside, so that they cannot wrap around in 16 bits.
    auto clamp = [](int lo, int hi, int max, I16& l, I16& h) {
        l = static_cast<I16>(std::clamp(lo, 0, max + 1));
        h = static_cast<I16>(std::clamp(hi, -1, max));
        return l <= h;
    };
    ClampedBox out{};
    if (clamp(b.h1, b.h2, 359, out.h1, out.h2) && clamp(b.s1, b.s2, 99, out.s1, out.s2) &&
        clamp(b.v1, b.v2, 99, out.v1, out.v2))
        return out;
    return std::nullopt;
}

// The pixels of one block inside the box. Padding lanes have V = -1 and never count.
int countBlock(const detail::HsvBlock& hsv, const ClampedBox& b) {
    // 16-bit lanes throughout, the counter too: a block holds far fewer pixels than it can count.
    I16 count = 0;
    for (std::size_t i = 0; i < detail::kHsvBlock; ++i) {
        const I16 h = hsv.h[i], s = hsv.s[i], v = hsv.v[i];
        count =
            static_cast<I16>(count + (static_cast<I16>(h >= b.h1) & static_cast<I16>(h <= b.h2) &
                                      static_cast<I16>(s >= b.s1) & static_cast<I16>(s <= b.s2) &
                                      static_cast<I16>(v >= b.v1) & static_cast<I16>(v <= b.v2)));
    }
    return count;
}

}  // namespace

int countHsv(const base::Image& image, base::Region region, HsvBox box) {
    const base::Region r = base::clipRegion(region, image.width(), image.height());
    const std::optional<ClampedBox> b = clampBox(box);
    if (r.empty() || !b) return 0;

    detail::HsvBlock hsv;
    int count = 0;
    for (int y = r.y; y < r.y1; ++y) {
        const base::Rgb* row = image.row(y);
        for (int x = r.x; x < r.x1; x += detail::kHsvBlock) {
            detail::hsvOfBlock(row + x, std::min(detail::kHsvBlock, r.x1 - x), hsv);
            count += countBlock(hsv, *b);
        }
    }
    return count;
}

}  // namespace brenvale::vision
