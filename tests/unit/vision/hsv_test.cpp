#include "vision/hsv.h"

#include <gtest/gtest.h>

namespace brenvale::vision {
namespace {

struct HsvCase {
    Rgb c;
    Hsv hsv;
};

class HsvConversion : public ::testing::TestWithParam<HsvCase> {};

TEST_P(HsvConversion, GivesThePackValues) {
    const auto& [c, hsv] = GetParam();
    EXPECT_EQ(toHsv(c), hsv);
    EXPECT_EQ(lookupHsv(c), hsv);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeColours, HsvConversion,
    ::testing::Values(HsvCase{{255, 255, 255}, {0, 0, 99}},   // white
                      HsvCase{{255, 0, 0}, {0, 99, 99}},      // red
                      HsvCase{{0, 255, 0}, {120, 99, 99}},    // green
                      HsvCase{{0, 0, 255}, {240, 99, 99}},    // blue
                      HsvCase{{255, 255, 0}, {60, 99, 99}},   // red wins the tie with green
                      HsvCase{{255, 0, 255}, {300, 99, 99}},  // red wins the tie, hue wraps
                      HsvCase{{0, 255, 255}, {180, 99, 99}},  // green wins the tie with blue
                      HsvCase{{0, 0, 1}, {0, 0, 0}},          // blue scales to 0
                      HsvCase{{0, 0, 0}, {0, 0, 0}},          // black
                      HsvCase{{128, 64, 64}, {0, 49, 50}}));  // dark red

TEST(ScaledChannel, RoundsToNearest) {
    EXPECT_EQ(scaledChannel(0), 0);
    EXPECT_EQ(scaledChannel(1), 0);
    EXPECT_EQ(scaledChannel(2), 1);
    EXPECT_EQ(scaledChannel(128), 50);
    EXPECT_EQ(scaledChannel(255), 99);
}

// The counting loops read the table; this is what guarantees the table changed no result.
TEST(HsvLookup, EqualsTheFormulaForEveryColour) {
    int mismatches = 0;
    for (int r = 0; r < 256; ++r) {
        for (int g = 0; g < 256; ++g) {
            for (int b = 0; b < 256; ++b) {
                const Rgb c{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                            static_cast<std::uint8_t>(b)};
                if (lookupHsv(c) != toHsv(c) && ++mismatches <= 5)
                    ADD_FAILURE() << "lookup differs at " << r << "," << g << "," << b;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(HsvBox, BoundsAreInclusive) {
    const HsvBox box{10, 20, 30, 40, 50, 60};
    EXPECT_TRUE(box.contains({10, 30, 50}));
    EXPECT_TRUE(box.contains({20, 40, 60}));
    EXPECT_FALSE(box.contains({9, 35, 55}));
    EXPECT_FALSE(box.contains({15, 41, 55}));
    EXPECT_FALSE(box.contains({15, 35, 61}));
}

}  // namespace
}  // namespace brenvale::vision
