#include "vision/hsv.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "vision/hsv_table.h"

namespace brenvale::vision {

namespace {

// HSV of already scaled channels (0..99); shared by toHsv and lookupHsv.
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

}  // namespace

int scaledChannel(std::uint8_t c) {
    return static_cast<int>(std::lround(static_cast<double>(c) * 99.0 / 255.0));
}

Hsv toHsv(base::Rgb c) {
    return hsvOfScaled(scaledChannel(c.r), scaledChannel(c.g), scaledChannel(c.b));
}

Hsv lookupHsv(base::Rgb c) {
    return hsvOfScaled(lookupScaled(c.r), lookupScaled(c.g), lookupScaled(c.b));
}

namespace detail {

namespace {

using I16 = std::int16_t;
template <typename T>
using Lanes = std::array<T, kHsvBlock>;

// r, g, b of each pixel, already scaled to 0..99.
struct ScaledChannels {
    Lanes<I16> r, g, b;
};

ScaledChannels scaledChannels(const base::Rgb* px, int n) {
    // Pixels are three bytes, which the compiler cannot split into channels with plain vector
    // loads, so read them two at a time as 64-bit words from a padded copy of the block.
    static_assert(std::endian::native == std::endian::little, "the channel shifts assume it");
    std::array<std::uint8_t, 3 * kHsvBlock + 2> bytes;
    const auto used = 3 * static_cast<std::size_t>(n);
    if (used > 0) std::memcpy(bytes.data(), px, used);
    std::memset(bytes.data() + used, 0, bytes.size() - used);
    std::array<std::uint64_t, kHsvBlock / 2> words;
    for (std::size_t i = 0; i < words.size(); ++i) std::memcpy(&words[i], &bytes[6 * i], 8);

    Lanes<std::uint8_t> r, g, b;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::uint64_t w = words[i];
        r[2 * i] = static_cast<std::uint8_t>(w);
        g[2 * i] = static_cast<std::uint8_t>(w >> 8);
        b[2 * i] = static_cast<std::uint8_t>(w >> 16);
        r[2 * i + 1] = static_cast<std::uint8_t>(w >> 24);
        g[2 * i + 1] = static_cast<std::uint8_t>(w >> 32);
        b[2 * i + 1] = static_cast<std::uint8_t>(w >> 40);
    }
    ScaledChannels out;
    for (std::size_t i = 0; i < kHsvBlock; ++i) {
        out.r[i] = static_cast<I16>(lookupScaled(r[i]));
        out.g[i] = static_cast<I16>(lookupScaled(g[i]));
        out.b[i] = static_cast<I16>(lookupScaled(b[i]));
    }
    return out;
}

// A float quotient truncated is the integer one for these small operands: the exact quotient is
// either a whole number, which float division gives exactly, or at least 1/99 away from one,
// far more than the division's rounding error.
I16 quotient(I16 num, I16 den) {
    return static_cast<I16>(static_cast<float>(static_cast<int>(num)) /
                            static_cast<float>(static_cast<int>(den)));
}

}  // namespace

void hsvOfBlock(const base::Rgb* px, int n, HsvBlock& out) {
    const ScaledChannels c = scaledChannels(px, n);
    // Dividends and divisors first, so the divisions below run in a loop of their own; the
    // divisors are kept at least 1 (the quotient is 0 then anyway).
    Lanes<I16> sNum, sDen, hNum, hDen, hBase;
    for (std::size_t i = 0; i < kHsvBlock; ++i) {
        const I16 r = c.r[i], g = c.g[i], b = c.b[i];
        const I16 mx = std::max(r, std::max(g, b));
        const I16 mn = std::min(r, std::min(g, b));
        const auto d = static_cast<I16>(mx - mn);
        out.v[i] = mx;
        sNum[i] = static_cast<I16>(d * 99);
        sDen[i] = std::max(mx, I16{1});
        // All-ones masks in place of branches: red is the largest, else green, else blue.
        const auto isR = static_cast<I16>(-static_cast<I16>(r == mx));
        const auto isG = static_cast<I16>(~isR & -static_cast<I16>(g == mx));
        const auto isB = static_cast<I16>(~(isR | isG));
        const auto num =
            static_cast<I16>((static_cast<I16>(g - b) & isR) | (static_cast<I16>(b - r) & isG) |
                             (static_cast<I16>(r - g) & isB));
        hNum[i] = static_cast<I16>(num * 60);
        hDen[i] = std::max(d, I16{1});
        hBase[i] = static_cast<I16>((I16{120} & isG) | (I16{240} & isB));
    }
    for (std::size_t i = 0; i < kHsvBlock; ++i) {
        out.s[i] = quotient(sNum[i], sDen[i]);
        const auto h = static_cast<I16>(quotient(hNum[i], hDen[i]) + hBase[i]);
        out.h[i] = static_cast<I16>(h < 0 ? h + 360 : h);
    }
    for (int i = n; i < kHsvBlock; ++i) out.v[static_cast<std::size_t>(i)] = -1;
}

}  // namespace detail

}  // namespace brenvale::vision
