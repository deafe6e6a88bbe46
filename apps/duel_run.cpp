#include "apps/duel_run.h"

#include <cstdlib>

#include "app/windows.h"

namespace brenvale::cli {

namespace mc = app::main_controls;
using namespace std::chrono_literals;

namespace {

long long msOf(runtime::Instant t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

// Counts what the duel mode saw and tells it as JSON lines; the events are dropped afterwards so
// that a long run keeps no growing log.
void drainDuel(SimulatedCast& run, DuelRunSummary& s) {
    auto& duel = run.game().duel();
    for (const auto& e : duel.events()) {
        std::string line = "{\"t\":" + std::to_string(e.at.count());
        switch (e.kind) {
            case sim::DuelEventKind::Won:
            case sim::DuelEventKind::Lost:
            case sim::DuelEventKind::Forfeit: {
                ++s.duels;
                const char* result = "won";
                if (e.kind == sim::DuelEventKind::Won) ++s.wins;
                if (e.kind == sim::DuelEventKind::Lost) {
                    ++s.losses;
                    result = "lost";
                }
                if (e.kind == sim::DuelEventKind::Forfeit) {
                    ++s.forfeits;
                    result = "forfeit";
                }
                s.results.emplace_back(result);
                line += ",\"event\":\"duel\",\"result\":\"" + std::string(result) +
                        "\",\"trophies\":" + std::to_string(e.trophies) +
                        ",\"task\":" + std::to_string(e.card) + "}";
                break;
            }
            case sim::DuelEventKind::FishChosen:
                ++s.fishChoices;
                s.cardsChosen.push_back(e.card);
                line += ",\"event\":\"fish\",\"card\":" + std::to_string(e.card) + ",\"class\":\"" +
                        e.fishClass + "\"}";
                break;
            case sim::DuelEventKind::FishSwitched:
                ++s.fishSwitches;
                continue;
            default:
                continue;
        }
        if (run.onJson) run.onJson(line);
    }
    duel.clearEvents();
}

}  // namespace

DuelRunSummary playDuel(SimulatedCast& run, runtime::Duration length, bool restartAfterWatchdog) {
    auto& rt = run.runtime();
    auto& app = run.app();
    DuelRunSummary s;
    const auto before = run.totals();
    const runtime::Instant start = rt.now();
    const runtime::Instant deadline = start + length;
    bool timeUp = false;
    auto alive = std::make_shared<bool>(true);
    const auto stopAt = rt.schedule(deadline, [&app, &timeUp] {
        timeUp = true;
        app.button(mc::StopAll).click();
    });
    std::function<void()> tick = [&run, &s, &rt, alive, &tick] {
        if (!*alive) return;
        run.drain();
        drainDuel(run, s);
        rt.scheduleAfter(1s, tick);
    };
    rt.scheduleAfter(1s, tick);

    auto& restartTimer = app.timer("TmRestart");
    auto end = [&] {
        run.drain();
        drainDuel(run, s);
        if (run.onJson)
            run.onJson("{\"t\":" + std::to_string(msOf(rt.now())) +
                       ",\"event\":\"end\",\"process\":\"duel\",\"restartArmed\":" +
                       (restartTimer.enabled() ? "true" : "false") + "}");
    };
    app.startButton(app::StartButton::Duel).click();
    end();
    // Each stop that armed TmRestart: the restart recovery, and the Duel process it resumes
    // ("duello"), run inside this pump until the next stop.
    // A hand-over of challenge casts (to Cast and back to Duel) runs there too.
    while (!timeUp &&
           ((restartAfterWatchdog && restartTimer.enabled()) || run.engine().handOverPending())) {
        rt.pumpFor(restartTimer.interval() + 500ms);
        end();
    }
    const std::string endedBy = timeUp ? "time" : "process";
    *alive = false;
    rt.cancel(stopAt);
    run.drain();
    drainDuel(run, s);
    const auto& after = run.totals();
    s.catches = after.keptByGame - before.keptByGame;
    s.casts = after.casts - before.casts;
    s.freezes = after.freezes - before.freezes;
    s.thawed = after.thawed - before.thawed;
    s.watchdogStops = after.watchdogStops - before.watchdogStops;
    s.restarts = after.restarts - before.restarts;
    s.resumes = after.resumes - before.resumes;
    const std::string wins = app.mainForm().get<forms::Label>("cxLabel5").caption();
    s.countedWins = std::atoi(wins.substr(wins.rfind(' ') + 1).c_str());
    s.trophies = run.game().duel().trophies();
    s.played = std::chrono::duration_cast<runtime::Duration>(rt.now() - start);
    s.statusLine = app.mainForm().get<forms::StatusBar>(mc::StatusLine).text();
    s.endedBy = endedBy;
    return s;
}

}  // namespace brenvale::cli
