#include "sim/game/palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace brenvale::sim {

namespace {

constexpr std::array kAll{
    boxes::kGreenBar,        boxes::kKeepButton,       boxes::kBiteSign,       boxes::kStrikeButton,
    boxes::kGaugeLight,      boxes::kBlueBar,          boxes::kGreenPanel,     boxes::kBlueStrip,
    boxes::kDarkStrip,       boxes::kYellowBanner,     boxes::kRedCorner,      boxes::kTakeColour,
    boxes::kResourceRed,     boxes::kProductionDialog, boxes::kBaitYellow,     boxes::kBaitWhite,
    boxes::kBaitGrey,        boxes::kEmptyStar,        boxes::kRadarWhite,     boxes::kRadarTeal,
    boxes::kRadarVivid,      boxes::kVariantMark,      boxes::kClassCommon,    boxes::kClassRare,
    boxes::kClassEpic,       boxes::kClassMythical,    boxes::kClassLegendary, boxes::kClassSpecial,
    boxes::kTournamentStart, boxes::kFinalSeconds,     boxes::kTopTier,        boxes::kPreCastPanel,
};

// The byte whose scaled value is s (0 … 99).
std::uint8_t byteOfScaled(int s) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(s * 255.0 / 99.0), 0L, 255L));
}

// Scaled channels of the colour with hue h (degrees), saturation s and value v (0 … 99).
std::array<double, 3> scaledOf(double h, double s, double v) {
    const double c = v * s / 99.0;
    const double hp = std::fmod(h, 360.0) / 60.0;
    const double x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1));
    const double m = v - c;
    std::array<double, 3> rgb{};
    if (hp < 1)
        rgb = {c, x, 0};
    else if (hp < 2)
        rgb = {x, c, 0};
    else if (hp < 3)
        rgb = {0, c, x};
    else if (hp < 4)
        rgb = {0, x, c};
    else if (hp < 5)
        rgb = {x, 0, c};
    else
        rgb = {c, 0, x};
    for (double& ch : rgb) ch += m;
    return rgb;
}

}  // namespace

std::span<const vision::HsvBox> allBoxes() {
    return kAll;
}

base::Rgb colourIn(const vision::HsvBox& box) {
    const int hHi = std::min(box.h2, 359);
    const int sHi = std::min(box.s2, 99);
    const int vHi = std::min(box.v2, 99);
    const double hc = (box.h1 + hHi) / 2.0;
    const double sc = (box.s1 + sHi) / 2.0;
    const double vc = (box.v1 + vHi) / 2.0;
    const auto guess = scaledOf(hc, sc, vc);
    // Walk the scaled cube around the guess; the conversion's rounding decides, so ask it.
    double best = std::numeric_limits<double>::max();
    std::optional<base::Rgb> found;
    for (int radius = 2; radius <= 12 && !found; radius += 5) {
        for (int dr = -radius; dr <= radius; ++dr)
            for (int dg = -radius; dg <= radius; ++dg)
                for (int db = -radius; db <= radius; ++db) {
                    const int r = static_cast<int>(std::lround(guess[0])) + dr;
                    const int g = static_cast<int>(std::lround(guess[1])) + dg;
                    const int b = static_cast<int>(std::lround(guess[2])) + db;
                    if (r < 0 || g < 0 || b < 0 || r > 99 || g > 99 || b > 99) continue;
                    const base::Rgb c{byteOfScaled(r), byteOfScaled(g), byteOfScaled(b)};
                    const vision::Hsv hsv = vision::toHsv(c);
                    if (!box.contains(hsv)) continue;
                    const double d = std::pow((hsv.h - hc) / 4.0, 2) + std::pow(hsv.s - sc, 2) +
                                     std::pow(hsv.v - vc, 2);
                    if (d < best) {
                        best = d;
                        found = c;
                    }
                }
    }
    if (!found) throw std::invalid_argument("no colour lies inside the HSV box");
    return *found;
}

}  // namespace brenvale::sim
