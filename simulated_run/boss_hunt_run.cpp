#include "simulated_run/boss_hunt_run.h"

#include "app/windows.h"
#include "simulated_run/timed_play.h"

namespace brenvale::simulated_run {

namespace mc = app::main_controls;
using namespace std::chrono_literals;

namespace {

// Counts what the hunt page saw and tells each hunt's end as a JSON line; the events are dropped
// afterwards so that a long run keeps no growing log.
void drainHunt(SimulatedRun& run, BossHuntRunSummary& s) {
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

BossHuntRunSummary playBossHunt(SimulatedRun& run, runtime::Duration length,
                                bool restartAfterWatchdog) {
    auto& rt = run.runtime();
    auto& app = run.app();
    BossHuntRunSummary s;
    auto& restartTimer = app.timer("TmRestart");
    const auto start = [&] {
        run.game().openHuntPage();
        app.startButton(app::StartButton::BossHunt).click();
    };
    const auto played = playTimed(
        run, length,
        {"boss_hunt", start, [&run, &s] { drainHunt(run, s); },
         [&]() -> runtime::Timer* {
             if (!restartAfterWatchdog || !restartTimer.enabled()) return nullptr;
             ++s.watchdogStops;
             return &restartTimer;
         },
         // The restart recovery resumes nothing for Boss Hunt: it starts again from its page.
         [&] {
             ++s.restarts;
             run.game().openHuntPage();
             rt.pumpFor(2s);
             app.startButton(app::StartButton::BossHunt).click();
         }});
    const auto& before = played.before;
    const auto& after = run.totals();
    s.freezes = after.freezes - before.freezes;
    for (const auto& [reason, n] : after.stopReasons) {
        const auto was = before.stopReasons.find(reason);
        const int more = n - (was == before.stopReasons.end() ? 0 : was->second);
        if (more > 0) s.stopReasons[reason] = more;
    }
    s.played = played.played;
    s.statusLine = app.mainForm().get<forms::StatusBar>(mc::StatusLine).text();
    s.endedBy = played.timeUp ? "time" : "process";
    return s;
}

}  // namespace brenvale::simulated_run
