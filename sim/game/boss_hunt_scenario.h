#pragma once

#include <optional>

#include "sim/game/int_range.h"

namespace brenvale::sim {

// What the game's Boss Hunt page will do: the hunts it allows, the bites, the boss fight on its
// bar and what follows a caught boss.
struct BossHuntScenario {
    // Hunts the game allows before it says none are left; 0: no end.
    int attempts = 0;
    IntRange biteDelayMs{3000, 8000};
    // A bite shows the swipe marker instead of the strike button (the hunt does not play it).
    double swipeChance = 0.1;
    // A bite nobody strikes goes away.
    Millis strikeWindow{6000};
    // The fight: the lit bar moves right while the reel button is held and left while it is not
    // (pixels per 50 ms); the boss wanders along the track at a speed drawn at each turn, now and
    // then faster than the bar, and the dark strip under the track reaches from its left end up
    // to the boss.
    int barSpeed = 10;
    IntRange bossSpeed{2, 14};
    IntRange bossTurnMs{500, 2000};
    // Time with the boss under the lit bar that lands it; time away from it (less what the time
    // under it relieves) that loses it; and the longest a fight lasts.
    IntRange fightWorkMs{6000, 14000};
    Millis strainLimit{5000};
    Millis fightTimeout{90000};
    // After a caught boss is confirmed: the offer of a new boss, then the collection window.
    double newBossChance = 0.3;
    double collectionChance = 0.2;
    // For tests of the reel: the bar sweeps along the track by itself, one pixel per step (none:
    // it follows the button), and the dark strip covers this fixed stretch of the track, in
    // percent of its length, instead of reaching up to the boss.
    std::optional<Millis> barSweepStep;
    std::optional<IntRange> holdZonePercent;
};

}  // namespace brenvale::sim
