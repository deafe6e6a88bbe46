// `run grand-tournament`, `run lucky-lures`: the event processes, on a game whose event is on.

#include "cli/run_kinds.h"
#include "simulated_run/event_run.h"

namespace brenvale::cli {

namespace {

void printRecoveries(std::ostream& out, const simulated_run::EventRunCommon& c) {
    out << "  catches              " << c.catches << " (casts " << c.casts << ")\n"
        << "  freezes              " << c.freezes << '\n'
        << "  watchdog stops       " << c.watchdogStops << " (recoveries " << c.restarts
        << ", resumed " << c.resumes << ")\n";
}

void playTournament(RunContext& c) {
    const auto wall = std::chrono::steady_clock::now();
    const simulated_run::TournamentRunSummary g =
        simulated_run::playGrandTournament(c.run, c.length);
    if (c.json) return;
    auto& out = c.out;
    out << "\nSummary after " << clockText(g.played) << " of virtual time ("
        << (g.endedBy == "time" ? "time is up" : "Grand Tournament stopped by itself") << "):\n"
        << "  tournament openings  " << g.openings << '\n'
        << "  games                " << g.games << " (hearts left " << g.hearts
        << ", repeats taken " << g.repeats << ")\n"
        << "  rounds ended         " << g.rounds << " (won " << g.won << ", lost " << g.lost
        << ")\n"
        << "  tournaments won      " << g.tournamentsWon << '\n';
    printRecoveries(out, g);
    out << "  wall time            " << wallMsSince(wall) << " ms\n"
        << "  status line          " << g.statusLine << '\n';
}

void playLuckyLures(RunContext& c) {
    const auto wall = std::chrono::steady_clock::now();
    const simulated_run::LuckyLuresRunSummary l = simulated_run::playLuckyLures(c.run, c.length);
    if (c.json) return;
    auto& out = c.out;
    out << "\nSummary after " << clockText(l.played) << " of virtual time ("
        << (l.endedBy == "time" ? "time is up" : "Lucky Lures stopped by itself") << "):\n"
        << "  visits               " << l.visits << " (attempts " << l.attempts
        << ", power switches " << l.powerToggles << ")\n"
        << "  tiers the game gave  none " << l.tiers[0] << ", 1: " << l.tiers[1]
        << ", 2: " << l.tiers[2] << ", 3: " << l.tiers[3] << '\n'
        << "  tiers counted on tab 1: " << l.counted[0] << ", 2: " << l.counted[1]
        << ", 3: " << l.counted[2] << '\n';
    printRecoveries(out, l);
    out << "  wall time            " << wallMsSince(wall) << " ms\n"
        << "  status line          " << l.statusLine << '\n';
}

}  // namespace

std::vector<RunKind> eventRunKinds() {
    RunKind tournament;
    tournament.process = "grand-tournament";
    tournament.game = [](sim::Scenario& s) { s.tournament.on = true; };
    tournament.shown = {"\"event\":\"round end\""};
    tournament.play = playTournament;

    RunKind luckyLures;
    luckyLures.process = "lucky-lures";
    luckyLures.game = [](sim::Scenario& s) { s.luckyLures.on = true; };
    luckyLures.shown = {"\"event\":\"lucky lures visit\""};
    luckyLures.play = playLuckyLures;

    std::vector<RunKind> kinds;
    kinds.push_back(std::move(tournament));
    kinds.push_back(std::move(luckyLures));
    return kinds;
}

}  // namespace brenvale::cli
