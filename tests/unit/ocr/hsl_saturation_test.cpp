#include "vision/ocr/hsl_saturation.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

#include <algorithm>

namespace brenvale::vision {
namespace {

int hslLightness255(base::Rgb p) {
    return (std::max({p.r, p.g, p.b}) + std::min({p.r, p.g, p.b}) + 1) / 2;
}

struct SaturationCase {
    base::Rgb in;
    int change;
    base::Rgb out;
};

class ChangeHslSaturation : public testing::TestWithParam<SaturationCase> {};

TEST_P(ChangeHslSaturation, GivesTheExpectedPixel) {
    const SaturationCase& c = GetParam();
    EXPECT_EQ(changeHslSaturation(c.in, c.change), c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChangeHslSaturation,
    testing::Values(
        // Gray pixels are never touched.
        SaturationCase{{0, 0, 0}, -150, {0, 0, 0}}, SaturationCase{{77, 77, 77}, -50, {77, 77, 77}},
        SaturationCase{{255, 255, 255}, -150, {255, 255, 255}},
        // -150 turns any colour to the gray of its HSL lightness.
        SaturationCase{{255, 0, 0}, -150, {128, 128, 128}},
        SaturationCase{{255, 214, 58}, -150, {157, 157, 157}},
        SaturationCase{{22, 46, 94}, -150, {58, 58, 58}},
        // -50 halves a fully saturated colour's saturation around its lightness, hue kept.
        SaturationCase{{255, 0, 0}, -50, {191, 64, 64}},
        SaturationCase{{0, 0, 255}, -50, {64, 64, 191}},
        // No change: the pixel as it was.
        SaturationCase{{12, 200, 99}, 0, {12, 200, 99}}),
    ::brenvale::testsupport::CaseName{});

TEST(ChangeHslSaturation, KeepsLightnessOfEveryColour) {
    for (int r = 0; r < 256; r += 17) {
        for (int g = 0; g < 256; g += 17) {
            for (int b = 0; b < 256; b += 17) {
                const base::Rgb in{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                   static_cast<std::uint8_t>(b)};
                for (int change : {-150, -50}) {
                    const base::Rgb out = changeHslSaturation(in, change);
                    EXPECT_NEAR(hslLightness255(out), hslLightness255(in), 1)
                        << r << "," << g << "," << b << " by " << change;
                }
            }
        }
    }
}

TEST(ChangeHslSaturation, AppliesToEveryPixelOfAnImage) {
    base::Image image(2, 1);
    image.setPixel(0, 0, {255, 0, 0});
    image.setPixel(1, 0, {40, 40, 40});
    const base::Image out = changeHslSaturation(image, -150);
    EXPECT_EQ(out.pixel(0, 0), (base::Rgb{128, 128, 128}));
    EXPECT_EQ(out.pixel(1, 0), (base::Rgb{40, 40, 40}));
}

}  // namespace
}  // namespace brenvale::vision
