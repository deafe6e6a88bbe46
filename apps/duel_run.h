#pragma once

#include <string>
#include <vector>

#include "apps/cast_run.h"

namespace brenvale::cli {

struct DuelRunSummary {
    runtime::Duration played{};
    int duels = 0;  // result screens the game showed
    int wins = 0;
    int losses = 0;
    int forfeits = 0;
    int fishChoices = 0;
    int fishSwitches = 0;
    std::vector<int> cardsChosen;      // 1 … 3, duel by duel
    std::vector<std::string> results;  // "won", "lost", "forfeit", duel by duel
    int catches = 0;                   // fish the game kept
    int casts = 0;
    int freezes = 0;
    int watchdogStops = 0;  // stops that armed TmRestart
    int restarts = 0;       // game restarts and Duel starts again by the runner
    int trophies = 0;       // the game's count at the end
    std::string statusLine;
    std::string endedBy;  // "time", "process"
};

// Presses "DUEL Start (F8)" and plays duels until `length` of virtual time has passed since the
// call, or until the Duel process ends by itself. Each duel's end and each fish choice is told to
// `run.onJson` as one line:
//   {"t":ms,"event":"duel","result":"won"|"lost"|"forfeit","trophies":N,"task":T}
//   {"t":ms,"event":"fish","card":K,"class":"EPIC"}
// When the watchdog stops the process and arms TmRestart, the game restarts and Duel is started
// again.
DuelRunSummary playDuel(SimulatedCast& run, runtime::Duration length,
                        bool restartAfterWatchdog = true);

}  // namespace brenvale::cli
