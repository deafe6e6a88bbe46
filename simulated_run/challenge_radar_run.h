#pragma once

#include <string>

#include "simulated_run/simulated_run.h"

namespace brenvale::simulated_run {

struct ChallengeRadarRunSummary {
    runtime::Duration played{};
    int cycles = 0;      // challenge-end waits that ended
    int endsSeen = 0;    // of those, the ones that saw the end sign (the rest gave up)
    int radarReads = 0;  // radar values read
    int radarTaken = 0;  // of those, the ones above the threshold
    int catches = 0;     // fish the game kept
    int recorded = 0;    // rows the process added to Fish Records
    int casts = 0;
    int challengeEnds = 0;     // the game's challenges that ran out
    int challengePlaces = 0;   // places the program collected
    int challengeEntries = 0;  // challenges the program entered
    int freezes = 0;
    int watchdogStops = 0;  // stops that armed TmRestart
    int restarts = 0;       // restart recoveries the program began
    int resumes = 0;        // processes the recoveries started again
    std::string statusLine;
    std::string endedBy;  // "time", "process"
};

// Presses "Challenge with Radar Start" and plays until `length` of virtual time has passed since
// the call, or until the process ends by itself. Told to `run.onJson`, one line each:
//   {"t":ms,"event":"radar cycle","endSeen":true|false}
//   {"t":ms,"event":"radar","value":V,"accepted":true|false}
// besides the challenge ends, places and entries the game saw. A stop that arms TmRestart is the
// program's own to recover from: its restart recovery resumes "challenge_radar".
ChallengeRadarRunSummary playChallengeRadar(SimulatedRun& run, runtime::Duration length);

}  // namespace brenvale::simulated_run
