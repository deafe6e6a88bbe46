#include "apps/boss_hunt_run.h"

#include "app/windows.h"

namespace brenvale::cli {

namespace mc = app::main_controls;
using namespace std::chrono_literals;

namespace {

// Counts what the hunt page saw and tells each hunt's end as a JSON line; the events are dropped
// afterwards so that a long run keeps no growing log.
void drainHunt(SimulatedCast& run, BossHuntRunSummary& s) {
    auto& hunt = run.game().hunt();
    for (const auto& e : hunt.events()) {
        const std::string head = "{\"t\":" + std::to_string(e.at.count());
        const std::string n = std::to_string(e.hunt);
        std::string line;
        const auto result = [&](const char* what) {
            line = head + ",\"event\":\"hunt\",\"hunt\":" + n + ",\"result\":\"" + what +
                   "\",\"detail\":\"" + e.detail + "\"}";
        };
        switch (e.kind) {
            case sim::HuntEventKind::HuntStarted:
                ++s.hunts;
                break;
            case sim::HuntEventKind::FightStarted:
                ++s.fights;
                break;
            case sim::HuntEventKind::FightWon:
                ++s.won;
                result("won");
                break;
            case sim::HuntEventKind::FightLost:
                ++s.lost;
                result("lost");
                break;
            case sim::HuntEventKind::BiteMissed:
                ++s.missed;
                result("missed");
                break;
            case sim::HuntEventKind::NewBossTaken:
                ++s.newBosses;
                break;
            case sim::HuntEventKind::CollectionClosed:
                ++s.collections;
                break;
            case sim::HuntEventKind::NoAttempts:
                ++s.noAttempts;
                line = head + ",\"event\":\"no_attempts\",\"hunt\":" + n + "}";
                break;
            case sim::HuntEventKind::BossConfirmed:
                break;
        }
        if (!line.empty() && run.onJson) run.onJson(line);
    }
    hunt.clearEvents();
}

}  // namespace

BossHuntRunSummary playBossHunt(SimulatedCast& run, runtime::Duration length,
                                bool restartAfterWatchdog) {
    auto& rt = run.runtime();
    auto& app = run.app();
    BossHuntRunSummary s;
    const auto before = run.totals();
    const runtime::Instant start = rt.now();
    bool timeUp = false;
    auto alive = std::make_shared<bool>(true);
    const auto stopAt = rt.schedule(start + length, [&app, &timeUp] {
        timeUp = true;
        app.button(mc::StopAll).click();
    });
    std::function<void()> tick = [&run, &s, &rt, alive, &tick] {
        if (!*alive) return;
        run.drain();
        drainHunt(run, s);
        rt.scheduleAfter(1s, tick);
    };
    rt.scheduleAfter(1s, tick);

    auto& restartTimer = app.timer("TmRestart");
    auto end = [&] {
        run.drain();
        drainHunt(run, s);
        if (run.onJson)
            run.onJson("{\"t\":" +
                       std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          rt.now().time_since_epoch())
                                          .count()) +
                       ",\"event\":\"end\",\"process\":\"boss_hunt\",\"restartArmed\":" +
                       (restartTimer.enabled() ? "true" : "false") + "}");
    };
    run.game().openHuntPage();
    app.startButton(app::StartButton::BossHunt).click();
    end();
    while (!timeUp && restartAfterWatchdog && restartTimer.enabled()) {
        ++s.watchdogStops;
        // The restart recovery runs inside this pump; it resumes nothing for Boss Hunt.
        rt.pumpFor(restartTimer.interval() + 500ms);
        if (timeUp) break;
        ++s.restarts;
        run.game().openHuntPage();
        rt.pumpFor(2s);
        app.startButton(app::StartButton::BossHunt).click();
        end();
    }
    *alive = false;
    rt.cancel(stopAt);
    run.drain();
    drainHunt(run, s);
    const auto& after = run.totals();
    s.freezes = after.freezes - before.freezes;
    for (const auto& [reason, n] : after.stopReasons) {
        const auto was = before.stopReasons.find(reason);
        const int more = n - (was == before.stopReasons.end() ? 0 : was->second);
        if (more > 0) s.stopReasons[reason] = more;
    }
    s.played = std::chrono::duration_cast<runtime::Duration>(rt.now() - start);
    s.statusLine = app.mainForm().get<forms::StatusBar>(mc::StatusLine).text();
    s.endedBy = timeUp ? "time" : "process";
    return s;
}

}  // namespace brenvale::cli
