#pragma once

// Where each game mode shows its fight: the gauge picture, the gauge light, the needle and the
// swipe zones, or the Boss Hunt bar. The game's fight rules (work, tension, zone changes) are the
// same in every mode and come from the scenario; only the look differs, so that each process's
// own tests find the fight where that mode shows it.

#include <array>
#include <string_view>

#include "base/region.h"
#include "platform/geometry.h"

namespace brenvale::sim {

enum class FightModel { Cast, Duel, BossHunt, FishingBattle, Event };

struct FightLook {
    std::string_view name;  // as the `fight_model` key writes it
    std::string_view gaugePicture;
    platform::Point gaugeAt;  // working-image point
    base::Region light;       // the gauge light's colour area; empty: none
    int needleRow = 0;        // the needle pictures' top row (column 648)
    int zoneRow = 0;          // the swipe zones' top row (columns 590, 623, 665, 700)
    // Boss Hunt: a light bar on row 99 whose middle column shows the hold signal on row 112,
    // in place of the needle.
    bool bar = false;
};

inline constexpr std::array<FightLook, 5> kFightLooks{{
    {"cast", "cxImageC1_BalikIbresi2", {620, 99}, {380, 97, 390, 110}, 123, 120, false},
    // A duel (what every duel match shows, whatever the ordinary fishing shows): the first gauge
    // form, six rows higher, with the right-hand light; needle and zones a little higher too.
    {"duel", "cxImageC1_BalikIbresi3", {620, 93}, {408, 97, 418, 110}, 113, 113, false},
    {"boss_hunt", "cxImageC_BH_BalikIbresi", {387, 123}, {}, 0, 0, true},
    {"fishing_battle", "cxImageC1_BalikIbresi3", {620, 93}, {408, 97, 418, 110}, 113, 113, false},
    // Grand Tournament and Lucky Lures: the second gauge form with the right-hand light.
    {"event", "cxImageC1_BalikIbresi2", {620, 99}, {408, 97, 418, 110}, 113, 113, false},
}};

[[nodiscard]] constexpr const FightLook& lookOf(FightModel model) {
    return kFightLooks[static_cast<std::size_t>(model)];
}

// The Boss Hunt bar: its columns on row 99 and the probe pixel under its middle.
inline constexpr base::Region kBossBar{600, 99, 641, 100};
inline constexpr platform::Point kBossProbe{620, 112};

}  // namespace brenvale::sim
