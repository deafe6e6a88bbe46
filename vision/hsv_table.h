#pragma once

#include <array>
#include <cstdint>

#include "vision/hsv.h"

namespace brenvale::vision::detail {

// Pixels go through the HSV conversion a block at a time: the steps run over fixed-size arrays,
// which the compiler turns into vector code at the build's normal optimisation level.
inline constexpr int kHsvBlock = 128;

struct HsvBlock {
    std::array<std::int16_t, kHsvBlock> h{};
    std::array<std::int16_t, kHsvBlock> s{};
    std::array<std::int16_t, kHsvBlock> v{};
};

// HSV of the n pixels from px (0 <= n <= kHsvBlock), the same values as toHsv. Lanes n and on
// get V = -1, which no box holds, so a short block can be counted like a full one.
void hsvOfBlock(const base::Rgb* px, int n, HsvBlock& out);

}  // namespace brenvale::vision::detail
