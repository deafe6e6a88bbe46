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

    auto& trace = app.mainForm().get<forms::MaskEdit>(mc::StepTrace);
    trace.changed.connect([&run, &trace, &rt] {
        if (run.onJson && std::getenv("DUEL_TRACE"))
            run.onJson("{\"t\":" + std::to_string(msOf(rt.now())) + ",\"step\":\"" + trace.text() +
                       "\"}");
    });
    auto& restartTimer = app.timer("TmRestart");
    std::string endedBy = "process";
    while (true) {
        app.startButton(app::StartButton::Duel).click();
        run.drain();
        drainDuel(run, s);
        const bool watchdog = restartTimer.enabled();
        if (run.onJson)
            run.onJson("{\"t\":" + std::to_string(msOf(rt.now())) +
                       ",\"event\":\"end\",\"process\":\"duel\",\"restartArmed\":" +
                       (watchdog ? "true" : "false") + "}");
        if (timeUp) {
            endedBy = "time";
            break;
        }
        if (!watchdog || !restartAfterWatchdog) break;
        ++s.watchdogStops;
        // The runner restarts the game in the restart recovery's place and taps away the
        // first-open pop-up the game comes up with.
        restartTimer.stop();
        run.game().restartApp();
        ++s.restarts;
        if (run.onJson)
            run.onJson("{\"t\":" + std::to_string(msOf(rt.now())) +
                       ",\"event\":\"restart\",\"by\":\"runner\"}");
        rt.pumpFor(10s);
        const auto platform = run.world().platform();
        auto& input = *platform.input;
        const auto& at = app.state().ChromeKonum;
        (void)input.setCursorPos({at.left + 1189, at.top + 115});
        (void)input.leftButtonDown();
        rt.pumpFor(100ms);
        (void)input.leftButtonUp();
        rt.pumpFor(5s);
        run.drain();
        drainDuel(run, s);
        if (rt.now() >= deadline || timeUp) {
            endedBy = "time";
            break;
        }
    }
    *alive = false;
    rt.cancel(stopAt);
    run.drain();
    drainDuel(run, s);
    const auto& after = run.totals();
    s.catches = after.keptByGame - before.keptByGame;
    s.casts = after.casts - before.casts;
    s.freezes = after.freezes - before.freezes;
    s.trophies = run.game().duel().trophies();
    s.played = std::chrono::duration_cast<runtime::Duration>(rt.now() - start);
    s.statusLine = app.mainForm().get<forms::StatusBar>(mc::StatusLine).text();
    s.endedBy = endedBy;
    return s;
}

}  // namespace brenvale::cli
