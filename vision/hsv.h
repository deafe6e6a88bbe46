#pragma once

#include <algorithm>
#include <cstdint>

#include "base/image.h"

namespace brenvale::vision {

// The image pack's HSV: hue 0..359 degrees, saturation and value 0..99.
struct Hsv {
    int h = 0;
    int s = 0;
    int v = 0;
    friend bool operator==(const Hsv&, const Hsv&) = default;
};

// A channel byte on the 0..99 scale the HSV values use (rounded to nearest).
[[nodiscard]] int scaledChannel(std::uint8_t c);

// The conversion written out: scaled channels, V = max, S = (max - min) * 99 div max, and the hue
// from the largest channel, red winning a tie, then green.
[[nodiscard]] Hsv toHsv(base::Rgb c);

// The same conversion in integers only, for code that converts single pixels in a loop. Counting
// converts whole blocks of pixels instead (see countHsv).
[[nodiscard]] Hsv lookupHsv(base::Rgb c);

// An HSV box, every bound inclusive. An upper bound of 100 sets no limit for S and V.
struct HsvBox {
    int h1 = 0;
    int h2 = 0;
    int s1 = 0;
    int s2 = 0;
    int v1 = 0;
    int v2 = 0;

    [[nodiscard]] constexpr bool contains(Hsv c) const {
        return h1 <= c.h && c.h <= h2 && s1 <= c.s && c.s <= s2 && v1 <= c.v && c.v <= v2;
    }
    friend bool operator==(const HsvBox&, const HsvBox&) = default;
};

// A channel byte on the 0..99 scale as lookupHsv scales it: round(c * 99 / 255) in integers (the
// product is never a half, so adding 127 rounds it).
[[nodiscard]] constexpr int lookupScaled(int c) {
    return (c * 99 + 127) / 255;
}

// box.contains(lookupHsv(c)), with value and saturation tested first and without dividing: loops
// that test pixel after pixel against a box (the Boss Hunt bar probe) skip the hue for most.
[[nodiscard]] inline bool lookupHsvIn(base::Rgb c, const HsvBox& box) {
    // Scaling keeps the order of the channels, so V and S come from the raw largest and smallest.
    const int mx = lookupScaled(std::max({c.r, c.g, c.b}));
    if (mx < box.v1 || mx > box.v2) return false;
    // S = spread / mx rounded down, so s1 <= S <= s2 is s1 * mx <= spread < (s2 + 1) * mx.
    const int spread = (mx - lookupScaled(std::min({c.r, c.g, c.b}))) * 99;
    const bool sInBox =
        mx == 0 ? box.s1 <= 0 && 0 <= box.s2 : box.s1 * mx <= spread && spread < (box.s2 + 1) * mx;
    return sInBox && box.contains(lookupHsv(c));
}

}  // namespace brenvale::vision
