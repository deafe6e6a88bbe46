#include "simulated_run/event_run.h"

#include <charconv>

#include "app/windows.h"
#include "processes/events/lucky_lures_process.h"
#include "simulated_run/timed_play.h"

namespace brenvale::simulated_run {

namespace mc = app::main_controls;
using namespace std::chrono_literals;

namespace {

std::string head(long long t, std::string_view event) {
    return "{\"t\":" + std::to_string(t) + ",\"event\":\"" + std::string(event) + "\"";
}

// Presses the start button and plays until time is up or the process ends by itself, recovering
// from every stop that arms TmRestart. `drainMode` takes in the mode's own events every virtual
// second and at the end.
void playEvent(SimulatedRun& run, runtime::Duration length, app::StartButton start,
               std::string_view process, const std::function<void()>& drainMode,
               EventRunCommon& s) {
    auto& app = run.app();
    // Each stop that armed TmRestart: the restart recovery, and the process it resumes, run
    // inside the pump until the next stop.
    const auto played =
        playTimed(run, length,
                  {process, [&app, start] { app.startButton(start).click(); }, drainMode, {}, {}});
    const auto& before = played.before;
    const auto& after = run.totals();
    s.catches = after.keptByGame - before.keptByGame;
    s.casts = after.casts - before.casts;
    s.freezes = after.freezes - before.freezes;
    s.watchdogStops = after.watchdogStops - before.watchdogStops;
    s.restarts = after.restarts - before.restarts;
    s.resumes = after.resumes - before.resumes;
    s.played = played.played;
    s.statusLine = app.mainForm().get<forms::StatusBar>(mc::StatusLine).text();
    s.endedBy = played.timeUp ? "time" : "process";
}

int counterOf(const std::string& caption, std::string_view prefix) {
    int n = 0;
    if (caption.rfind(prefix, 0) != 0) return 0;
    const auto digits = std::string_view(caption).substr(prefix.size());
    (void)std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return n;
}

}  // namespace

TournamentRunSummary playGrandTournament(SimulatedRun& run, runtime::Duration length) {
    TournamentRunSummary s;
    auto& mode = run.game().tournament();
    const auto drain = [&run, &s, &mode] {
        for (const auto& e : mode.events()) {
            const long long t = e.at.count();
            std::string line;
            switch (e.kind) {
                case sim::TournamentEventKind::Opened:
                    ++s.openings;
                    break;
                case sim::TournamentEventKind::GameStarted:
                    ++s.games;
                    line = head(t, "tournament game") + ",\"game\":" + std::to_string(e.game) +
                           ",\"hearts\":" + std::to_string(e.hearts) + "}";
                    break;
                case sim::TournamentEventKind::RoundEnded:
                    ++s.rounds;
                    ++(e.won ? s.won : s.lost);
                    line = head(t, "round end") + ",\"game\":" + std::to_string(e.game) +
                           ",\"result\":\"" + (e.won ? "won" : "lost") +
                           "\",\"catches\":" + std::to_string(e.catches) +
                           ",\"wins\":" + std::to_string(e.wins) +
                           ",\"hearts\":" + std::to_string(e.hearts) + "}";
                    break;
                case sim::TournamentEventKind::TournamentWon:
                    ++s.tournamentsWon;
                    line = head(t, "tournament won") + ",\"wins\":" + std::to_string(e.wins) + "}";
                    break;
                case sim::TournamentEventKind::RepeatTaken:
                    ++s.repeats;
                    line = head(t, "repeat game") + ",\"hearts\":" + std::to_string(e.hearts) + "}";
                    break;
                default:
                    break;
            }
            if (!line.empty() && run.onJson) run.onJson(line);
        }
        mode.clearEvents();
    };
    playEvent(run, length, app::StartButton::GrandTournament, "grand_tournament", drain, s);
    s.hearts = mode.hearts();
    return s;
}

LuckyLuresRunSummary playLuckyLures(SimulatedRun& run, runtime::Duration length) {
    LuckyLuresRunSummary s;
    auto& mode = run.game().luckyLures();
    const auto drain = [&run, &s, &mode] {
        for (const auto& e : mode.events()) {
            switch (e.kind) {
                case sim::LuckyLuresEventKind::AttemptStarted:
                    ++s.attempts;
                    break;
                case sim::LuckyLuresEventKind::PowerToggled:
                    ++s.powerToggles;
                    break;
                case sim::LuckyLuresEventKind::VisitEnded:
                    ++s.visits;
                    ++s.tiers[static_cast<std::size_t>(e.tier)];
                    if (run.onJson)
                        run.onJson(head(e.at.count(), "lucky lures visit") + ",\"visit\":" +
                                   std::to_string(e.visit) + ",\"tier\":" + std::to_string(e.tier) +
                                   ",\"attempts\":" + std::to_string(e.attempts) +
                                   ",\"catches\":" + std::to_string(e.catches) + "}");
                    break;
                default:
                    break;
            }
        }
        mode.clearEvents();
    };
    playEvent(run, length, app::StartButton::LuckyLures, "lucky_lures", drain, s);
    const auto& f = run.app().mainForm();
    for (std::size_t i = 0; i < s.counted.size(); ++i)
        s.counted[i] = counterOf(f.get("cxLabel10" + std::to_string(3 + i)).caption(),
                                 processes::kTierPrefixes[i]);
    return s;
}

}  // namespace brenvale::simulated_run
