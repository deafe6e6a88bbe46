#include "vision/pixel_count.h"

#include <cstdint>

#include "vision/hsv_table.h"

namespace brenvale::vision {

namespace {

// lo <= v <= hi as one unsigned comparison; only valid for lo <= hi.
inline bool within(std::uint32_t v, std::uint32_t lo, std::uint32_t span) {
    return v - lo <= span;
}

// A box clamped to the values the conversion can give, so the range tests above stay unsigned.
// Nothing when no HSV value can be inside.
struct ClampedBox {
    std::uint32_t h1, hSpan, s1, sSpan, v1, vSpan;
};

bool clampBox(HsvBox b, ClampedBox& out) {
    auto clamp = [](int lo, int hi, int max, std::uint32_t& l, std::uint32_t& span) {
        if (lo < 0) lo = 0;
        if (hi > max) hi = max;
        if (hi < lo) return false;
        l = static_cast<std::uint32_t>(lo);
        span = static_cast<std::uint32_t>(hi - lo);
        return true;
    };
    return clamp(b.h1, b.h2, 359, out.h1, out.hSpan) && clamp(b.s1, b.s2, 99, out.s1, out.sSpan) &&
           clamp(b.v1, b.v2, 99, out.v1, out.vSpan);
}

}  // namespace

int countHsv(const Image& image, Region region, HsvBox box) {
    const Region r = clipRegion(region, image.width(), image.height());
    ClampedBox b{};
    if (r.empty() || !clampBox(box, b)) return 0;

    const detail::HsvTable& table = detail::hsvTable();
    int count = 0;
    for (int y = r.y; y < r.y1; ++y) {
        const Rgb* row = image.row(y);
        for (int x = r.x; x < r.x1; ++x) {
            const std::uint32_t p = table.at(row[x]);
            count += static_cast<int>(within(p & 0xFFu, b.v1, b.vSpan) &
                                      within((p >> 8) & 0xFFu, b.s1, b.sSpan) &
                                      within(p >> 16, b.h1, b.hSpan));
        }
    }
    return count;
}

}  // namespace brenvale::vision
