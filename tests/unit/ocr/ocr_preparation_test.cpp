#include "vision/ocr/ocr_preparation.h"

#include <gtest/gtest.h>

namespace brenvale::vision {
namespace {

// A 12 x 8 picture: a 2 x 4 bar of ink at (5, 2) on a plain background.
base::Image bar(base::Rgb ink, base::Rgb background) {
    base::Image image(12, 8, background);
    for (int y = 2; y < 6; ++y) {
        for (int x = 5; x < 7; ++x) image.setPixel(x, y, ink);
    }
    return image;
}

struct PolarityCase {
    const char* name;
    base::Rgb ink;
    base::Rgb background;
};

class PrepareForOcr : public testing::TestWithParam<PolarityCase> {};

TEST_P(PrepareForOcr, GivesDarkInkOfOneHeightOnAWhiteFrame) {
    OcrPreparation preparation;
    preparation.inkHeight = 24;
    preparation.border = 10;
    const GrayImage g = prepareForOcr(bar(GetParam().ink, GetParam().background), preparation);
    // The ink's box (2 x 4) scaled to 24 rows, framed by 10 pixels of background.
    ASSERT_EQ(g.height, 24 + 2 * 10);
    ASSERT_EQ(g.width, 12 + 2 * 10);
    EXPECT_EQ(g.at(0, 0), 255);
    EXPECT_EQ(g.at(g.width - 1, g.height - 1), 255);
    EXPECT_EQ(g.at(g.width / 2, g.height / 2), 0);
}

INSTANTIATE_TEST_SUITE_P(Schemes, PrepareForOcr,
                         testing::Values(PolarityCase{"LightOnDark", {250, 250, 250}, {22, 46, 94}},
                                         PolarityCase{"DarkOnLight", {38, 40, 52}, {226, 230, 236}},
                                         PolarityCase{
                                             "YellowOnBrown", {255, 214, 58}, {98, 60, 30}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(PrepareForOcr, APlainPictureStaysPlain) {
    const GrayImage g = prepareForOcr(base::Image(6, 4, {40, 40, 40}), OcrPreparation{});
    ASSERT_FALSE(g.pixels.empty());
    for (auto v : g.pixels) EXPECT_EQ(v, g.pixels.front());
}

TEST(SideBySide, RepeatsEveryRow) {
    const GrayImage g{2, 2, {1, 2, 3, 4}};
    const GrayImage twice = sideBySide(g);
    EXPECT_EQ(twice.width, 4);
    EXPECT_EQ(twice.pixels, (std::vector<std::uint8_t>{1, 2, 1, 2, 3, 4, 3, 4}));
}

}  // namespace
}  // namespace brenvale::vision
