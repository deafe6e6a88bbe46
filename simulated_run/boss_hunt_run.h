#pragma once

#include <map>
#include <string>

#include "simulated_run/simulated_run.h"

namespace brenvale::simulated_run {

struct BossHuntRunSummary {
    runtime::Duration played{};
    int hunts = 0;   // attempts the game's hunt button took
    int fights = 0;  // bites struck
    int won = 0;
    int lost = 0;
    int missed = 0;  // bites nobody struck (the swipe marker, which the hunt does not play)
    int newBosses = 0;
    int collections = 0;  // collection windows closed
    int noAttempts = 0;   // the game's "no attempts left" notice
    int freezes = 0;
    int watchdogStops = 0;  // stops that armed TmRestart
    int restarts = 0;       // after a restart: back to the hunt page and "HUNT Start" again
    std::map<std::string, int> stopReasons;  // stops the user did not ask for
    std::string statusLine;
    std::string endedBy;  // "time", "process"
};

// Puts the game on its Boss Hunt page, presses "HUNT Start" and hunts until `length` of virtual
// time has passed since the call, or until Boss Hunt ends by itself (its count, no attempts left).
// Each hunt's end is told to `run.onJson` as one line:
//   {"t":ms,"event":"hunt","hunt":N,"result":"won"|"lost"|"missed","detail":"…"}
//   {"t":ms,"event":"no_attempts","hunt":N}
// The program resumes nothing after a restart of the game for Boss Hunt; when the watchdog's stop
// restarted the game, the runner goes back to the hunt page and presses "HUNT Start" again, as the
// user would.
BossHuntRunSummary playBossHunt(SimulatedRun& run, runtime::Duration length,
                                bool restartAfterWatchdog = true);

}  // namespace brenvale::simulated_run
