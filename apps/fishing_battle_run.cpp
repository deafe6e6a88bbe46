#include "apps/fishing_battle_run.h"

#include "app/windows.h"
#include "processes/fishing_battle/fishing_battle_process.h"

namespace brenvale::cli {

namespace mc = app::main_controls;
using namespace std::chrono_literals;

namespace {

constexpr std::array<const char*, 4> kResults{"win1", "win2", "win3", "lost"};

long long msOf(runtime::Instant t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

// Counts what the battle mode saw and tells it as JSON lines; the events are dropped afterwards so
// that a long run keeps no growing log.
void drainBattle(SimulatedCast& run, BattleRunSummary& s) {
    auto& battle = run.game().battle();
    for (const auto& e : battle.events()) {
        std::string line = "{\"t\":" + std::to_string(e.at.count());
        if (e.kind == sim::BattleEventKind::RoundEnded) {
            ++s.rounds;
            s.rerolls += e.rerolls;
            std::string powers;
            for (std::size_t i = 0; i < e.powers.size(); ++i)
                if (e.powers[i]) powers += (powers.empty() ? "" : ",") + std::to_string(i + 1);
            line += ",\"event\":\"round\",\"n\":" + std::to_string(e.round) + ",\"powers\":[" +
                    powers + "],\"radar_rerolls\":" + std::to_string(e.rerolls) +
                    ",\"catches\":" + std::to_string(e.catches) + "}";
        } else if (e.kind == sim::BattleEventKind::Ended) {
            ++s.battles;
            const std::size_t k = e.place >= 1 && e.place <= 3 ? std::size_t(e.place - 1) : 3;
            ++s.places[k];
            s.results.emplace_back(kResults[k]);
            line += ",\"event\":\"battle\",\"result\":\"" + std::string(kResults[k]) + "\"}";
        } else {
            continue;
        }
        if (run.onJson) run.onJson(line);
    }
    battle.clearEvents();
}

}  // namespace

BattleRunSummary playFishingBattle(SimulatedCast& run, runtime::Duration length) {
    auto& rt = run.runtime();
    auto& app = run.app();
    BattleRunSummary s;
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
        drainBattle(run, s);
        rt.scheduleAfter(1s, tick);
    };
    rt.scheduleAfter(1s, tick);

    auto& restartTimer = app.timer("TmRestart");
    auto end = [&] {
        run.drain();
        drainBattle(run, s);
        if (run.onJson)
            run.onJson("{\"t\":" + std::to_string(msOf(rt.now())) +
                       ",\"event\":\"end\",\"process\":\"fishing_battle\",\"restartArmed\":" +
                       (restartTimer.enabled() ? "true" : "false") + "}");
    };
    app.startButton(app::StartButton::FishingBattle).click();
    end();
    // Each stop that armed TmRestart: the restart recovery, and the battle it resumes, run inside
    // this pump until the next stop.
    while (!timeUp && (restartTimer.enabled() || run.engine().handOverPending())) {
        if (restartTimer.enabled()) ++s.watchdogStops;
        rt.pumpFor(restartTimer.interval() + 500ms);
        end();
    }
    *alive = false;
    rt.cancel(stopAt);
    run.drain();
    drainBattle(run, s);
    const auto& after = run.totals();
    s.catches = after.keptByGame - before.keptByGame;
    s.casts = after.casts - before.casts;
    s.freezes = after.freezes - before.freezes;
    s.recoveries = after.restarts - before.restarts;
    s.resumes = after.resumes - before.resumes;
    for (std::size_t i = 0; i < processes::kResultCounters.size(); ++i)
        s.counted[i] = std::stoi(app.mainForm().get(processes::kResultCounters[i]).caption());
    s.played = std::chrono::duration_cast<runtime::Duration>(rt.now() - start);
    s.statusLine = app.mainForm().get<forms::StatusBar>(mc::StatusLine).text();
    s.endedBy = timeUp ? "time" : "process";
    return s;
}

}  // namespace brenvale::cli
