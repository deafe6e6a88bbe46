#pragma once

#include <array>
#include <functional>

#include "actions/game_actions.h"
#include "actions/screen_tests.h"

namespace brenvale::actions {

// The screen tests of the resource collection.
inline constexpr std::array<vision::ScreenTest, 2> kResourceTests{{
    screens::kCastScreen,
    {"resources ready",
     {945, 645, 955, 655},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnF_KaynakGeldi",
     0.98,
     false},
}};
inline constexpr std::array<ColourCount, 2> kResourceCounts{{
    {"resources red", {947, 662, 968, 675}, {0, 6, 97, 103, 71, 77}, false},
    {"production button", {560, 603, 600, 613}, {94, 100, 93, 99, 51, 57}, true},
}};
inline constexpr std::array<SlotBinding, 2> kResourceBindings{{
    {"ImageEnV_CastEkranKontrolu", ""},
    {"ImageEnF_KaynakGeldi", ""},
}};

// Collects and builds the base's resources when the cast screen shows them ready.
class ResourceCollection {
public:
    // `rewardPopupCollect` clears the pop-ups the production dialog leaves behind.
    ResourceCollection(const GameActions& actions, std::function<void()> rewardPopupCollect)
        : a_(actions), rewardPopupCollect_(std::move(rewardPopupCollect)) {}

    void KaynakTopla();

private:
    const GameActions& a_;
    std::function<void()> rewardPopupCollect_;
};

}  // namespace brenvale::actions
