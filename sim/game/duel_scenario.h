#pragma once

#include <array>
#include <chrono>
#include <deque>

namespace brenvale::sim {

enum class FishClass;

// One fish card of the duel's fish selection screen.
struct DuelCard {
    FishClass fishClass;
    bool licensed = false;
};

// What the game's duel mode will do: how a duel ends, the trophies, the event page's tasks and
// the fish cards. Outcomes planned in `results` come first, then draws with `winChance`.
struct DuelScenario {
    double winChance = 0.5;
    std::deque<bool> results;  // true: the player wins that duel
    std::chrono::milliseconds matchmaking{4000};
    std::chrono::milliseconds matchLength{150000};
    // The last stretch of a duel: the leave button shows at the top.
    std::chrono::milliseconds endPhase{30000};
    int trophies = 1500;
    bool trophiesReadable = true;
    // Duel by duel, whether the count shows digits a reader can read, before `trophiesReadable`
    // and the chance of a duel whose count cannot be read.
    std::deque<bool> trophiesReadableByDuel;
    double trophiesUnreadableChance = 0.0;
    // The hook indicator shows in the end phase.
    bool hookInEndPhase = false;

    // The event page: open at the start, its layout, the image row of its first task, and the
    // won duels each task wants (0: done already).
    bool startOnEventPage = false;
    bool wideLayout = false;
    int firstTaskRow = 140;
    std::array<int, 7> taskWinsNeeded{3, 3, 3, 3, 3, 3, 3};

    // Cards planned duel by duel before the draws. A drawn card's class is drawn with these
    // weights (COMMON … LEGENDARY), and it is licensed with `licenceChance`.
    std::deque<std::array<DuelCard, 3>> cards;
    std::array<double, 5> classWeights{1, 1, 1, 1, 1};
    double licenceChance = 0.3;
};

}  // namespace brenvale::sim
