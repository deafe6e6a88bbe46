#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simulated_run/duel_task.h"
#include "simulated_run/simulated_run.h"

namespace brenvale::simulated_run {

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
    int resumes = 0;        // of those, the ones that started the process again
    int trophies = 0;       // the game's count at the end
    int trophiesAtStart = 0;
    int handovers = 0;  // between the duelling processes and Cup Drop
    std::string statusLine;
    std::string endedBy;  // "time", "process"
};

// Presses the start button of a duelling process ("DUEL Start (F8)", "Multiple Duelling Task
// Start (F4)" or "Start Cup Drop (F6)") and plays duels until `length` of virtual time has passed
// since the call, or until the process ends by itself. Each duel's end and each fish choice is
// told to `run.onJson` as one line:
//   {"t":ms,"event":"duel","result":"won"|"lost"|"forfeit","trophies":N,"task":T}
//   {"t":ms,"event":"fish","card":K,"class":"EPIC"}
// The automatic hand-overs between the duelling processes and Cup Drop go on inside the run (the
// runner waits for the process each one arms); when the watchdog stops the process and arms
// TmRestart, the game restarts and the process is resumed.
DuelRunSummary playDuelFamily(SimulatedRun& run, app::StartButton start, runtime::Duration length,
                              bool restartAfterWatchdog = true);

// `playDuelFamily` with "DUEL Start (F8)".
DuelRunSummary playDuel(SimulatedRun& run, runtime::Duration length,
                        bool restartAfterWatchdog = true);

// Puts the task into the task list through the page's "Add Task", as a user would.
void addDuelTask(SimulatedRun& run, const DuelTask& task);

// Reads a task list file (`MultipleDuelData.txt`) into the task list; the error says why not.
[[nodiscard]] std::optional<std::string> loadDuelTasks(SimulatedRun& run,
                                                       const std::filesystem::path& file);

}  // namespace brenvale::simulated_run
