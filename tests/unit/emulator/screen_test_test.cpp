#include "vision/screen_test.h"

#include <gtest/gtest.h>

#include <array>

#include "emulator/screen_comparer.h"
#include "tests/unit/vision/fakes.h"

namespace brenvale::emulator {
namespace {

using vision::findScreenTest;
using vision::Method;
using vision::ScreenTest;

TEST(ScreenTestTable, RunsTheNamedTestThroughItsMethod) {
    base::Image working;
    base::Image scratch;
    vision::testing::FakeSlots slots;
    vision::testing::FakeCapture capture{working};
    vision::testing::FakeRuntime runtime;
    forms::MaskEdit lastMatch{"cxMaskEdit31"};
    forms::StatusBar status{"dxStatusBar1"};
    forms::MaskEdit ratio{"cxMaskEdit9"};
    ScreenComparer comparer{
        ComparerParts{working, scratch, slots, capture, runtime, lastMatch, status, ratio}};

    capture.window = base::Image(50, 50, {0, 0, 0});
    capture.window.setPixel(12, 12, {255, 255, 255});
    slots.slots["ImageEnV_Dark"] = base::Image(10, 10, {0, 0, 0});

    static constexpr std::array<ScreenTest, 3> kTests{{
        {"dark corner", {0, 0, 10, 10}, Method::ResimKiyasla, "ImageEnV_Dark", 0.0, true},
        {"spotted", {10, 10, 20, 20}, Method::ResimKiyaslaOranli, "ImageEnV_Dark", 0.995, false},
        {"spotted loosely",
         {10, 10, 20, 20},
         Method::ResimKiyaslaOranli,
         "ImageEnV_Dark",
         0.98,
         false},
    }};

    EXPECT_TRUE(runScreenTest(comparer, findScreenTest(kTests, "dark corner")));
    EXPECT_EQ(lastMatch.text(), "V_Dark");
    EXPECT_EQ(capture.captures, 1);
    EXPECT_FALSE(runScreenTest(comparer, findScreenTest(kTests, "spotted")));
    EXPECT_TRUE(runScreenTest(comparer, findScreenTest(kTests, "spotted loosely")));
    EXPECT_EQ(capture.captures, 1);
    EXPECT_THROW((void)findScreenTest(kTests, "missing"), std::out_of_range);
}

}  // namespace
}  // namespace brenvale::emulator
