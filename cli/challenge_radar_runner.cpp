// `run challenge-radar`: Challenge with Radar over the game's timed challenges.

#include "cli/run_kinds.h"
#include "simulated_run/challenge_radar_run.h"

namespace brenvale::cli {

namespace {

void playChallenges(RunContext& c) {
    const auto wall = std::chrono::steady_clock::now();
    const simulated_run::ChallengeRadarRunSummary r =
        simulated_run::playChallengeRadar(c.run, c.length);
    if (c.json) return;
    c.out << "\nSummary after " << clockText(r.played) << " of virtual time ("
          << (r.endedBy == "time" ? "time is up" : "Challenge with Radar stopped by itself")
          << "):\n"
          << "  cycles               " << r.cycles << " (" << r.endsSeen
          << " began at a challenge's end)\n"
          << "  challenges           " << r.challengeEnds << " ended, " << r.challengePlaces
          << " places collected, " << r.challengeEntries << " entered\n"
          << "  radar values read    " << r.radarReads << " (" << r.radarTaken
          << " above the threshold)\n"
          << "  catches              " << r.catches << " (recorded " << r.recorded << ", casts "
          << r.casts << ")\n"
          << "  freezes              " << r.freezes << '\n'
          << "  watchdog stops       " << r.watchdogStops << " (recoveries " << r.restarts
          << ", resumed " << r.resumes << ")\n"
          << "  wall time            " << wallMsSince(wall) << " ms\n"
          << "  status line          " << r.statusLine << '\n';
}

}  // namespace

RunKind challengeRadarRunKind() {
    RunKind k;
    k.process = "challenge-radar";
    // Challenge with Radar plays the game's timed challenges.
    k.game = [](sim::Scenario& s) { s.challenge.on = true; };
    // The demo rolls the radar up to three times a cast for a value above 40000, two casts a
    // challenge.
    k.demo = {{"cxMaskE_RadarUseCount", "3"},
              {"cxMaskE_RadarTopValue", "40000"},
              {"cxComboBox_CastCount", "1"}};
    k.shown = {"\"event\":\"radar cycle\"", "\"event\":\"challenge_end\"", "\"event\":\"place\"",
               "\"event\":\"entry\""};
    k.play = playChallenges;
    return k;
}

}  // namespace brenvale::cli
