// `run duel`, `run multi-duel`, `run cup-drop`: the duelling processes, with their hand-overs.

#include "app/shell_tables.h"
#include "cli/run_kinds.h"
#include "processes/duel/multiple_duel.h"
#include "simulated_run/duel_run.h"

namespace brenvale::cli {

namespace {

void playDuelling(RunContext& c, app::StartButton start, bool taskList) {
    auto& run = c.run;
    auto& out = c.out;
    const auto wall = std::chrono::steady_clock::now();
    const simulated_run::DuelRunSummary d = simulated_run::playDuelFamily(run, start, c.length);
    const auto wallMs = wallMsSince(wall);
    if (!c.json)
        out << "\nSummary after " << clockText(d.played) << " of virtual time ("
            << (d.endedBy == "time" ? "time is up" : "the process stopped by itself") << "):\n"
            << "  duels                " << d.duels << " (won " << d.wins << ", lost " << d.losses
            << ", forfeit " << d.forfeits << "; wins counted by Duel " << d.countedWins << ")\n"
            << "  fish choices         " << d.fishChoices << '\n'
            << "  catches              " << d.catches << " (casts " << d.casts << ")\n"
            << "  trophies             " << d.trophies << " (from " << d.trophiesAtStart << ")\n"
            << "  hand-overs           " << d.handovers << '\n'
            << "  freezes              " << d.freezes << " (" << d.thawed
            << " thawed by themselves)\n"
            << "  watchdog stops       " << d.watchdogStops << " (recoveries " << d.restarts << ", "
            << d.resumes << " resumed the process)\n"
            << "  challenges           " << run.totals().challengeEnds << " ended, "
            << run.totals().challengePlaces << " places collected, "
            << run.totals().challengeEntries << " entered\n"
            << "  wall time            " << wallMs << " ms\n"
            << "  status line          " << d.statusLine << '\n';
    if (!c.json && taskList) {
        const auto& t = run.engine().multipleDuel().dxMemData3();
        out << "  tasks\n";
        for (std::size_t r = 0; r < t.recordCount(); ++r)
            out << "    " << t.text(r, "EventTask").value_or("") << "  wins "
                << t.integer(r, "Win").value_or(0) << ", wanted "
                << t.integer(r, "WonDuel").value_or(0)
                << (processes::taskFinished(t, r) ? "  (finished)" : "") << '\n';
    }
}

RunKind duellingKind(std::string_view process, app::StartButton start, bool taskList) {
    RunKind k;
    k.process = process;
    k.tasks = taskList;
    // The duels, the hand-overs, the challenges and the task list's steps.
    k.shown = {"\"event\":\"duel\"",  "\"event\":\"challenge_end\"", "\"event\":\"place\"",
               "\"event\":\"entry\"", "\"event\":\"handover\"",      "\"event\":\"task"};
    k.play = [start, taskList](RunContext& c) { playDuelling(c, start, taskList); };
    return k;
}

}  // namespace

std::vector<RunKind> duelRunKinds() {
    RunKind multiDuel = duellingKind("multi-duel", app::StartButton::MultipleDuel, true);
    // The duel tasks start from the event page, as the user opens it before pressing F4.
    multiDuel.game = [](sim::Scenario& s) { s.duel.startOnEventPage = true; };
    std::vector<RunKind> kinds;
    kinds.push_back(duellingKind("duel", app::StartButton::Duel, false));
    kinds.push_back(std::move(multiDuel));
    kinds.push_back(duellingKind("cup-drop", app::StartButton::CupDrop, false));
    return kinds;
}

}  // namespace brenvale::cli
