#pragma once

#include <array>
#include <string>
#include <vector>

#include "simulated_run/simulated_run.h"

namespace brenvale::simulated_run {

struct BattleRunSummary {
    runtime::Duration played{};
    int battles = 0;                   // battles the game ended (reward screens shown)
    std::array<int, 4> places{};       // the game's results: place 1, 2, 3, lost
    std::array<int, 4> counted{};      // the program's counters "Win 1" … "Lost" at the end
    std::vector<std::string> results;  // "win1" … "lost", battle by battle (the game's)
    int rounds = 0;                    // rounds the game ended
    int rerolls = 0;                   // radar re-rolls the game saw
    int catches = 0;                   // fish the game kept
    int casts = 0;
    int freezes = 0;
    int watchdogStops = 0;  // stops that armed TmRestart
    int recoveries = 0;     // restart recoveries the program began
    int resumes = 0;        // of those, the ones that resumed a process
    std::string statusLine;
    std::string endedBy;  // "time", "process"
};

// Presses "Fishing Battle Start (F7)" and plays battles until `length` of virtual time has passed
// since the call, or until the process ends by itself. Each round's end and each battle's end is
// told to `run.onJson` as one line:
//   {"t":ms,"event":"round","n":N,"powers":[1,4],"radar_rerolls":R,"catches":C}
//   {"t":ms,"event":"battle","result":"win1"|"win2"|"win3"|"lost"}
// A stop that arms TmRestart is the program's own to recover from: its restart recovery brings the
// game back and resumes "fishing_battle".
BattleRunSummary playFishingBattle(SimulatedRun& run, runtime::Duration length);

}  // namespace brenvale::simulated_run
