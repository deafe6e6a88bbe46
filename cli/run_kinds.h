#pragma once

// The processes `run` plays, one kind each: what a run of that process does besides what every run
// does (the options, the program's start-up, the watchdog and the pop-ups' boxes, the preset,
// --set, the header and the --show lines). Each family's kinds and summary printers are in its own
// runner file.

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/runtime.h"
#include "sim/game/scenario.h"
#include "simulated_run/simulated_run.h"

namespace brenvale::cli {

// What a kind plays with: the run, started and set up, and where its summary goes.
struct RunContext {
    simulated_run::SimulatedRun& run;
    runtime::Duration length{};
    bool json = false;  // --events jsonl: the run's JSON lines and no summary
    std::ostream& out;
};

struct RunKind {
    std::string_view process;  // as it is named on the command line
    // The game it plays on: applied to the seed's scenario before the --game keys.
    std::function<void(sim::Scenario&)> game;
    // Its demo's settings (control, value), after the ones every run makes and before --set.
    std::vector<std::pair<std::string, std::string>> demo;
    // Whether it plays a task list (--task, or the task file in --data-dir).
    bool tasks = false;
    // Without --events jsonl, the JSON lines it prints as they come: those holding one of these.
    std::vector<std::string_view> shown;
    // Plays the process until the time is up or it stops by itself, then prints its summary
    // (none with --events jsonl).
    std::function<void(RunContext&)> play;
};

// The kinds of each family, in the order `run --help` lists them.
[[nodiscard]] RunKind castRunKind();
[[nodiscard]] std::vector<RunKind> duelRunKinds();  // duel, multi-duel, cup-drop
[[nodiscard]] RunKind bossHuntRunKind();
[[nodiscard]] RunKind fishingBattleRunKind();
[[nodiscard]] std::vector<RunKind> eventRunKinds();  // grand-tournament, lucky-lures
[[nodiscard]] RunKind challengeRadarRunKind();

// Virtual time as the run's lines show it: "HH:MM:SS".
[[nodiscard]] std::string clockText(runtime::Duration t);

// Wall milliseconds since `since`, for the summaries' "wall time".
[[nodiscard]] long long wallMsSince(std::chrono::steady_clock::time_point since);

}  // namespace brenvale::cli
