#include "simulated_run/timed_play.h"

#include <memory>
#include <string>

#include "app/windows.h"

namespace brenvale::simulated_run {

using namespace std::chrono_literals;

long long msOf(runtime::Instant t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

TimedPlayResult playTimed(SimulatedRun& run, runtime::Duration length, const TimedPlay& play) {
    auto& rt = run.runtime();
    auto& app = run.app();
    TimedPlayResult r;
    r.before = run.totals();
    const runtime::Instant begin = rt.now();
    const auto stopAt = rt.schedule(begin + length, [&app, &r] {
        r.timeUp = true;
        app.button(app::main_controls::StopAll).click();
    });
    const auto drain = [&] {
        run.drain();
        if (play.drain) play.drain();
    };
    // The tick outlives this call in the runtime's queue: `alive` turns it off.
    auto alive = std::make_shared<bool>(true);
    std::function<void()> tick = [&rt, &drain, alive, &tick] {
        if (!*alive) return;
        drain();
        rt.scheduleAfter(1s, tick);
    };
    rt.scheduleAfter(1s, tick);

    auto& restartTimer = app.timer("TmRestart");
    const auto next = [&]() -> runtime::Timer* {
        if (play.next) return play.next();
        // A hand-over of challenge casts (to Cast and back) plays on as a restart does.
        return restartTimer.enabled() || run.engine().handOverPending() ? &restartTimer : nullptr;
    };
    const std::string process(play.process);
    const auto end = [&] {
        drain();
        if (run.onJson)
            run.onJson("{\"t\":" + std::to_string(msOf(rt.now())) +
                       ",\"event\":\"end\",\"process\":\"" + process +
                       "\",\"restartArmed\":" + (restartTimer.enabled() ? "true" : "false") + "}");
    };
    play.start();
    end();
    while (!r.timeUp) {
        auto* timer = next();
        if (timer == nullptr) break;
        rt.pumpFor(timer->interval() + 500ms);
        if (!r.timeUp && play.afterStop) play.afterStop();
        end();
    }
    *alive = false;
    rt.cancel(stopAt);
    drain();
    r.played = std::chrono::duration_cast<runtime::Duration>(rt.now() - begin);
    return r;
}

}  // namespace brenvale::simulated_run
