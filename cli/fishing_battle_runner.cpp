// `run fishing-battle`: Fishing Battle from the lobby's battle button, with the demo's powers and
// radar.

#include "cli/run_kinds.h"
#include "processes/fishing_battle/round_powers.h"
#include "simulated_run/fishing_battle_run.h"

namespace brenvale::cli {

namespace {

void playBattles(RunContext& c) {
    const auto wall = std::chrono::steady_clock::now();
    const simulated_run::BattleRunSummary b = simulated_run::playFishingBattle(c.run, c.length);
    const auto wallMs = wallMsSince(wall);
    if (c.json) return;
    c.out << "\nSummary after " << clockText(b.played) << " of virtual time ("
          << (b.endedBy == "time" ? "time is up" : "Fishing Battle stopped by itself") << "):\n"
          << "  battles              " << b.battles << " (win 1: " << b.places[0]
          << ", win 2: " << b.places[1] << ", win 3: " << b.places[2] << ", lost: " << b.places[3]
          << ")\n"
          << "  counted by Brenvale  win 1: " << b.counted[0] << ", win 2: " << b.counted[1]
          << ", win 3: " << b.counted[2] << ", lost: " << b.counted[3] << '\n'
          << "  rounds               " << b.rounds << '\n'
          << "  radar re-rolls       " << b.rerolls << '\n'
          << "  catches              " << b.catches << " (casts " << b.casts << ")\n"
          << "  freezes              " << b.freezes << '\n'
          << "  watchdog stops       " << b.watchdogStops << " (recoveries " << b.recoveries
          << ", resumed " << b.resumes << ")\n"
          << "  wall time            " << wallMs << " ms\n"
          << "  status line          " << b.statusLine << '\n';
}

}  // namespace

RunKind fishingBattleRunKind() {
    RunKind k;
    k.process = "fishing-battle";
    // The battle runs from the lobby's battle button.
    k.game = [](sim::Scenario& s) { s.battle.lobby = true; };
    // The battle demo uses its powers and the radar: WEIGHT and SPEED from the second cast of each
    // round, three radar readings for a value above 40000, any variant kept; the radar count's
    // handler limits a round to one cast, which the demo lifts again.
    k.demo = {{"cxCheckBox20", "1"}, {"cxCheckBox48", "1"}};
    for (const auto& r : processes::kRounds) {
        k.demo.emplace_back(std::string(r.powers[0]), "1");
        k.demo.emplace_back(std::string(r.powers[2]), "1");
        k.demo.emplace_back(std::string(r.startFrom), "1");
        k.demo.emplace_back(std::string(r.radarCount), "3");
        k.demo.emplace_back(std::string(r.radarTopValue), "40000");
        k.demo.emplace_back(std::string(r.variants), "1");
        k.demo.emplace_back(std::string(r.castCount), "0");
    }
    k.shown = {"\"event\":\"battle\"", "\"event\":\"round\""};
    k.play = playBattles;
    return k;
}

}  // namespace brenvale::cli
