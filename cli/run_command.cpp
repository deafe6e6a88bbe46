// Built where the engine is; the portable build has engine_left_out.cpp.

#include "cli/run_command.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "cli/cli_args.h"
#include "cli/run_kinds.h"
#include "settings/multiple_duel_settings.h"
#include "sim/game/scenario_keys.h"
#include "sim/world/simulated_reelstorm.h"
#include "simulated_run/duel_run.h"
#include "simulated_run/duel_task.h"
#include "simulated_run/simulated_run.h"

namespace brenvale::cli {

namespace {

using simulated_run::SimulatedRun;

// Every kind, in the order `run --help` lists them.
std::vector<RunKind> runKinds() {
    std::vector<RunKind> kinds{castRunKind()};
    for (auto& k : duelRunKinds()) kinds.push_back(std::move(k));
    kinds.push_back(bossHuntRunKind());
    kinds.push_back(fishingBattleRunKind());
    for (auto& k : eventRunKinds()) kinds.push_back(std::move(k));
    kinds.push_back(challengeRadarRunKind());
    return kinds;
}

// `run --help`: the options and every key of the simulated game's scenario.
void printRunHelp(const std::vector<RunKind>& kinds, std::ostream& out) {
    out << "usage: brenvale-cli " << kRunUsage << "\n\nPROCESS is one of:";
    for (const auto& k : kinds) out << ' ' << k.process;
    out << "\n\n"
        << "--data-dir DIR holds the program's files (made when missing; without it a temporary "
           "folder, removed afterwards). A folder the run makes gets the BlueStacks 5 restart "
           "preset; one that is there already keeps the restart macro saved in it. --preset "
           "\"EMULATOR:ICON\" loads that preset into either.\n\n"
        << "--game KEY=VALUE states what the simulated game will do (repeatable; applied after "
           "the seed's scenario is drawn). Keys, their defaults and meanings:\n"
        << sim::scenarioKeys().help(sim::playScenario(1, std::chrono::hours(8)));
}

}  // namespace

int cmdRun(const std::vector<std::string>& args, std::ostream& out) {
    const std::vector<RunKind> kinds = runKinds();
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        printRunHelp(kinds, out);
        return 0;
    }
    const auto kind = args.empty()
                          ? kinds.end()
                          : std::ranges::find(kinds, std::string_view(args[0]), &RunKind::process);
    if (kind == kinds.end()) {
        std::string names;
        for (const auto& k : kinds) names += (names.empty() ? "" : ", ") + std::string(k.process);
        throw UsageError("run knows these processes: " + names);
    }
    std::vector<simulated_run::DuelTask> tasks;
    std::uint64_t seed = 1;
    runtime::Duration length = std::chrono::minutes{10};
    std::optional<std::filesystem::path> dataDir;
    std::filesystem::path pack = simulated_run::defaultTemplatePack();
    std::optional<std::filesystem::path> programPack;  // a user's pack; the game keeps its own
    std::vector<std::pair<std::string, std::string>> sets;
    std::vector<std::string> shows;
    std::vector<std::string> games;
    std::optional<std::string> preset;
    bool json = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--seed") {
            const std::string& v = value();
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (ec != std::errc{} || end != v.data() + v.size())
                throw UsageError("--seed must be a whole number, not '" + v + "'");
        } else if (a == "--for") {
            const std::string& v = value();
            const auto d = simulated_run::parseDuration(v);
            if (!d || d->count() == 0)
                throw UsageError("--for must be a length such as 90s, 30m or 8h, not '" + v + "'");
            length = *d;
        } else if (a == "--data-dir") {
            dataDir = value();
        } else if (a == "--pack") {
            pack = value();
        } else if (a == "--program-pack") {
            programPack = value();
        } else if (a == "--set") {
            const std::string& v = value();
            const auto eq = v.find('=');
            if (eq == std::string::npos || eq == 0)
                throw UsageError("--set needs CONTROL=VALUE, not '" + v + "'");
            sets.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else if (a == "--show") {
            shows.push_back(value());
        } else if (a == "--task") {
            if (!kind->tasks) throw UsageError("--task is for run multi-duel");
            const std::string& v = value();
            const auto task = simulated_run::parseDuelTask(v);
            if (!task)
                throw UsageError("--task: " + std::string(simulated_run::kDuelTaskForm) +
                                 ", not '" + v + "'");
            tasks.push_back(*task);
        } else if (a == "--game") {
            games.push_back(value());
        } else if (a == "--help" || a == "-h") {
            printRunHelp(kinds, out);
            return 0;
        } else if (a == "--preset") {
            preset = value();
        } else if (a == "--events") {
            const std::string& v = value();
            if (v != "jsonl") throw UsageError("--events knows one format: jsonl");
            json = true;
        } else {
            throw UsageError("unknown option " + a);
        }
    }

    // A folder the runner makes is its own to put a restart macro in; one that is there already
    // is the user's, with whatever macro they saved.
    const bool ownFolder = !dataDir || !std::filesystem::exists(*dataDir);
    SimulatedRun::Options options;
    options.pack = pack;
    options.programPack = programPack;
    if (dataDir) options.dataDir = *dataDir;
    if (kind->tasks && tasks.empty() &&
        (!dataDir || !std::filesystem::exists(*dataDir / settings::kMultipleDuelDataFile)))
        throw UsageError(
            "run multi-duel needs its tasks: --task \"Task -2-:3\" (repeatable), or a " +
            std::string(settings::kMultipleDuelDataFile) + " in --data-dir");
    options.scenario = sim::playScenario(seed, length);
    if (kind->game) kind->game(options.scenario);
    const auto keys = sim::scenarioKeys(length);
    for (const auto& g : games)
        if (auto e = keys.apply(options.scenario, g)) throw UsageError(*e);
    std::unique_ptr<SimulatedRun> run;
    try {
        run = std::make_unique<SimulatedRun>(std::move(options));
    } catch (const std::exception& e) {
        throw UsageError(e.what());
    }
    for (const auto& name : shows)
        if (!run->controlValue(name)) throw UsageError("--show: there is no control " + name);

    if (json) {
        run->onJson = [&out](const std::string& line) { out << line << '\n'; };
    } else {
        run->onCatch = [&out](const simulated_run::CatchSeen& c) {
            char line[160];
            std::snprintf(line, sizeof line, "%s  catch  %2d stars  %-10s score %d\n",
                          clockText(c.t).c_str(), c.stars, c.fishClass.c_str(), c.score);
            out << line;
        };
        run->onNote = [&out, &run](const std::string& note) {
            out << clockText(run->runtime().now().time_since_epoch()) << "  " << note << '\n';
        };
    }

    run->startUp();
    // The demo plays with the watchdog on, so that a frozen game is noticed, and clears the
    // reward pop-ups the scenario throws in.
    for (const auto& [name, v] : {std::pair{"cxCheckBox6", "1"}, std::pair{"cxCheckBox46", "1"},
                                  std::pair{"cxCheckBox47", "1"}, std::pair{"cxCheckBox54", "1"},
                                  std::pair{"cxCheckBox49", "1"}})
        if (auto e = run->setControl(name, v)) throw UsageError(*e);
    // The simulated desktop shows BlueStacks 5: a folder of the runner's own gets its preset,
    // with the game's icon where the game has it; `--preset` puts the one asked for into any
    // folder. This is the run's set-up, not a user's click: no message.
    if (preset || ownFolder) {
        const std::string presetName =
            preset.value_or("BlueStacks 5:" + std::to_string(run->game().iconPlace()));
        if (auto e = run->loadPreset(presetName, SimulatedRun::PresetBy::Setup))
            throw UsageError("--preset: " + *e);
    }
    for (const auto& [name, v] : kind->demo)
        if (auto e = run->setControl(name, v)) throw UsageError(*e);
    run->dialogs().clearRecords();
    for (const auto& [name, v] : sets)
        if (auto e = run->setControl(name, v)) throw UsageError("--set: " + *e);
    if (kind->tasks) {
        for (const auto& t : tasks) simulated_run::addDuelTask(*run, t);
        const auto taskFile = run->dataDir() / settings::kMultipleDuelDataFile;
        if (tasks.empty())
            if (auto e = simulated_run::loadDuelTasks(*run, taskFile))
                throw UsageError(taskFile.string() + ": " + *e);
    }

    if (!json)
        out << "Brenvale plays the simulated Reelstorm (seed " << seed << ") for "
            << clockText(length) << " of virtual time.\n";
    if (!json && !kind->shown.empty())
        run->onJson = [&out, &shown = kind->shown](const std::string& line) {
            if (std::ranges::none_of(shown, [&line](std::string_view s) {
                    return line.find(s) != std::string::npos;
                }))
                return;
            out << clockText(std::chrono::milliseconds(std::stoll(line.substr(5)))) << "  " << line
                << '\n';
        };
    RunContext context{*run, length, json, out};
    kind->play(context);
    for (const auto& name : shows)
        out << name << '=' << run->controlValue(name).value_or("") << '\n';
    return 0;
}

std::string clockText(runtime::Duration t) {
    const long long s = std::chrono::duration_cast<std::chrono::seconds>(t).count();
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return std::string(text);
}

long long wallMsSince(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 since)
        .count();
}

}  // namespace brenvale::cli
