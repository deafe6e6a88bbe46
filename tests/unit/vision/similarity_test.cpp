#include "vision/similarity.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace brenvale::vision {
namespace {

base::Image randomImage(int w, int h, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    base::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y,
                         base::Rgb{static_cast<std::uint8_t>(byte(gen)),
                                   static_cast<std::uint8_t>(byte(gen)),
                                   static_cast<std::uint8_t>(byte(gen))});
    return img;
}

// The measure as written: the divided differences summed in row order.
double plainSimilarity(const base::Image& t, const base::Image& c) {
    const int w = std::min(t.width(), c.width());
    const int h = std::min(t.height(), c.height());
    if (w == 0 || h == 0) return 0.0;
    double sum = 0.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sum += std::abs(grayOf(t.pixel(x, y)) - grayOf(c.pixel(x, y))) / 255.0;
    return 1.0 - sum / (w * h);
}

TEST(GrayOf, UsesTheIntegerWeights) {
    struct Case {
        base::Rgb c;
        int gray;
    };
    for (const Case& k : {Case{{0, 0, 0}, 0}, Case{{255, 255, 255}, 255}, Case{{255, 0, 0}, 53},
                          Case{{0, 54, 0}, 38}, Case{{0, 0, 255}, 20}, Case{{1, 1, 1}, 1}}) {
        EXPECT_EQ(grayOf(k.c), k.gray) << int{k.c.r} << "," << int{k.c.g} << "," << int{k.c.b};
    }
}

TEST(Similarity, IdenticalPicturesAreOne) {
    const base::Image a = randomImage(20, 10, 1);
    EXPECT_EQ(similarity(a, a), 1.0);
}

TEST(Similarity, UniformPicturesFullyApartAreZero) {
    EXPECT_EQ(similarity(base::Image(10, 10, {255, 255, 255}), base::Image(10, 10, {0, 0, 0})),
              0.0);
}

TEST(Similarity, OnlyTheTopLeftOverlapCounts) {
    base::Image big(20, 20, {255, 255, 255});
    const base::Image small = randomImage(10, 10, 2);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) big.setPixel(x, y, small.pixel(x, y));
    EXPECT_EQ(similarity(big, small), 1.0);
    EXPECT_EQ(similarity(small, big), 1.0);
}

TEST(Similarity, ColoursOfEqualGrayDoNotCountOnlyTheirGray) {
    // Gray 53 against 38: 15 levels apart, though the colours have nothing in common.
    EXPECT_EQ(similarity(base::Image(1, 1, {255, 0, 0}), base::Image(1, 1, {0, 54, 0})),
              1.0 - 15.0 / 255.0);
    EXPECT_EQ(similarity(base::Image(1, 1, {255, 0, 0}), base::Image(1, 1, {0, 70, 50})), 1.0);
}

TEST(Similarity, NothingToCompareIsZero) {
    const base::Image some(10, 10, {7, 7, 7});
    EXPECT_EQ(similarity(base::Image{}, some), 0.0);
    EXPECT_EQ(similarity(some, base::Image{}), 0.0);
    EXPECT_EQ(similarity(some, base::Image(10, 0)), 0.0);
    EXPECT_EQ(similarity(base::Image{}, base::Image{}), 0.0);
}

TEST(Similarity, ExactlyOnTheThresholdDoesNotMatch) {
    base::Image cut(10, 10, {0, 0, 0});
    cut.setPixel(3, 4, {255, 255, 255});
    const double s = similarity(base::Image(10, 10, {0, 0, 0}), cut);
    EXPECT_EQ(s, 0.99);
    EXPECT_FALSE(matches(s, 0.99));
    EXPECT_TRUE(matches(s, 0.989));
}

TEST(Similarity, EqualsTheMeasureAsWrittenBitForBit) {
    // Sizes include one wider than the row buffer the sum works through.
    for (const auto& [w, h] :
         {std::pair{20, 20}, std::pair{1, 7}, std::pair{300, 3}, std::pair{757, 2}}) {
        const base::Image a = randomImage(w, h, 10u + static_cast<unsigned>(w));
        const base::Image b = randomImage(w + 3, h, 20u + static_cast<unsigned>(h));
        EXPECT_EQ(similarity(a, b), plainSimilarity(a, b)) << w << "x" << h;
    }
}

TEST(CutOut, CopiesTheClippedRegion) {
    const base::Image img = randomImage(8, 6, 3);
    const base::Image c = cutOut(img, {6, 4, 20, 20});
    ASSERT_EQ(c.width(), 2);
    ASSERT_EQ(c.height(), 2);
    EXPECT_EQ(c.pixel(1, 1), img.pixel(7, 5));
}

TEST(CutOut, EmptyOrOutsideRegionGivesEmptyImage) {
    const base::Image img = randomImage(8, 6, 4);
    for (const base::Region r :
         {base::Region{3, 3, 3, 5}, base::Region{3, 3, 5, 3}, base::Region{8, 0, 12, 4},
          base::Region{-5, -5, 0, 0}, base::Region{5, 5, 2, 2}}) {
        EXPECT_TRUE(cutOut(img, r).empty()) << r.x << "," << r.y << "-" << r.x1 << "," << r.y1;
    }
}

}  // namespace
}  // namespace brenvale::vision
