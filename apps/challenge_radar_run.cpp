#include "apps/challenge_radar_run.h"

#include "app/windows.h"

namespace brenvale::cli {

namespace mc = app::main_controls;
using namespace std::chrono_literals;

namespace {

long long msOf(runtime::Instant t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

}  // namespace

ChallengeRadarRunSummary playChallengeRadar(SimulatedCast& run, runtime::Duration length) {
    auto& rt = run.runtime();
    auto& app = run.app();
    ChallengeRadarRunSummary s;
    const auto before = run.totals();
    const auto recordsBefore = run.engine().fishRecords().recordCount();
    const runtime::Instant start = rt.now();
    bool timeUp = false;
    const auto stopAt = rt.schedule(start + length, [&app, &timeUp] {
        timeUp = true;
        app.button(mc::StopAll).click();
    });
    auto& hooks = run.engine().challengeRadar().hooks();
    const auto keptHooks = hooks;
    const auto emit = [&run, &rt](const std::string& rest) {
        if (run.onJson) run.onJson("{\"t\":" + std::to_string(msOf(rt.now())) + "," + rest + "}");
    };
    hooks.radarRead = [&s, &emit](int value, bool accepted) {
        ++s.radarReads;
        if (accepted) ++s.radarTaken;
        emit("\"event\":\"radar\",\"value\":" + std::to_string(value) +
             ",\"accepted\":" + (accepted ? "true" : "false"));
    };
    hooks.cycleStarted = [&s, &emit](bool endSeen) {
        ++s.cycles;
        if (endSeen) ++s.endsSeen;
        emit("\"event\":\"radar cycle\",\"endSeen\":" + std::string(endSeen ? "true" : "false"));
    };
    // The game's log is taken in every second, so that its events come out in time order.
    auto alive = std::make_shared<bool>(true);
    std::function<void()> tick = [&run, &rt, alive, &tick] {
        if (!*alive) return;
        run.drain();
        rt.scheduleAfter(1s, tick);
    };
    rt.scheduleAfter(1s, tick);

    auto& restartTimer = app.timer("TmRestart");
    app.startButton(app::StartButton::ChallengeRadar).click();
    run.drain();
    // Each stop that armed TmRestart: the restart recovery and the process it resumes run inside
    // this pump until the next stop.
    while (!timeUp && restartTimer.enabled()) {
        rt.pumpFor(restartTimer.interval() + 500ms);
        run.drain();
    }
    s.endedBy = timeUp ? "time" : "process";
    *alive = false;
    rt.cancel(stopAt);
    run.drain();
    hooks = keptHooks;
    const auto& after = run.totals();
    s.catches = after.keptByGame - before.keptByGame;
    s.recorded = static_cast<int>(run.engine().fishRecords().recordCount() - recordsBefore);
    s.casts = after.casts - before.casts;
    s.challengeEnds = after.challengeEnds - before.challengeEnds;
    s.challengePlaces = after.challengePlaces - before.challengePlaces;
    s.challengeEntries = after.challengeEntries - before.challengeEntries;
    s.freezes = after.freezes - before.freezes;
    s.watchdogStops = after.watchdogStops - before.watchdogStops;
    s.restarts = after.restarts - before.restarts;
    s.resumes = after.resumes - before.resumes;
    s.played = std::chrono::duration_cast<runtime::Duration>(rt.now() - start);
    s.statusLine = app.mainForm().get<forms::StatusBar>(mc::StatusLine).text();
    return s;
}

}  // namespace brenvale::cli
