#include <gtest/gtest.h>

#include "tests/unit/emulator/rig.h"

namespace brenvale::emulator {
namespace {

using testing::Rig;

// A plain window whose pixels are easy to follow: each pixel tells its own window coordinates.
struct Fixture {
    Fixture() {
        vision::Image picture(40, 30);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                picture.setPixel(
                    x, y,
                    {static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 8), 100});
        platform::sim::PlainWindowSpec spec{"Game", platform::Rect{100, 50, 140, 80}};
        spec.picture = picture;
        rig.desktop.addWindow(spec);
        rig.state.PencereIsmi = "Game";
        window = *rig.desktop.windowSurface(rig.desktop.findByTitle("Game")->handle);
    }
    Rig rig;
    vision::Image window;
};

struct CropCase {
    int cropX;
    int cropY;
};

class CaptureMapping : public ::testing::TestWithParam<CropCase> {};

// Working-image pixel (x, y) shows window pixel (x - CropX, y - CropY); what the copy does not
// reach stays black, what falls outside is lost.
TEST_P(CaptureMapping, WorkingPixelShowsTheWindowPixelLessTheCrop) {
    Fixture f;
    f.rig.capture.CropX = GetParam().cropX;
    f.rig.capture.CropY = GetParam().cropY;
    f.rig.capture.ResimYakala();
    const vision::Image& img = f.rig.capture.ImageEnView1;
    ASSERT_EQ(img.width(), 40);
    ASSERT_EQ(img.height(), 30);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int wx = x - GetParam().cropX;
            const int wy = y - GetParam().cropY;
            const vision::Rgb expected =
                f.window.contains(wx, wy) ? f.window.pixel(wx, wy) : vision::Rgb{};
            ASSERT_EQ(img.pixel(x, y), expected) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Capture, CaptureMapping,
                         ::testing::Values(CropCase{0, 0}, CropCase{-1, 2}, CropCase{-2, -6},
                                           CropCase{0, 3}, CropCase{50, 0}));

TEST(Capture, MinusOneTwoLeavesTwoBlackRowsAndStartsAtWindowColumnOne) {
    Fixture f;
    f.rig.capture.CropX = -1;
    f.rig.capture.CropY = 2;
    f.rig.capture.ResimYakala();
    const vision::Image& img = f.rig.capture.ImageEnView1;
    for (int x = 0; x < img.width(); ++x) {
        EXPECT_EQ(img.pixel(x, 0), vision::Rgb{});
        EXPECT_EQ(img.pixel(x, 1), vision::Rgb{});
    }
    EXPECT_EQ(img.pixel(0, 2), f.window.pixel(1, 0));
}

TEST(Capture, AWindowOverTheEmulatorShowsInTheCaptureButNotInTheQuickGrab) {
    Fixture f;
    f.rig.desktop.addWindow({"Popup", platform::Rect{120, 30, 200, 200}, {200, 0, 0}});
    f.rig.capture.ResimYakala();
    EXPECT_EQ(f.rig.capture.ImageEnView1.pixel(25, 15), (vision::Rgb{200, 0, 0}));
    const vision::Image grab = f.rig.capture.grabWindowRect({20, 10, 30, 20});
    EXPECT_EQ(grab.pixel(5, 5), f.window.pixel(25, 15));
}

struct GoneCase {
    const char* name;
    bool quickGrab;
    bool minimise;  // instead of closing
};

class WindowGone : public ::testing::TestWithParam<GoneCase> {};

// A window gone between discovery and capture stops everything; it never yields an empty image
// for the caller to act on.
TEST_P(WindowGone, StopsWithReelstormHasBeenClosed) {
    Fixture f;
    f.rig.capture.ResimYakala();
    const vision::Image before = f.rig.capture.ImageEnView1;
    f.rig.state.Durdur = true;
    const auto w = f.rig.desktop.findByTitle("Game")->handle;
    if (GetParam().minimise)
        f.rig.desktop.setMinimised(w, true);
    else
        f.rig.desktop.close(w);
    if (GetParam().quickGrab)
        EXPECT_THROW((void)f.rig.capture.grabWindowRect({0, 0, 5, 5}), runtime::SilentAbort);
    else
        EXPECT_THROW(f.rig.capture.ResimYakala(), runtime::SilentAbort);
    EXPECT_EQ(f.rig.dxStatusBar1.text(), "Reelstorm has been closed.");
    EXPECT_EQ(f.rig.ui.shown, (std::vector<std::string>{"stop"}));
    EXPECT_FALSE(f.rig.state.Durdur);
}

INSTANTIATE_TEST_SUITE_P(Capture, WindowGone,
                         ::testing::Values(GoneCase{"Capture", false, false},
                                           GoneCase{"QuickGrab", true, false},
                                           GoneCase{"QuickGrabMinimised", true, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Capture, QuickComparisonReadsTheWindowThroughTheCrop) {
    Fixture f;
    f.rig.capture.CropX = -2;
    f.rig.capture.CropY = -6;
    f.rig.library.setSlot("ImageEnView2", vision::copyWindowRect(f.window, {7, 16, 12, 21}));
    // Working (5, 10) is window (7, 16).
    EXPECT_TRUE(f.rig.comparer.ResimKiyaslaHizli(5, 10, 10, 15, "ImageEnView2", false));
}

}  // namespace
}  // namespace brenvale::emulator
