#include "simulated_run/challenge_radar_run.h"

#include "app/windows.h"
#include "simulated_run/timed_play.h"

namespace brenvale::simulated_run {

namespace mc = app::main_controls;

ChallengeRadarRunSummary playChallengeRadar(SimulatedRun& run, runtime::Duration length) {
    auto& rt = run.runtime();
    auto& app = run.app();
    ChallengeRadarRunSummary s;
    const auto recordsBefore = run.engine().fishRecords().recordCount();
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
    // Each stop that armed TmRestart: the restart recovery and the process it resumes
    // ("challenge_radar") run inside the pump until the next stop.
    const auto played =
        playTimed(run, length,
                  {"challenge_radar",
                   [&app] { app.startButton(app::StartButton::ChallengeRadar).click(); },
                   [] {},
                   {},
                   {}});
    hooks = keptHooks;
    const auto& before = played.before;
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
    s.played = played.played;
    s.statusLine = app.mainForm().get<forms::StatusBar>(mc::StatusLine).text();
    s.endedBy = played.timeUp ? "time" : "process";
    return s;
}

}  // namespace brenvale::simulated_run
