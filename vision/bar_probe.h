#pragma once

#include "base/image.h"
#include "vision/hsv.h"

namespace brenvale::vision {

// The Boss Hunt bar probe: find the light bar on one row, take its middle column and look at the
// pixel a little below it.
struct BarProbe {
    int scanRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;  // inclusive
    int testRow = 0;
};

// On the full capture (`BossHuntPixelOrtasi`) and on the quick grabbed rectangle
// (`BossHuntPixelOrtasiHizli`).
inline constexpr BarProbe kBossHuntBar{99, 400, 919, 112};
inline constexpr BarProbe kBossHuntBarQuick{0, 25, 544, 15};

// Light gray to white: a bar pixel.
inline constexpr HsvBox kBarPixel{0, 3, 0, 3, 60, 97};
// Under the bar's middle: dark gray or dark red means yes.
inline constexpr HsvBox kBarDarkGray{0, 12, 0, 25, 6, 45};
inline constexpr HsvBox kBarDarkRed{0, 3, 15, 97, 25, 86};

// count / 2 rounded to nearest, halves to the even neighbour: 1 -> 0, 3 -> 2, 5 -> 2.
[[nodiscard]] constexpr int halfRoundedToEven(int count) {
    const int half = count / 2;
    if (count % 2 == 0) return half;
    return half % 2 == 0 ? half : half + 1;
}

// The column the probe tests: the first bar pixel's column plus half the bar pixel count; column 0
// when the row has no bar pixel. Scan pixels outside the image are not bar pixels.
[[nodiscard]] int barTestColumn(const base::Image& image, BarProbe probe);

// True when the pixel under the bar's middle is dark gray or dark red; a test pixel outside the
// image (a small or empty capture) is false.
[[nodiscard]] bool probeBar(const base::Image& image, BarProbe probe);

}  // namespace brenvale::vision
