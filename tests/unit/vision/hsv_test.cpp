#include "vision/hsv.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

#include <array>
#include <random>
#include <vector>

#include "vision/hsv_table.h"

namespace brenvale::vision {
namespace {

struct HsvCase {
    base::Rgb c;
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
                      HsvCase{{128, 64, 64}, {0, 49, 50}}),
    ::brenvale::testsupport::CaseName{});  // dark red

TEST(ScaledChannel, RoundsToNearest) {
    EXPECT_EQ(scaledChannel(0), 0);
    EXPECT_EQ(scaledChannel(1), 0);
    EXPECT_EQ(scaledChannel(2), 1);
    EXPECT_EQ(scaledChannel(128), 50);
    EXPECT_EQ(scaledChannel(255), 99);
}

// The counts convert pixels a block at a time and single-pixel code uses lookupHsv; this is what
// guarantees that neither changed a result.
TEST(HsvConversion, BlocksAndLookupEqualTheFormulaForEveryColour) {
    // Boxes with every bound in play, the hue's wrap and the unlimited upper bounds.
    const std::array boxes{HsvBox{0, 3, 0, 3, 60, 97}, HsvBox{0, 12, 0, 25, 6, 45},
                           HsvBox{0, 3, 15, 97, 25, 86}, HsvBox{200, 359, 40, 100, 0, 100}};
    std::vector<base::Rgb> row(256);
    detail::HsvBlock block;
    int mismatches = 0;
    auto report = [&](const char* what, base::Rgb c) {
        if (++mismatches <= 5)
            ADD_FAILURE() << what << " differs at " << int{c.r} << "," << int{c.g} << ","
                          << int{c.b};
    };
    for (int r = 0; r < 256; ++r) {
        for (int g = 0; g < 256; ++g) {
            for (int b = 0; b < 256; ++b)
                row[static_cast<std::size_t>(b)] = {static_cast<std::uint8_t>(r),
                                                    static_cast<std::uint8_t>(g),
                                                    static_cast<std::uint8_t>(b)};
            for (std::size_t start = 0; start < row.size(); start += detail::kHsvBlock) {
                detail::hsvOfBlock(&row[start], detail::kHsvBlock, block);
                for (std::size_t i = 0; i < detail::kHsvBlock; ++i) {
                    const base::Rgb c = row[start + i];
                    const Hsv want = toHsv(c);
                    if (Hsv{block.h[i], block.s[i], block.v[i]} != want) report("block", c);
                    if (lookupHsv(c) != want) report("lookup", c);
                    for (const HsvBox& box : boxes)
                        if (lookupHsvIn(c, box) != box.contains(want)) report("box test", c);
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// A block shorter than full reads only its own pixels (the last pixels of an image end the
// buffer) and marks the rest with a value no box holds.
TEST(HsvConversion, AShortBlockConvertsItsPixelsAndPadsTheRest) {
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> byte(0, 255);
    for (const int n : {0, 1, 2, 3, 64, detail::kHsvBlock - 1, detail::kHsvBlock}) {
        // Exactly n pixels in their own allocation, so a read past them is a sanitizer error.
        std::vector<base::Rgb> px(static_cast<std::size_t>(n));
        for (base::Rgb& c : px)
            c = {static_cast<std::uint8_t>(byte(gen)), static_cast<std::uint8_t>(byte(gen)),
                 static_cast<std::uint8_t>(byte(gen))};
        detail::HsvBlock block;
        detail::hsvOfBlock(px.data(), n, block);
        for (int i = 0; i < detail::kHsvBlock; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (i < n) {
                EXPECT_EQ((Hsv{block.h[k], block.s[k], block.v[k]}), toHsv(px[k]))
                    << "n " << n << " lane " << i;
            } else {
                EXPECT_EQ(block.v[k], -1) << "n " << n << " lane " << i;
            }
        }
    }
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
