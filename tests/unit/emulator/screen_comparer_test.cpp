#include "emulator/screen_comparer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/unit/vision/fakes.h"
#include "vision/similarity.h"

namespace brenvale::emulator {
namespace {

using vision::cutOut;
using vision::testing::FakeCapture;
using vision::testing::FakeRuntime;
using vision::testing::FakeSlots;

constexpr base::Rgb kBlack{0, 0, 0};
constexpr base::Rgb kWhite{255, 255, 255};

// A 100 x 80 emulator window, black, with a 10 x 10 picture of varying grays at (40, 30).
struct ComparerTest : ::testing::Test {
    ComparerTest() {
        capture.window = base::Image(100, 80);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const auto v = static_cast<std::uint8_t>(20 * x + 5 * y);
                picture.setPixel(x, y, {v, v, v});
                capture.window.setPixel(40 + x, 30 + y, {v, v, v});
            }
    }

    // Turn the first `n` pixels of the window region (40, 30)-(50, 40) white, row by row.
    void spoil(int n) {
        for (int i = 0; i < n; ++i) capture.window.setPixel(40 + i % 10, 30 + i / 10, kWhite);
    }

    base::Image picture{10, 10};
    base::Image working;
    base::Image scratch;
    FakeSlots slots;
    FakeCapture capture{working};
    FakeRuntime runtime;
    forms::MaskEdit lastMatch{"cxMaskEdit31"};
    forms::StatusBar status{"dxStatusBar1"};
    forms::MaskEdit ratio{"cxMaskEdit9"};
    ScreenComparer comparer{
        ComparerParts{working, scratch, slots, capture, runtime, lastMatch, status, ratio}};
};

// One comparison call, as the tables below drive it.
using Call = std::function<bool(ScreenComparer&, std::string_view slot, bool capture)>;

struct CaptureRule {
    const char* name;
    Call call;
    bool flag;
    int captures;
};

TEST_F(ComparerTest, EachComparisonCapturesAsItsRuleSays) {
    const Call kiyasla = [](ScreenComparer& c, std::string_view s, bool f) {
        return c.ResimKiyasla(40, 30, 50, 40, s, f);
    };
    const Call ayrintili = [](ScreenComparer& c, std::string_view s, bool f) {
        return c.ResimKiyaslaAyrintili(40, 30, 50, 40, s, f);
    };
    const Call kiyasla2 = [](ScreenComparer& c, std::string_view s, bool f) {
        return c.ResimKiyasla2(40, 30, 50, 40, s, f);
    };
    const Call kiyasla3 = [](ScreenComparer& c, std::string_view s, bool f) {
        return c.ResimKiyasla3(40, 30, 50, 40, s, f);
    };
    const Call oranli = [](ScreenComparer& c, std::string_view s, bool f) {
        return c.ResimKiyaslaOranli(40, 30, 50, 40, s, f, 0.5);
    };
    const CaptureRule rules[] = {
        {"ResimKiyasla", kiyasla, false, 1},
        {"ResimKiyasla", kiyasla, true, 1},
        {"ResimKiyaslaAyrintili", ayrintili, false, 1},
        {"ResimKiyasla3", kiyasla3, false, 1},
        {"ResimKiyasla2", kiyasla2, false, 0},
        {"ResimKiyasla2", kiyasla2, true, 1},
        {"ResimKiyaslaOranli", oranli, false, 0},
        {"ResimKiyaslaOranli", oranli, true, 1},
    };
    slots.slots["ImageEnView10"] = picture;
    for (const CaptureRule& r : rules) {
        capture.captures = 0;
        working = base::Image{};
        const bool matched = r.call(comparer, "ImageEnView10", r.flag);
        EXPECT_EQ(capture.captures, r.captures) << r.name << " flag " << r.flag;
        // Without a capture the working image is still empty: nothing to compare, no match.
        EXPECT_EQ(matched, r.captures == 1) << r.name << " flag " << r.flag;
    }
}

TEST_F(ComparerTest, CastTestsCaptureAsTheirRulesSay) {
    slots.slots["ImageEnV_KaydirmaliBalikIbre"] = picture;
    slots.slots["ImageEnV_CastIbre3"] = picture;
    EXPECT_TRUE(comparer.ResimKiyaslaCastIsabet(40, 30, 50, 40));
    EXPECT_EQ(capture.captures, 1);
    EXPECT_TRUE(comparer.ResimKiyaslaCastIbre(40, 30, 50, 40));  // the latest capture
    EXPECT_EQ(capture.captures, 1);
    slots.slots.erase("ImageEnV_CastIbre3");
    EXPECT_FALSE(comparer.ResimKiyaslaCastIbre(40, 30, 50, 40));
}

struct Threshold {
    const char* name;
    std::function<bool(ScreenComparer&)> call;
    int pixelsAtThreshold;  // differing pixels out of 100 that put the similarity right on it
};

TEST_F(ComparerTest, ThresholdsAreStrict) {
    const std::string slot = "ImageEnView20";
    const Threshold table[] = {
        {"ResimKiyasla 0.99",
         [&](ScreenComparer& c) { return c.ResimKiyasla(40, 30, 50, 40, slot, true); }, 1},
        {"ResimKiyasla2 0.8",
         [&](ScreenComparer& c) { return c.ResimKiyasla2(40, 30, 50, 40, slot, true); }, 20},
        {"ResimKiyasla3 0.92",
         [&](ScreenComparer& c) { return c.ResimKiyasla3(40, 30, 50, 40, slot, true); }, 8},
        {"ResimKiyaslaOranli 0.7",
         [&](ScreenComparer& c) { return c.ResimKiyaslaOranli(40, 30, 50, 40, slot, true, 0.7); },
         30},
        {"ResimKiyaslaHizli 0.95",
         [&](ScreenComparer& c) { return c.ResimKiyaslaHizli(40, 30, 50, 40, slot, false); }, 5},
    };
    // A black template against a window whose first n pixels of the region turned white.
    slots.slots[slot] = base::Image(10, 10, kBlack);
    const base::Image original = capture.window;
    for (const Threshold& t : table) {
        capture.window = original;
        for (int y = 30; y < 40; ++y)
            for (int x = 40; x < 50; ++x) capture.window.setPixel(x, y, kBlack);
        spoil(t.pixelsAtThreshold - 1);
        EXPECT_TRUE(t.call(comparer)) << t.name << " just above";
        spoil(t.pixelsAtThreshold);
        EXPECT_FALSE(t.call(comparer)) << t.name << " exactly on";
    }
}

TEST_F(ComparerTest, AyrintiliNeedsMoreThan0_996) {
    // 25 x 10: one white pixel of 250 is exactly 0.996.
    slots.slots["ImageEnView11"] = base::Image(25, 10, kBlack);
    capture.window = base::Image(100, 80, kBlack);
    EXPECT_TRUE(comparer.ResimKiyaslaAyrintili(0, 0, 25, 10, "ImageEnView11", false));
    capture.window.setPixel(3, 3, kWhite);
    EXPECT_FALSE(comparer.ResimKiyaslaAyrintili(0, 0, 25, 10, "ImageEnView11", false));
}

struct SideEffect {
    const char* name;
    Call call;
    const char* slot;
    bool toLastMatch;  // else the hidden status line
    const char* text;
};

TEST_F(ComparerTest, AMatchNamesTheSlotWhereItsRuleSays) {
    const SideEffect table[] = {
        {"ResimKiyasla",
         [](ScreenComparer& c, std::string_view s, bool f) {
             return c.ResimKiyasla(40, 30, 50, 40, s, f);
         },
         "ImageEnView100", true, "View100"},
        {"ResimKiyaslaAyrintili",
         [](ScreenComparer& c, std::string_view s, bool f) {
             return c.ResimKiyaslaAyrintili(40, 30, 50, 40, s, f);
         },
         "ImageEnView100", false, "View100"},
        {"ResimKiyasla2",
         [](ScreenComparer& c, std::string_view s, bool f) {
             return c.ResimKiyasla2(40, 30, 50, 40, s, f);
         },
         "ImageEnView100", false, "100"},
        {"ResimKiyasla3",
         [](ScreenComparer& c, std::string_view s, bool f) {
             return c.ResimKiyasla3(40, 30, 50, 40, s, f);
         },
         "ImageEnView100", false, "100"},
        {"ResimKiyaslaOranli",
         [](ScreenComparer& c, std::string_view s, bool f) {
             return c.ResimKiyaslaOranli(40, 30, 50, 40, s, f, 0.9);
         },
         "ImageEnV_CastAl", false, "ImageEnV_CastAl"},
        {"ResimKiyaslaHizli",
         [](ScreenComparer& c, std::string_view s, bool f) {
             return c.ResimKiyaslaHizli(40, 30, 50, 40, s, f);
         },
         "ImageEnV_CastAl", true, "V_CastAl"},
        {"ResimKiyaslaHizliBolge",
         [](ScreenComparer& c, std::string_view s, bool f) {
             return c.ResimKiyaslaHizliBolge(40, 30, 50, 40, s, 0, 0, 0, 0, f, false, 0.9);
         },
         "ImageEnV_CastAl", true, "V_CastAl"},
    };
    for (const SideEffect& e : table) {
        slots.slots.clear();
        lastMatch.setText("before");
        status.setText("before");
        // No such slot: no match, nothing written.
        EXPECT_FALSE(e.call(comparer, e.slot, true)) << e.name;
        EXPECT_EQ(lastMatch.text(), "before") << e.name;
        EXPECT_EQ(status.text(), "before") << e.name;

        slots.slots[e.slot] = picture;
        EXPECT_TRUE(e.call(comparer, e.slot, true)) << e.name;
        EXPECT_EQ(e.toLastMatch ? lastMatch.text() : status.text(), e.text) << e.name;
        EXPECT_EQ(e.toLastMatch ? status.text() : lastMatch.text(), "before") << e.name;
    }
}

TEST_F(ComparerTest, OranliShowsTheSimilarityWithSixDecimalsMatchOrNot) {
    slots.slots["ImageEnView5"] = base::Image(10, 10, kBlack);
    capture.window = base::Image(100, 80, kBlack);
    capture.window.setPixel(0, 0, kWhite);
    EXPECT_FALSE(comparer.ResimKiyaslaOranli(0, 0, 10, 10, "ImageEnView5", true, 0.995));
    EXPECT_EQ(ratio.text(), "0.990000");
    EXPECT_TRUE(comparer.ResimKiyaslaOranli(1, 0, 11, 10, "ImageEnView5", true, 0.995));
    EXPECT_EQ(ratio.text(), "1.000000");
}

TEST_F(ComparerTest, FishingBattleRewardScreenTriesSmallThenLarge) {
    capture.window = base::Image(1280, 720, kBlack);
    slots.slots["ImageEnV_FishingBattleOdulEkrani"] = base::Image(20, 10, kWhite);
    slots.slots["ImageEnV_FishingBattleOdulEkraniBuyuk"] = base::Image(20, 10, kBlack);
    // The small one fails, the large one (9 rows lower) matches: two fresh captures.
    EXPECT_TRUE(comparer.FishingBattleOdulEkrani());
    EXPECT_EQ(capture.captures, 2);
    EXPECT_EQ(status.text(), "ImageEnV_FishingBattleOdulEkraniBuyuk");
    // The small one matches: one capture.
    capture.captures = 0;
    slots.slots["ImageEnV_FishingBattleOdulEkrani"] = base::Image(20, 10, kBlack);
    EXPECT_TRUE(comparer.FishingBattleOdulEkrani());
    EXPECT_EQ(capture.captures, 1);
    EXPECT_EQ(status.text(), "ImageEnV_FishingBattleOdulEkrani");
}

TEST_F(ComparerTest, EmptyOrOutsideRegionComparesAsNothing) {
    slots.slots["ImageEnView10"] = base::Image(10, 10, kBlack);
    capture.window = base::Image(100, 80, kBlack);
    // An earlier comparison leaves its cut-out behind; an empty region must not reuse it.
    ASSERT_TRUE(comparer.ResimKiyaslaOranli(0, 0, 10, 10, "ImageEnView10", true, 0.5));
    for (const base::Region r :
         {base::Region{5, 5, 5, 15}, base::Region{5, 5, 15, 5}, base::Region{200, 200, 210, 210}}) {
        EXPECT_FALSE(comparer.ResimKiyaslaOranli(r.x, r.y, r.x1, r.y1, "ImageEnView10", true, 0.5));
        EXPECT_EQ(ratio.text(), "0.000000");
        EXPECT_TRUE(scratch.empty());
    }
}

TEST_F(ComparerTest, EmptyTemplateOrEmptyCaptureNeverMatches) {
    slots.slots["ImageEnView10"] = base::Image{};
    EXPECT_FALSE(comparer.ResimKiyaslaOranli(40, 30, 50, 40, "ImageEnView10", true, 0.0));
    slots.slots["ImageEnView10"] = picture;
    capture.window = base::Image{};  // the window is gone
    EXPECT_FALSE(comparer.ResimKiyaslaOranli(40, 30, 50, 40, "ImageEnView10", true, 0.0));
    EXPECT_TRUE(working.empty());
}

TEST_F(ComparerTest, QuickGrabReadsTheWindowShiftedByTheCropAndLeavesTheCaptureAlone) {
    capture.offsets = {-2, 6};
    slots.slots["ImageEnV_BH"] = picture;
    working = base::Image(3, 3, kWhite);
    // Image (x, y) shows window (x + 2, y - 6): the picture at window (40, 30) is at (38, 36).
    EXPECT_TRUE(comparer.ResimKiyaslaHizli(38, 36, 48, 46, "ImageEnV_BH", true));
    ASSERT_EQ(capture.grabs.size(), 1u);
    EXPECT_EQ(capture.grabs[0], (base::Region{40, 30, 50, 40}));
    EXPECT_EQ(capture.captures, 0);
    EXPECT_EQ(working, base::Image(3, 3, kWhite));
    EXPECT_EQ(scratch, picture);
}

TEST_F(ComparerTest, QuickRegionGrabReplacesTheWorkingImage) {
    slots.slots["ImageEnV_BH"] = picture;
    // Grab (30, 20)-(60, 50); the picture sits at (10, 10) inside it.
    EXPECT_TRUE(comparer.ResimKiyaslaHizliBolge(30, 20, 60, 50, "ImageEnV_BH", 10, 10, 20, 20, true,
                                                true, 0.99));
    EXPECT_EQ(working.width(), 30);
    EXPECT_EQ(working.height(), 30);
    EXPECT_EQ(scratch, picture);
    // Against the whole grabbed rectangle the top-left 10 x 10 is black: no match.
    EXPECT_FALSE(comparer.ResimKiyaslaHizliBolge(30, 20, 60, 50, "ImageEnV_BH", 10, 10, 20, 20,
                                                 true, false, 0.99));
    // Without grabbing it compares the working image as it is: the last grab.
    working = cutOut(capture.window, {40, 30, 60, 50});
    EXPECT_TRUE(
        comparer.ResimKiyaslaHizliBolge(0, 0, 0, 0, "ImageEnV_BH", 0, 0, 0, 0, false, false, 0.99));
    EXPECT_EQ(capture.grabs.size(), 2u);
    EXPECT_EQ(capture.captures, 0);
}

TEST_F(ComparerTest, PixelCountsCaptureOnlyInTheFreshVariant) {
    capture.window = base::Image(20, 20, kBlack);
    for (int x = 0; x < 7; ++x) capture.window.setPixel(x, 3, {255, 0, 0});
    working = capture.window;
    EXPECT_EQ(comparer.PixelSay(0, 0, 20, 20, working), 7);
    EXPECT_EQ(comparer.PixelSayHSV(0, 0, 20, 20, working, 0, 10, 90, 100, 90, 100), 7);
    EXPECT_EQ(comparer.PixelSayHSV(0, 3, 3, 4, working, 0, 10, 90, 100, 90, 100), 3);
    EXPECT_EQ(capture.captures, 0);

    // The fresh count sees the new screen and lets a queued message run before counting.
    capture.window.setPixel(10, 10, {255, 0, 0});
    bool stopSeen = false;
    runtime.post([&] { stopSeen = true; });
    EXPECT_EQ(comparer.PixelSayHSVYeni(0, 0, 20, 20, working, 0, 10, 90, 100, 90, 100), 8);
    EXPECT_EQ(capture.captures, 1);
    EXPECT_EQ(runtime.pumps, 1);
    EXPECT_TRUE(stopSeen);
}

TEST_F(ComparerTest, BarProbesReadTheWorkingImage) {
    working = base::Image(1280, 720);
    for (int x = 600; x < 603; ++x) working.setPixel(x, 99, {220, 220, 220});
    working.setPixel(602, 112, {60, 60, 60});
    EXPECT_TRUE(comparer.BossHuntPixelOrtasi());
    EXPECT_FALSE(comparer.BossHuntPixelOrtasiHizli());
    EXPECT_EQ(capture.captures, 0);
}

}  // namespace
}  // namespace brenvale::emulator
