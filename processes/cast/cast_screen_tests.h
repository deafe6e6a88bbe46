#pragma once

#include <array>

#include "actions/game_actions.h"
#include "actions/screen_tests.h"
#include "processes/fight/fight_modes.h"

namespace brenvale::processes {

using actions::ColourCount;
using actions::SlotBinding;
using base::Region;
using vision::Method;
using vision::ScreenTest;

// Cast's screen tests, strike and reel and the catch result included. Regions are working-image
// pixels; thresholds are strict.
inline constexpr std::array<ScreenTest, 17> kCastTests{{
    {"fishing screen",
     {1068, 711, 1078, 721},
     Method::ResimKiyaslaOranli,
     "ImageEnView10",
     0.97,
     true},
    fight_tests::kBrokenLine,
    {"gift", {1080, 144, 1095, 159}, Method::ResimKiyasla, "ImageEnView303", 0.99, true},
    {"offer", {1240, 67, 1250, 77}, Method::ResimKiyasla, "ImageEnV_SpecialOfferX", 0.99, true},
    {"boss fight", {550, 558, 570, 565}, Method::ResimKiyasla, "ImageEnView502", 0.99, true},
    fight_tests::kFirstOpen,
    fight_tests::kCatchCard,
    {"hunt screen",
     {1015, 60, 1035, 80},
     Method::ResimKiyaslaOranli,
     "ImageEnV_BH_AnaEkran",
     0.98,
     true},
    actions::screens::kEventLayout,
    {"radar release",
     {354, 690, 357, 710},
     Method::ResimKiyaslaOranli,
     "ImageEnV_RadarBirak",
     0.95,
     true},
    {"loose line", {40, 687, 46, 700}, Method::ResimKiyasla, "ImageEnV_SerbestBirak", 0.99, true},
    fight_tests::kInstantOfferTap,
    fight_tests::kInstantOfferSwipe,
    fight_tests::kGauge2,
    fight_tests::kHoldSign,
    {"multi-hook arrow",
     {450, 692, 460, 712},
     Method::ResimKiyaslaAyrintili,
     "ImageEnV_MultiHookSagOkGri",
     0.996,
     true},
    {"challenge started",
     {272, 59, 287, 69},
     Method::ResimKiyaslaOranli,
     "ImageEnV_KapismaBasladi",
     0.98,
     true},
}};

inline constexpr std::array<actions::ColourCount, 8> kCastCounts{{
    {"green bar", {1080, 75, 1200, 85}, {87, 91, 79, 85, 72, 78}, false},
    fight_tests::kKeepButton,
    fight_tests::kSwipeMark,
    fight_tests::kStrikeButton,
    {"boss-only sign", {243, 270, 1000, 450}, {65, 71, 97, 103, 94, 101}, true},
    {"dream-only sign", {450, 300, 825, 550}, {161, 165, 63, 67, 98, 102}, true},
    fight_tests::kGaugeLight,
    {"keep button (fresh)", {200, 677, 350, 727}, {84, 95, 70, 78, 76, 85}, true},
}};

// The needle test (`ResimKiyaslaCastIbre`, latest capture) and the four swipe zones
// (`ResimKiyaslaCastIsabet`, fresh), left to right.
inline constexpr Region kNeedleInZone = fight_tests::kNeedleLow;
inline constexpr std::array<Region, 4> kSwipeZones = fight_tests::kZonesLow;

// The power bar and the pictures bound at the start are the fishing screen's, in
// actions/screen_tests.h.

}  // namespace brenvale::processes
