#pragma once

#include <chrono>

namespace brenvale::sim {

// What the game's timed challenges do. Off by default: the ordinary fishing screen then shows
// no challenge sign at all.
struct ChallengeScenario {
    bool on = false;
    std::chrono::milliseconds length{std::chrono::minutes(60)};
    // The player's place while entered; above 10 no rank mark shows.
    int place = 5;
    bool premium = false;  // the end shows the premium sign instead of the normal one
    int fishCount = 8;
    int firstFish = 3;     // the fish in view when the list opens
    int mysteryFish = -1;  // the list's mystery fish (-1: none)
    int recordBase = 900;  // fish i's record value: recordBase + 25 * i
};

}  // namespace brenvale::sim
