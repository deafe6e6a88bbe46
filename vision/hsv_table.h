#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "vision/hsv.h"

namespace brenvale::vision::detail {

// HSV of every scaled triple, packed as V | S << 8 | H << 16, indexed by r' * 10000 + g' * 100
// + b'. The per-byte tables already carry the multipliers, so a pixel costs three small loads and
// one load from the big table. Built once on first use and never changed afterwards.
struct HsvTable {
    std::array<std::uint32_t, 256> red{};
    std::array<std::uint32_t, 256> green{};
    std::array<std::uint32_t, 256> blue{};
    std::vector<std::uint32_t> packed;

    [[nodiscard]] std::uint32_t at(Rgb c) const {
        return packed[red[c.r] + green[c.g] + blue[c.b]];
    }
};

[[nodiscard]] const HsvTable& hsvTable();

[[nodiscard]] constexpr Hsv unpackHsv(std::uint32_t p) {
    return Hsv{static_cast<int>(p >> 16), static_cast<int>((p >> 8) & 0xFFu),
               static_cast<int>(p & 0xFFu)};
}

}  // namespace brenvale::vision::detail
