#pragma once

#include <array>
#include <string>

#include "simulated_run/simulated_run.h"

namespace brenvale::simulated_run {

// What one run of an event process did, as the game and the program saw it.
struct EventRunCommon {
    runtime::Duration played{};
    int catches = 0;  // fish the game kept
    int casts = 0;
    int freezes = 0;
    int watchdogStops = 0;  // stops that armed TmRestart
    int restarts = 0;       // restart recoveries the program began
    int resumes = 0;        // processes the recoveries started again
    std::string statusLine;
    std::string endedBy;  // "time", "process"
};

struct TournamentRunSummary : EventRunCommon {
    int openings = 0;  // the tournament screen opened from the main screen
    int games = 0;     // games started (a heart each)
    int rounds = 0;    // round-end signs: games over
    int won = 0;
    int lost = 0;
    int tournamentsWon = 0;
    int repeats = 0;  // lost games given back by the repeat offer
    int hearts = 0;   // the game's hearts at the end
};

struct LuckyLuresRunSummary : EventRunCommon {
    int visits = 0;                // visits ended with their reward taken
    int attempts = 0;              // attempts started
    std::array<int, 4> tiers{};    // visits by the tier the game gave (0 … 3)
    std::array<int, 3> counted{};  // the tab's counters at the end (tier 1 … 3)
    int powerToggles = 0;
};

// Presses "Grand Tournament Start" and plays until `length` of virtual time has passed since the
// call, or until the process ends by itself. Told to `run.onJson`, one line each:
//   {"t":ms,"event":"tournament game","game":N,"hearts":H}
//   {"t":ms,"event":"round end","game":N,"result":"won"|"lost","catches":C,"wins":W,"hearts":H}
//   {"t":ms,"event":"tournament won","wins":W}
//   {"t":ms,"event":"repeat game","hearts":H}
// A stop that arms TmRestart is the program's own to recover from: its restart recovery brings
// the game back and resumes "grand_tournament".
TournamentRunSummary playGrandTournament(SimulatedRun& run, runtime::Duration length);

// Presses "Lucky Lures Start" likewise. Each visit's end is told as
//   {"t":ms,"event":"lucky lures visit","visit":N,"tier":T,"attempts":A,"catches":C}
LuckyLuresRunSummary playLuckyLures(SimulatedRun& run, runtime::Duration length);

}  // namespace brenvale::simulated_run
