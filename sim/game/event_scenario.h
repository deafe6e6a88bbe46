#pragma once

#include <array>
#include <chrono>
#include <deque>

namespace brenvale::sim {

// What the game's Grand Tournament event will do. The event's banner shows on the game's main
// screen while `on`; the tournament itself is a list of games, each one timed round played on the
// ordinary fishing screens, paid for with a heart.
struct TournamentScenario {
    bool on = false;
    // Hearts at the start, and the most there can be; one comes back every `heartRefill`.
    int hearts = 5;
    std::chrono::milliseconds heartRefill{20 * 60 * 1000};
    // Games won that win the tournament; a new tournament opens `nextTournament` after.
    int winsNeeded = 5;
    std::chrono::milliseconds nextTournament{60 * 60 * 1000};
    // How a game ends: planned results first, then draws. A game won without a single fish kept
    // is lost all the same.
    double winChance = 0.5;
    std::deque<bool> results;
    std::chrono::milliseconds roundLength{120000};
    // The round's final stretch shows its red sign.
    std::chrono::milliseconds finalSeconds{10000};
    // After a lost game the tournament offers, with this chance, to repeat it for its heart.
    double repeatChance = 0.3;
    // Where the banner sits on the main screen: 0 centre, 1 scrolled right, 2 scrolled left;
    // -1 drawn each time the main screen comes back.
    int bannerPlace = -1;
    // The special offer after leaving the tournament.
    double offerChance = 0.1;
    // The tournament's own bait button: equipped at the start, and its list entry.
    bool baitOn = false;
    int baitEntry = 0;
};

// What the game's Lucky Lures event will do. Its entry shows on the main screen while `on`; a
// visit gives `attempts` casts, each kept fish climbing one reward tier up to the visit's tier.
struct LuckyLuresScenario {
    bool on = false;
    // The entry's place on the main screen: 1 bottom right, 2 left; 0 drawn for each visit.
    int entryPlace = 0;
    int attempts = 5;
    // Relative weights of the tier a visit can reach (0 … 3); planned tiers come first.
    std::array<double, 4> tierWeights{1, 2, 3, 2};
    std::deque<int> tiers;
    // An attempt shows its pre-cast panel first with this chance (otherwise the cast screen).
    double panelChance = 0.8;
    // Powers 1, 2, 3 and 5 of the attempt's cast screen switched on at the start.
    std::array<bool, 4> powersOn{};
    // The first visit opens with the top tier already reached.
    bool startAtTopTier = false;
};

}  // namespace brenvale::sim
