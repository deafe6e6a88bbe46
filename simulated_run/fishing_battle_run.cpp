#include "simulated_run/fishing_battle_run.h"

#include "app/windows.h"
#include "processes/fishing_battle/fishing_battle_process.h"
#include "simulated_run/timed_play.h"

namespace brenvale::simulated_run {

namespace mc = app::main_controls;
using namespace std::chrono_literals;

namespace {

constexpr std::array<const char*, 4> kResults{"win1", "win2", "win3", "lost"};

// Counts what the battle mode saw and tells it as JSON lines; the events are dropped afterwards so
// that a long run keeps no growing log.
void drainBattle(SimulatedRun& run, BattleRunSummary& s) {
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

BattleRunSummary playFishingBattle(SimulatedRun& run, runtime::Duration length) {
    auto& app = run.app();
    BattleRunSummary s;
    auto& restartTimer = app.timer("TmRestart");
    // Each stop that armed TmRestart: the restart recovery, and the battle it resumes, run inside
    // the pump until the next stop.
    const auto played =
        playTimed(run, length,
                  {"fishing_battle",
                   [&app] { app.startButton(app::StartButton::FishingBattle).click(); },
                   [&run, &s] { drainBattle(run, s); },
                   [&]() -> runtime::Timer* {
                       // A hand-over of challenge casts plays on too, without being a stop.
                       if (!restartTimer.enabled())
                           return run.engine().handOverPending() ? &restartTimer : nullptr;
                       ++s.watchdogStops;
                       return &restartTimer;
                   },
                   {}});
    const auto& before = played.before;
    const auto& after = run.totals();
    s.catches = after.keptByGame - before.keptByGame;
    s.casts = after.casts - before.casts;
    s.freezes = after.freezes - before.freezes;
    s.recoveries = after.restarts - before.restarts;
    s.resumes = after.resumes - before.resumes;
    for (std::size_t i = 0; i < processes::kResultCounters.size(); ++i)
        s.counted[i] = std::stoi(app.mainForm().get(processes::kResultCounters[i]).caption());
    s.played = played.played;
    s.statusLine = app.mainForm().get<forms::StatusBar>(mc::StatusLine).text();
    s.endedBy = played.timeUp ? "time" : "process";
    return s;
}

}  // namespace brenvale::simulated_run
