#include "vision/ocr/hsl_saturation.h"

#include <algorithm>
#include <cmath>

namespace brenvale::vision {

namespace {

std::uint8_t toByte(double unit) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0, 1.0) * 255.0));
}

}  // namespace

base::Rgb changeHslSaturation(base::Rgb pixel, int saturationChange) {
    if (saturationChange == 0) return pixel;
    if (pixel.r == pixel.g && pixel.g == pixel.b) return pixel;

    const double r = pixel.r / 255.0;
    const double g = pixel.g / 255.0;
    const double b = pixel.b / 255.0;
    const double hi = std::max({r, g, b});
    const double lo = std::min({r, g, b});
    const double delta = hi - lo;
    const double lightness = (hi + lo) / 2.0;
    const double chromaScale = 1.0 - std::abs(2.0 * lightness - 1.0);
    const double saturation = chromaScale > 0.0 ? delta / chromaScale : 0.0;

    double hue = 0.0;  // in sixths of a turn, 0 .. 6
    if (hi == r) {
        hue = std::fmod((g - b) / delta + 6.0, 6.0);
    } else if (hi == g) {
        hue = (b - r) / delta + 2.0;
    } else {
        hue = (r - g) / delta + 4.0;
    }

    const double newSaturation = std::clamp(saturation + saturationChange / 100.0, 0.0, 1.0);
    const double chroma = chromaScale * newSaturation;
    const double second = chroma * (1.0 - std::abs(std::fmod(hue, 2.0) - 1.0));
    const double base = lightness - chroma / 2.0;

    double r1 = 0, g1 = 0, b1 = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r1 = chroma, g1 = second;
            break;
        case 1:
            r1 = second, g1 = chroma;
            break;
        case 2:
            g1 = chroma, b1 = second;
            break;
        case 3:
            g1 = second, b1 = chroma;
            break;
        case 4:
            r1 = second, b1 = chroma;
            break;
        default:
            r1 = chroma, b1 = second;
            break;
    }
    return base::Rgb{toByte(r1 + base), toByte(g1 + base), toByte(b1 + base)};
}

base::Image changeHslSaturation(const base::Image& image, int saturationChange) {
    base::Image result = image;
    if (saturationChange == 0) return result;
    for (int y = 0; y < result.height(); ++y) {
        base::Rgb* row = result.row(y);
        for (int x = 0; x < result.width(); ++x)
            row[x] = changeHslSaturation(row[x], saturationChange);
    }
    return result;
}

}  // namespace brenvale::vision
