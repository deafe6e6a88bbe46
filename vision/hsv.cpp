#include "vision/hsv.h"

#include <algorithm>
#include <cmath>

#include "vision/hsv_table.h"

namespace brenvale::vision {

namespace {

// HSV of already scaled channels (0..99); shared by the formula and the table.
Hsv hsvOfScaled(int r, int g, int b) {
    const int mx = std::max({r, g, b});
    const int mn = std::min({r, g, b});
    Hsv out;
    out.v = mx;
    out.s = mx == 0 ? 0 : (mx - mn) * 99 / mx;
    if (out.s == 0) return out;
    const int d = mx - mn;
    int h = 0;
    if (r == mx) {
        h = (g - b) * 60 / d;
    } else if (g == mx) {
        h = (b - r) * 60 / d + 120;
    } else {
        h = (r - g) * 60 / d + 240;
    }
    if (h < 0) h += 360;
    out.h = h;
    return out;
}

// round(c * 99 / 255) in integers: the product is never a half, so adding 127 rounds it.
constexpr int scaledExact(int c) {
    return (c * 99 + 127) / 255;
}

}  // namespace

int scaledChannel(std::uint8_t c) {
    return static_cast<int>(std::lround(static_cast<double>(c) * 99.0 / 255.0));
}

Hsv toHsv(Rgb c) {
    return hsvOfScaled(scaledChannel(c.r), scaledChannel(c.g), scaledChannel(c.b));
}

Hsv lookupHsv(Rgb c) {
    return detail::unpackHsv(detail::hsvTable().at(c));
}

namespace detail {

const HsvTable& hsvTable() {
    static const HsvTable table = [] {
        HsvTable t;
        for (int c = 0; c < 256; ++c) {
            const auto s = static_cast<std::uint32_t>(scaledExact(c));
            t.red[static_cast<std::size_t>(c)] = s * 10000u;
            t.green[static_cast<std::size_t>(c)] = s * 100u;
            t.blue[static_cast<std::size_t>(c)] = s;
        }
        t.packed.resize(100u * 100u * 100u);
        std::size_t i = 0;
        for (int r = 0; r < 100; ++r) {
            for (int g = 0; g < 100; ++g) {
                for (int b = 0; b < 100; ++b) {
                    const Hsv h = hsvOfScaled(r, g, b);
                    t.packed[i++] = static_cast<std::uint32_t>(h.v) |
                                    static_cast<std::uint32_t>(h.s) << 8 |
                                    static_cast<std::uint32_t>(h.h) << 16;
                }
            }
        }
        return t;
    }();
    return table;
}

}  // namespace detail

}  // namespace brenvale::vision
