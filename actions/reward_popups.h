#pragma once

#include <array>

#include "actions/game_actions.h"
#include "actions/screen_tests.h"

namespace brenvale::actions {

using actions::ColourCount;
using actions::GameActions;
using actions::SlotBinding;
using vision::Method;
using vision::ScreenTest;

// Screen tests of the reward pop-ups and green packs.
inline constexpr std::array<ScreenTest, 7> kRewardTests{{
    screens::kBrokenLine,
    screens::kCastScreen,
    screens::kQuickClaim,
    screens::kClaimAll,
    {"take button",
     {710, 681, 720, 686},
     Method::ResimKiyaslaOranli,
     "ImageEnV_AlTusuYeni",
     0.98,
     false},
    {"green pack", {791, 675, 801, 685}, Method::ResimKiyasla, "ImageEnC_YesilPaket", 0.99, true},
    screens::kRewardScreen,
}};

inline constexpr std::array<ColourCount, 8> kRewardCounts{{
    screens::kBlueBar,
    {"green panel A", {1015, 605, 1160, 650}, {86, 93, 81, 87, 71, 79}, false},
    {"green panel B", {1039, 610, 1225, 655}, {86, 93, 81, 87, 71, 79}, false},
    {"blue strip", {1035, 695, 1235, 715}, {186, 194, 73, 81, 81, 87}, false},
    {"dark strip", {1035, 695, 1235, 715}, {205, 209, 74, 78, 25, 29}, false},
    {"yellow banner", {423, 65, 850, 100}, {52, 60, 97, 103, 97, 103}, false},
    {"red corner", {1215, 45, 1275, 100}, {345, 365, 60, 75, 80, 100}, false},
    {"take colour", {710, 681, 730, 691}, {86, 92, 78, 84, 68, 74}, false},
}};

inline constexpr std::array<SlotBinding, 5> kRewardBindings{{
    {"ImageEnView20", "cxImageC_IpKoptu"},
    {"ImageEnC_QuickClaimYeni", ""},
    {"ImageEnC_QuickClaimAll", ""},
    {"ImageEnV_CastEkranKontrolu", ""},
    {"ImageEnV_AlTusuYeni", ""},
}};
inline constexpr std::array<SlotBinding, 2> kGreenPackBindings{{
    {"ImageEnC_YesilPaket", ""},
    {"ImageEnV_OdulAlmaEkraniBeklet", ""},
}};

// The pop-ups every process clears between its own steps. Both routines act only when their signs
// are on screen, so calling them when nothing shows is harmless.
class RewardPopups {
public:
    explicit RewardPopups(const GameActions& actions) : a_(actions) {}

    // Claims or closes whatever reward pop-up shows, once.
    void RewardPopupCollect();
    // Opens a green pack when its icon shows and waits until the fishing screen is back.
    void GreenPackOpen();

private:
    [[nodiscard]] bool test(std::string_view name) const;
    [[nodiscard]] int count(std::string_view name) const;
    // Clicks only while a pop-up still covers the fishing screen and no offer window is open.
    void guardedClick(platform::Point at);
    // The quick-claim panels put their button lower when a blue bar shows.
    void blueBarChoice(platform::Point at);

    const GameActions& a_;
};

}  // namespace brenvale::actions
