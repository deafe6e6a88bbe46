// `run boss-hunt`: Boss Hunt from its page, hunt after hunt until the attempts run out.

#include "cli/run_kinds.h"
#include "simulated_run/boss_hunt_run.h"

namespace brenvale::cli {

namespace {

void playHunts(RunContext& c) {
    const auto wall = std::chrono::steady_clock::now();
    const simulated_run::BossHuntRunSummary h = simulated_run::playBossHunt(c.run, c.length);
    const auto wallMs = wallMsSince(wall);
    if (c.json) return;
    auto& out = c.out;
    out << "\nSummary after " << clockText(h.played) << " of virtual time ("
        << (h.endedBy == "time" ? "time is up" : "Boss Hunt stopped by itself") << "):\n"
        << "  hunts                " << h.hunts << '\n'
        << "  fights               " << h.fights << " (won " << h.won << ", lost " << h.lost
        << ")\n"
        << "  bites not struck     " << h.missed << '\n'
        << "  new bosses taken     " << h.newBosses << '\n'
        << "  collections closed   " << h.collections << '\n'
        << "  no-attempts notices  " << h.noAttempts << '\n'
        << "  freezes              " << h.freezes << '\n'
        << "  watchdog stops       " << h.watchdogStops << " (hunts started again " << h.restarts
        << ")\n";
    for (const auto& [reason, n] : h.stopReasons)
        out << "    stop: " << n << " x " << reason << '\n';
    out << "  wall time            " << wallMs << " ms\n"
        << "  status line          " << h.statusLine << '\n';
}

}  // namespace

RunKind bossHuntRunKind() {
    RunKind k;
    k.process = "boss-hunt";
    k.shown = {"\"event\":\"hunt\"", "\"event\":\"no_attempts\""};
    k.play = playHunts;
    return k;
}

}  // namespace brenvale::cli
