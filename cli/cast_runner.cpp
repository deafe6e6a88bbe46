// `run cast`: Cast on the calm fishing screen, with the seed's pop-ups and freezes.

#include "cli/run_kinds.h"

namespace brenvale::cli {

namespace {

void playCast(RunContext& c) {
    const simulated_run::CastRunSummary s = c.run.play(c.length);
    if (c.json) return;
    auto& out = c.out;
    out << "\nSummary after " << clockText(s.played) << " of virtual time ("
        << (s.endedBy == "time" ? "time is up" : "Cast stopped by itself") << "):\n"
        << "  catches recorded     " << s.catches << " (the game kept " << s.keptByGame
        << "; catch cards lost to a crash or restart " << s.cardsLost
        << (s.cardUpAtEnd ? "; one card still up at the end" : "") << ")\n"
        << "  casts                " << s.casts << '\n'
        << "  pop-ups closed       " << s.popupsClosed << '\n'
        << "  freezes              " << s.freezes << " (" << s.thawed << " thawed by themselves, "
        << s.freezesCaught << " caught)\n"
        << "  crashes              " << s.crashes << '\n'
        << "  stops                " << s.stops << " (" << s.watchdogStops
        << " followed by a restart)\n";
    for (const auto& [reason, n] : s.stopReasons) out << "    " << n << " x " << reason << '\n';
    const auto& stuck = c.run.engine().stuckDetector();
    out << "  restarts             " << s.restarts << " (" << s.resumes << " resumed Cast)\n"
        << "  longest progress gap " << clockText(stuck.longest().sameScreen) << " same screen, "
        << clockText(stuck.longest().sameStep) << " same step, " << stuck.longest().samePointPresses
        << " presses at one point (limits " << clockText(stuck.limits().sameScreen) << ", "
        << stuck.limits().samePointPresses << ")\n"
        << "  status line          " << s.statusLine << '\n';
}

}  // namespace

RunKind castRunKind() {
    RunKind k;
    k.process = "cast";
    k.play = playCast;
    return k;
}

}  // namespace brenvale::cli
