#pragma once

#include <string>
#include <vector>

#include "apps/cast_run.h"

namespace brenvale::cli {

struct DuelRunSummary {
    runtime::Duration played{};
    // Duels the game decided; one that ends while the app is frozen is never shown to Duel.
    int duels = 0;
    int wins = 0;
    int losses = 0;
    int forfeits = 0;
    int fishChoices = 0;
    int fishSwitches = 0;
    std::vector<int> cardsChosen;      // 1 … 3, duel by duel
    std::vector<std::string> results;  // "won", "lost", "forfeit", duel by duel
    int countedWins = 0;               // "Won duel : N" on the Duel page at the end
    int catches = 0;                   // fish the game kept
    int casts = 0;
    int freezes = 0;
    int thawed = 0;         // of those, the ones that ended by themselves
    int watchdogStops = 0;  // stops that armed TmRestart
    int restarts = 0;       // restart recoveries the program began
    int resumes = 0;        // of those, the ones that started Duel again ("duello")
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
