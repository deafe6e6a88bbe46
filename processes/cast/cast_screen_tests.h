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

namespace screens = actions::screens;

// Cast's screen tests, strike and reel and the catch result included. Regions are working-image
// pixels; thresholds are strict.
inline constexpr std::array<ScreenTest, 17> kCastTests{{
    screens::kCastButton,
    screens::kBrokenLine,
    screens::kGift,
    screens::kOffer,
    screens::kBossFight,
    screens::kFirstOpen,
    screens::kCatchCard,
    screens::kHuntScreen,
    screens::kEventLayout,
    screens::kRadarRelease,
    {"loose line", {40, 687, 46, 700}, Method::ResimKiyasla, "ImageEnV_SerbestBirak", 0.99, true},
    screens::kInstantOfferTap,
    screens::kInstantOfferSwipe,
    screens::kGauge2,
    screens::kHoldSign,
    {"multi-hook arrow",
     {450, 692, 460, 712},
     Method::ResimKiyaslaAyrintili,
     "ImageEnV_MultiHookSagOkGri",
     0.996,
     true},
    screens::kChallengeStarted,
}};
using screens::kBossFightClose;

inline constexpr std::array<actions::ColourCount, 8> kCastCounts{{
    screens::kGreenBar,
    screens::kKeepButton,
    screens::kSwipeMark,
    screens::kStrikeButton,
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
