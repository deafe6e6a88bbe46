#pragma once

// The picture the test window paints: every pixel's colour follows from its window coordinates,
// so a capture can be checked pixel by pixel without a reference file.

#include <cstdint>

namespace brenvale::testbed {

struct PatternColour {
    std::uint8_t r, g, b;
};

inline PatternColour patternAt(int x, int y) {
    return {static_cast<std::uint8_t>(x * 5 + y), static_cast<std::uint8_t>(y * 3 + 17),
            static_cast<std::uint8_t>((x ^ y) + 64)};
}

}  // namespace brenvale::testbed
