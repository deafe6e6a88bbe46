#include <gtest/gtest.h>

#include "tests/support/case_name.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "tests/unit/emulator/rig.h"
#include "vision/capture_source.h"

namespace brenvale::emulator {
namespace {

using testing::Rig;

// A plain window whose pixels are easy to follow: each pixel tells its own window coordinates.
struct Fixture {
    Fixture() {
        base::Image picture(40, 30);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                picture.setPixel(
                    x, y,
                    {static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 8), 100});
        platform::sim::PlainWindowLayout desc{"Game", platform::Rect{100, 50, 140, 80}};
        desc.picture = picture;
        rig.desktop.addWindow(desc);
        rig.state.PencereIsmi = "Game";
        window = *rig.desktop.windowSurface(rig.desktop.findByTitle("Game")->handle);
    }
    Rig rig;
    base::Image window;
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
    const base::Image& img = f.rig.capture.ImageEnView1;
    ASSERT_EQ(img.width(), 40);
    ASSERT_EQ(img.height(), 30);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int wx = x - GetParam().cropX;
            const int wy = y - GetParam().cropY;
            const base::Rgb expected =
                f.window.contains(wx, wy) ? f.window.pixel(wx, wy) : base::Rgb{};
            ASSERT_EQ(img.pixel(x, y), expected) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Capture, CaptureMapping,
                         ::testing::Values(CropCase{0, 0}, CropCase{-1, 2}, CropCase{-2, -6},
                                           CropCase{0, 3}, CropCase{50, 0}),
                         ::brenvale::testsupport::CaseName{});

TEST(Capture, MinusOneTwoLeavesTwoBlackRowsAndStartsAtWindowColumnOne) {
    Fixture f;
    f.rig.capture.CropX = -1;
    f.rig.capture.CropY = 2;
    f.rig.capture.ResimYakala();
    const base::Image& img = f.rig.capture.ImageEnView1;
    for (int x = 0; x < img.width(); ++x) {
        EXPECT_EQ(img.pixel(x, 0), base::Rgb{});
        EXPECT_EQ(img.pixel(x, 1), base::Rgb{});
    }
    EXPECT_EQ(img.pixel(0, 2), f.window.pixel(1, 0));
}

TEST(Capture, AWindowOverTheEmulatorShowsInTheCaptureButNotInTheQuickGrab) {
    Fixture f;
    f.rig.desktop.addWindow({"Popup", platform::Rect{120, 30, 200, 200}, {200, 0, 0}});
    f.rig.capture.ResimYakala();
    EXPECT_EQ(f.rig.capture.ImageEnView1.pixel(25, 15), (base::Rgb{200, 0, 0}));
    const base::Image grab = f.rig.capture.grabWindowRect({20, 10, 30, 20});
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
    const base::Image before = f.rig.capture.ImageEnView1;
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

// ---- the capture copies only when something shown changed ---------------------------------------

// A game whose pictures are patches of colour on black; it says exactly where it painted since
// any version.
class PatchGame final : public platform::sim::GameSurface {
public:
    PatchGame() : picture_(platform::sim::kGameWidth, platform::sim::kGameHeight) {}
    const base::Image& picture() const override { return picture_; }
    std::optional<std::uint64_t> version() const override { return version_; }
    std::optional<std::vector<base::Region>> changedSince(std::uint64_t since) const override {
        std::vector<base::Region> out;
        for (const auto& [v, r] : painted_)
            if (v > since) out.push_back(r);
        return out;
    }
    void pointerDown(platform::Point) override {}
    void pointerMove(platform::Point) override {}
    void pointerUp(platform::Point) override {}
    void keyDown(int) override {}
    void keyUp(int) override {}

    void paint(base::Region r, base::Rgb c) {
        ++version_;
        painted_.emplace_back(version_, r);
        for (int y = r.y; y < r.y1; ++y)
            for (int x = r.x; x < r.x1; ++x) picture_.setPixel(x, y, c);
    }

private:
    base::Image picture_;
    std::uint64_t version_ = 0;
    std::vector<std::pair<std::uint64_t, base::Region>> painted_;
};

struct RefreshFixture {
    RefreshFixture() {
        game = std::make_shared<PatchGame>();
        emulator = rig.desktop.addEmulator({platform::sim::EmulatorModel::BlueStacks5,
                                            std::nullopt,
                                            {40, 20},
                                            0,
                                            0,
                                            false,
                                            false,
                                            false,
                                            false,
                                            game});
        rig.state.PencereIsmi = rig.desktop.info(emulator)->title;
        rig.capture.CropX = 1;
        rig.capture.CropY = 2;
    }
    // What a capture from scratch gives: the desktop's rectangle placed at the crop.
    [[nodiscard]] base::Image expected() {
        const auto outer = rig.desktop.info(emulator)->outer;
        return vision::placeCapture(*rig.desktop.captureDesktop(outer), rig.capture.crop());
    }
    Rig rig;
    std::shared_ptr<PatchGame> game;
    platform::WindowHandle emulator = platform::kNoWindow;
};

struct VisibleChange {
    const char* what;
    std::function<void(RefreshFixture&)> make;
};

class CaptureRefresh : public ::testing::TestWithParam<VisibleChange> {};

// After any visible change the working image is what a capture from scratch gives, however the
// capture got there (patches only, or everything again).
TEST_P(CaptureRefresh, TheWorkingImageShowsEveryVisibleChange) {
    RefreshFixture f;
    f.game->paint({100, 100, 200, 150}, {200, 10, 10});
    f.rig.capture.ResimYakala();
    ASSERT_EQ(f.rig.capture.ImageEnView1, f.expected());
    GetParam().make(f);
    f.rig.capture.ResimYakala();
    EXPECT_EQ(f.rig.capture.ImageEnView1, f.expected()) << GetParam().what;
    // And once more after a game patch on top of the change.
    f.game->paint({150, 120, 400, 130}, {10, 200, 10});
    f.rig.capture.ResimYakala();
    EXPECT_EQ(f.rig.capture.ImageEnView1, f.expected()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Capture, CaptureRefresh,
    ::testing::Values(
        VisibleChange{"a game patch",
                      [](RefreshFixture& f) {
                          f.game->paint({0, 0, 1280, 3}, {1, 2, 3});
                          f.game->paint({1270, 700, 1280, 720}, {4, 5, 6});
                      }},
        VisibleChange{"the window moved",
                      [](RefreshFixture& f) { (void)f.rig.desktop.move(f.emulator, 47, 23); }},
        VisibleChange{"moved and a patch",
                      [](RefreshFixture& f) {
                          (void)f.rig.desktop.move(f.emulator, 0, 0);
                          f.game->paint({10, 10, 20, 20}, {9, 9, 9});
                      }},
        VisibleChange{"a window over the patch",
                      [](RefreshFixture& f) {
                          f.rig.desktop.addWindow({"Editor", platform::Rect{300, 200, 700, 400}});
                          f.game->paint({250, 150, 700, 400}, {50, 60, 70});
                      }},
        VisibleChange{"the crop changed", [](RefreshFixture& f) { f.rig.capture.CropY = -6; }},
        VisibleChange{
            "a quick grab replaced the working image",
            [](RefreshFixture& f) {
                f.rig.capture.ImageEnView1 = f.rig.capture.grabWindowRect({100, 100, 110, 110});
            }},
        VisibleChange{
            "a quick grab and a patch",
            [](RefreshFixture& f) {
                f.rig.capture.ImageEnView1 = f.rig.capture.grabWindowRect({100, 100, 110, 110});
                f.game->paint({500, 500, 510, 510}, {1, 1, 1});
            }},
        VisibleChange{"a pixel of the working image overwritten",
                      [](RefreshFixture& f) {
                          f.rig.capture.ImageEnView1.setPixel(200, 200, {255, 0, 255});
                      }}),
    ::brenvale::testsupport::CaseName{});

// Nothing shown changed (the pointer is not drawn): the working image is not written at all.
TEST(CaptureRefresh, NothingChangedNothingCopied) {
    RefreshFixture f;
    f.game->paint({100, 100, 200, 150}, {200, 10, 10});
    f.rig.capture.ResimYakala();
    const std::uint64_t revision = f.rig.capture.ImageEnView1.revision();
    f.rig.capture.ResimYakala();
    (void)f.rig.desktop.setCursorPos({300, 300});
    f.rig.capture.ResimYakala();
    EXPECT_EQ(f.rig.capture.ImageEnView1.revision(), revision);
    // A read of the pixels is no write.
    const base::Image& working = f.rig.capture.ImageEnView1;
    EXPECT_EQ(working.pixel(0, 0), f.expected().pixel(0, 0));
    f.rig.capture.ResimYakala();
    EXPECT_EQ(f.rig.capture.ImageEnView1.revision(), revision);
}

}  // namespace
}  // namespace brenvale::emulator
