#include "vision/pixel_count.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace brenvale::vision {
namespace {

constexpr base::Rgb kRed{255, 0, 0};
constexpr base::Rgb kGreen{0, 255, 0};

// 6 x 4, black with red in column 2 (all rows) and at (4, 1).
base::Image redMarks() {
    base::Image img(6, 4);
    for (int y = 0; y < 4; ++y) img.setPixel(2, y, kRed);
    img.setPixel(4, 1, kRed);
    img.setPixel(0, 0, kGreen);
    return img;
}

struct CountCase {
    const char* what;
    base::Region region;
    int count;
};

class PixelSayCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(PixelSayCount, CountsStrongRedInTheRegion) {
    EXPECT_EQ(countHsv(redMarks(), GetParam().region, kPixelSayBox), GetParam().count)
        << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Regions, PixelSayCount,
                         ::testing::Values(CountCase{"whole image", {0, 0, 6, 4}, 5},
                                           CountCase{"one pixel wide", {2, 0, 3, 4}, 4},
                                           CountCase{"one pixel", {4, 1, 5, 2}, 1},
                                           CountCase{"right column excluded", {0, 0, 2, 4}, 0},
                                           CountCase{"clipped to the image", {3, -10, 100, 100}, 1},
                                           CountCase{"x equals x1", {2, 0, 2, 4}, 0},
                                           CountCase{"y equals y1", {0, 2, 6, 2}, 0},
                                           CountCase{"wholly outside", {10, 10, 20, 20}, 0},
                                           CountCase{"reversed", {5, 3, 1, 1}, 0}),
                         ::brenvale::testsupport::CaseName{});

TEST(CountHsv, BoxBoundsAreInclusiveAndAnEmptyBoxCountsNothing) {
    const base::Image img = redMarks();
    const base::Region all{0, 0, 6, 4};
    EXPECT_EQ(countHsv(img, all, {120, 120, 99, 99, 99, 99}), 1);  // exactly green
    EXPECT_EQ(countHsv(img, all, {0, 359, 0, 100, 0, 0}), 18);     // black
    EXPECT_EQ(countHsv(img, all, {0, 359, 0, 100, 0, 100}), 24);   // everything
    EXPECT_EQ(countHsv(img, all, {10, 0, 0, 100, 0, 100}), 0);     // hue range inverted
    EXPECT_EQ(countHsv(img, all, {-20, 400, -1, 100, -1, 100}), 24);
    EXPECT_EQ(countHsv(img, all, {70000, 70010, 0, 100, 0, 100}), 0);    // far above the hues
    EXPECT_EQ(countHsv(img, all, {0, 359, 0, 100, -65536, -65536}), 0);  // far below the values
}

// Random pixels, half of them made of a few channel values so that ties between channels, grey
// and whole-number quotients are common; random sizes so that blocks end anywhere in a row.
base::Image randomImage(std::mt19937& gen) {
    std::uniform_int_distribution<int> size(1, 300);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> pick(0, 6);
    constexpr std::array<std::uint8_t, 7> kFew{0, 1, 2, 127, 128, 254, 255};
    base::Image img(size(gen), 1 + size(gen) % 6);
    auto channel = [&](bool few) {
        return few ? kFew[static_cast<std::size_t>(pick(gen))]
                   : static_cast<std::uint8_t>(byte(gen));
    };
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const bool few = byte(gen) < 128;
            img.setPixel(x, y, {channel(few), channel(few), channel(few)});
        }
    }
    return img;
}

int countByFormula(const base::Image& img, base::Region region, HsvBox box) {
    const base::Region r = base::clipRegion(region, img.width(), img.height());
    int n = 0;
    for (int y = r.y; y < r.y1; ++y)
        for (int x = r.x; x < r.x1; ++x) n += box.contains(toHsv(img.pixel(x, y))) ? 1 : 0;
    return n;
}

TEST(CountHsv, EqualsAPixelByPixelCountWithTheFormula) {
    std::mt19937 gen(7);
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    for (int round = 0; round < 300; ++round) {
        const base::Image img = randomImage(gen);
        const base::Region region{in(-5, img.width() / 2), in(-2, img.height() - 1),
                                  in(img.width() / 2, img.width() + 5), in(1, img.height() + 2)};
        // Fixed boxes (strong red, greys, narrow edges, the red hue's wrap) and random ones that
        // reach past the value ranges.
        std::vector<HsvBox> boxes{
            kPixelSayBox,         {0, 359, 0, 30, 50, 100}, {100, 200, 40, 80, 20, 70},
            {0, 3, 0, 3, 60, 97}, {300, 359, 1, 99, 1, 99}, {0, 0, 0, 0, 0, 0}};
        for (int k = 0; k < 6; ++k) {
            const int h1 = in(-10, 365);
            const int s1 = in(-2, 100);
            const int v1 = in(-2, 100);
            boxes.push_back({h1, h1 + in(-5, 120), s1, s1 + in(-2, 60), v1, v1 + in(-2, 60)});
        }
        for (const HsvBox& box : boxes) {
            ASSERT_EQ(countHsv(img, region, box), countByFormula(img, region, box))
                << "round " << round << ", image " << img.width() << "x" << img.height() << ", box "
                << box.h1 << ".." << box.h2 << " " << box.s1 << ".." << box.s2 << " " << box.v1
                << ".." << box.v2;
        }
    }
}

}  // namespace
}  // namespace brenvale::vision
