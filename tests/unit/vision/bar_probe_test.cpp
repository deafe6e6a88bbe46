#include "vision/bar_probe.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace brenvale::vision {
namespace {

constexpr base::Rgb kBar{220, 220, 220};     // light gray: H 0, S 0, V 85
constexpr base::Rgb kDarkGray{60, 60, 60};   // V 23
constexpr base::Rgb kDarkRed{150, 40, 40};   // H 0, S 71, V 58
constexpr base::Rgb kBright{250, 250, 250};  // V 97: a bar pixel, not dark

TEST(HalfRoundedToEven, HalvesGoToTheEvenNeighbour) {
    const int expected[] = {0, 0, 1, 2, 2, 2, 3, 4, 4, 4};
    for (int count = 0; count < 10; ++count)
        EXPECT_EQ(halfRoundedToEven(count), expected[count]) << count;
}

base::Image screen() {
    return base::Image(1280, 720);
}

void paintBar(base::Image& img, int row, int first, int count) {
    for (int x = first; x < first + count; ++x) img.setPixel(x, row, kBar);
}

TEST(BarProbe, MiddleIsFirstPlusHalfTheCount) {
    base::Image img = screen();
    paintBar(img, 99, 500, 5);
    EXPECT_EQ(barTestColumn(img, kBossHuntBar), 502);
    paintBar(img, 99, 700, 2);  // bar pixels need not touch: 7 in all, from 500
    EXPECT_EQ(barTestColumn(img, kBossHuntBar), 504);
}

TEST(BarProbe, OnlyTheScannedColumnsCount) {
    base::Image img = screen();
    paintBar(img, 99, 390, 10);  // left of 400
    paintBar(img, 99, 920, 10);  // right of 919
    EXPECT_EQ(barTestColumn(img, kBossHuntBar), 0);
    paintBar(img, 99, 919, 1);
    EXPECT_EQ(barTestColumn(img, kBossHuntBar), 919);
}

struct ProbeCase {
    const char* what;
    base::Rgb below;
    bool result;
};

class BarProbeTest : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(BarProbeTest, LooksUnderTheMiddle) {
    base::Image img = screen();
    paintBar(img, 99, 600, 9);
    img.setPixel(604, 112, GetParam().below);
    EXPECT_EQ(probeBar(img, kBossHuntBar), GetParam().result) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Pixels, BarProbeTest,
                         ::testing::Values(ProbeCase{"dark gray", kDarkGray, true},
                                           ProbeCase{"dark red", kDarkRed, true},
                                           ProbeCase{"bright", kBright, false},
                                           ProbeCase{"black", {0, 0, 0}, false},
                                           ProbeCase{"green", {40, 120, 40}, false}),
                         ::brenvale::testsupport::CaseName{});

TEST(BarProbe, NoBarPixelTestsColumnZero) {
    base::Image img = screen();
    img.setPixel(0, 112, kDarkGray);
    EXPECT_TRUE(probeBar(img, kBossHuntBar));
    img.setPixel(0, 112, kBright);
    EXPECT_FALSE(probeBar(img, kBossHuntBar));
}

TEST(BarProbe, QuickVariantReadsTheGrabbedRectangle) {
    base::Image grab(545, 16);
    paintBar(grab, 0, 100, 4);  // middle 102
    grab.setPixel(102, 15, kDarkRed);
    EXPECT_TRUE(probeBar(grab, kBossHuntBarQuick));
    grab.setPixel(102, 15, kBright);
    EXPECT_FALSE(probeBar(grab, kBossHuntBarQuick));
}

TEST(BarProbe, PixelsOutsideTheImageAreNeitherBarNorDark) {
    EXPECT_FALSE(probeBar(base::Image{}, kBossHuntBar));
    EXPECT_FALSE(probeBar(base::Image{}, kBossHuntBarQuick));
    base::Image narrow(450, 113);
    paintBar(narrow, 99, 400, 50);  // the scan runs off the right edge
    EXPECT_EQ(barTestColumn(narrow, kBossHuntBar), 425);
    base::Image shallow(1280, 100);  // the test row is below the image
    paintBar(shallow, 99, 600, 3);
    EXPECT_FALSE(probeBar(shallow, kBossHuntBar));
}

}  // namespace
}  // namespace brenvale::vision
