#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <optional>

namespace brenvale::sim {

enum class FishClass;

// What the game's Fishing Battle mode will do. The lobby's battle button shows only when `lobby`
// is on, so that runs of the other modes see the fishing screen they always saw. Places planned
// in `places` come first (1, 2, 3; 0 for a lost battle), then draws with `placeWeights`; a battle
// without a single kept fish is lost whatever was planned.
struct BattleScenario {
    bool lobby = false;
    std::deque<int> places;
    std::array<double, 4> placeWeights{1.0, 1.0, 1.0, 2.0};  // place 1, 2, 3, lost
    std::chrono::milliseconds matchmaking{6000};
    std::chrono::milliseconds roundLength{100000};
    std::chrono::milliseconds roundBreak{4000};
    // Chance, round by round, that the player leads (the winning mark at the player's row).
    double winningChance = 0.3;
    // The battle's power bar in its event layout.
    bool eventLayout = false;
    // The basic rod is in use (its mark beside the reel button).
    bool basicRod = false;
    // The player's record for the battle fish, shown beside the radar list; off: no record area.
    int record = 30000;
    bool recordShown = true;
    // Result screens with the score (else the no-score buttons), and the reward screen's large
    // layout (lost battles only: the place picture would cover it).
    double scoreChance = 0.8;
    double largeRewardChance = 0.3;
    // The battle fish's class, its colour under the fish's name while a round is ready to cast;
    // none: no class colour shows.
    std::optional<FishClass> fishClass;
};

}  // namespace brenvale::sim
