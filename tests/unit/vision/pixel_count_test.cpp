#include "vision/pixel_count.h"

#include <gtest/gtest.h>

#include <random>

namespace brenvale::vision {
namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};

// 6 x 4, black with red in column 2 (all rows) and at (4, 1).
Image redMarks() {
    Image img(6, 4);
    for (int y = 0; y < 4; ++y) img.setPixel(2, y, kRed);
    img.setPixel(4, 1, kRed);
    img.setPixel(0, 0, kGreen);
    return img;
}

struct CountCase {
    const char* what;
    Region region;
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
                                           CountCase{"reversed", {5, 3, 1, 1}, 0}));

TEST(CountHsv, BoxBoundsAreInclusiveAndAnEmptyBoxCountsNothing) {
    const Image img = redMarks();
    const Region all{0, 0, 6, 4};
    EXPECT_EQ(countHsv(img, all, {120, 120, 99, 99, 99, 99}), 1);  // exactly green
    EXPECT_EQ(countHsv(img, all, {0, 359, 0, 100, 0, 0}), 18);     // black
    EXPECT_EQ(countHsv(img, all, {0, 359, 0, 100, 0, 100}), 24);   // everything
    EXPECT_EQ(countHsv(img, all, {10, 0, 0, 100, 0, 100}), 0);     // hue range inverted
    EXPECT_EQ(countHsv(img, all, {-20, 400, -1, 100, -1, 100}), 24);
}

TEST(CountHsv, EqualsAPixelByPixelCountWithTheFormula) {
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> byte(0, 255);
    Image img(64, 48);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(
                x, y,
                {static_cast<std::uint8_t>(byte(gen)), static_cast<std::uint8_t>(byte(gen)),
                 static_cast<std::uint8_t>(byte(gen))});
    const Region r{3, 5, 60, 40};
    for (const HsvBox box : {kPixelSayBox, HsvBox{0, 359, 0, 30, 50, 100},
                             HsvBox{100, 200, 40, 80, 20, 70}, HsvBox{0, 3, 0, 3, 60, 97}}) {
        int expected = 0;
        for (int y = r.y; y < r.y1; ++y)
            for (int x = r.x; x < r.x1; ++x) expected += box.contains(toHsv(img.pixel(x, y)));
        EXPECT_EQ(countHsv(img, r, box), expected);
    }
}

}  // namespace
}  // namespace brenvale::vision
