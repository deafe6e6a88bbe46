#include "apps/cli.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

#include "apps/backends.h"
#include "apps/cli_args.h"
#include "apps/emulator_capture.h"
#include "apps/pack_commands.h"
#include "emulator/capture_window.h"
#include "emulator/discovery.h"
#include "emulator/window_search.h"
#include "files/image_io.h"
#include "forms/controls.h"
#include "forms/shared_state.h"
#include "runtime/silent_abort.h"
#include "runtime/virtual_runtime.h"
#include "runtime/waits.h"
#include "sim/game/trouble_keys.h"
#include "vision/bar_probe.h"
#include "vision/capture_source.h"
#include "vision/hsv.h"
#include "vision/pixel_count.h"
#include "vision/similarity.h"
#include "vision/template_library.h"
#include "vision/templates/catalogue.h"
// The engine, the simulated game and OCR: not in the portable (Windows cross) build.
#if BRENVALE_CLI_ENGINE
#include "apps/boss_hunt_run.h"
#include "apps/cast_run.h"
#include "apps/challenge_radar_run.h"
#include "apps/duel_run.h"
#include "apps/event_run.h"
#include "apps/fishing_battle_run.h"
#include "apps/service_check.h"
#include "emulator/readers/number_readers.h"
#include "processes/fishing_battle/round_powers.h"
#include "sim/game/scenario_keys.h"
#include "vision/ocr/ocr_reading.h"
#include "vision/ocr/tesseract_ocr_engine.h"
#endif

namespace brenvale::cli {

namespace {

using Args = std::vector<std::string>;

base::Image loadImage(const std::string& path) {
    auto image = files::readPng(path);
    if (!image) throw UsageError(image.error());
    return std::move(image).value();
}

base::Region parseRegion(const std::string& text) {
    const auto v = parseInts<4>(text, "--region");
    return base::Region{v[0], v[1], v[2], v[3]};
}

int cmdSimilarity(const Args& args, std::ostream& out) {
    const Options o(args, {});
    const base::Image tmpl = loadImage(o.required("--template"));
    const base::Image image = loadImage(o.required("--image"));
    const base::Region region = parseRegion(o.required("--region"));
    const double s = vision::similarity(tmpl, vision::cutOut(image, region));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", s);
    out << buf << '\n';
    return 0;
}

int cmdHsv(const Args& args, std::ostream& out) {
    const Options o(args, {});
    if (o.positional().size() != 3) throw UsageError("hsv needs three values: R G B");
    std::array<int, 3> rgb{};
    for (std::size_t i = 0; i < 3; ++i) {
        rgb[i] = parseInts<1>(o.positional()[i], "each of R G B")[0];
        if (rgb[i] < 0 || rgb[i] > 255)
            throw UsageError("R G B must each be 0 to 255, not " + o.positional()[i]);
    }
    const vision::Hsv h = vision::toHsv(base::Rgb{static_cast<std::uint8_t>(rgb[0]),
                                                  static_cast<std::uint8_t>(rgb[1]),
                                                  static_cast<std::uint8_t>(rgb[2])});
    out << h.h << ' ' << h.s << ' ' << h.v << '\n';
    return 0;
}

int cmdCount(const Args& args, std::ostream& out) {
    const Options o(args, {});
    const base::Image image = loadImage(o.required("--image"));
    const base::Region region = parseRegion(o.required("--region"));
    const auto b = parseInts<6>(o.required("--hsv"), "--hsv");
    out << vision::countHsv(image, region, vision::HsvBox{b[0], b[1], b[2], b[3], b[4], b[5]})
        << '\n';
    return 0;
}

int cmdProbe(const Args& args, std::ostream& out) {
    const Options o(args, {"--fast"});
    const base::Image image = loadImage(o.required("--image"));
    const bool hit =
        vision::probeBar(image, o.has("--fast") ? vision::kBossHuntBarQuick : vision::kBossHuntBar);
    out << (hit ? "true" : "false") << '\n';
    return 0;
}

// The pictures the demo paints: what a fishing screen with three powers and the radar shows.
constexpr std::array<std::string_view, 6> kDemoScene{
    "cxImageC_CastEkranKontrolu", "cxImageC_PowerCast1", "cxImageC_PowerCast2",
    "cxImageC_PowerCast3",        "cxImageC_RadarBirak", "cxImageC_BH_CastTusuBasmaKontrolu"};

// A screen of the simulated game's size: a noisy sea-blue background with the scene's pictures
// painted where the processes look for them.
base::Image paintDemoScreen(const vision::TemplateLibrary& library) {
    base::Image screen(1280, 760);
    std::uint32_t seed = 12345;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const auto n = static_cast<std::uint8_t>(seed >> 28);
            screen.setPixel(x, y,
                            base::Rgb{static_cast<std::uint8_t>(10 + n),
                                      static_cast<std::uint8_t>(70 + y / 12 + n),
                                      static_cast<std::uint8_t>(120 + y / 8)});
        }
    }
    for (std::string_view name : kDemoScene) {
        const base::Image& pic = library.picture(name);
        for (const auto& site : vision::comparisonSites()) {
            if (site.picture != name) continue;
            for (int y = 0; y < pic.height(); ++y)
                for (int x = 0; x < pic.width(); ++x)
                    if (screen.contains(site.region.x + x, site.region.y + y))
                        screen.setPixel(site.region.x + x, site.region.y + y, pic.pixel(x, y));
            break;  // the first site is where the picture was cut
        }
    }
    return screen;
}

int cmdDemo(const Args& args, std::ostream& out) {
    const Options o(args, {});
    const std::string pack = o.optional("--pack").value_or(BRENVALE_DEFAULT_PACK_DIR);
    vision::TemplateLibrary library;
    const auto report = library.loadPack(pack);
    if (!report.problems.empty())
        throw UsageError("template pack " + pack + ": " + report.problems.front().message);
    const base::Image screen = paintDemoScreen(library);
    if (const auto file = o.optional("--out")) {
        if (auto e = files::writePng(*file, screen)) throw UsageError(e->message);
        out << "screen written to " << *file << '\n';
    }

    out << "Brenvale engine demo: a synthetic fishing screen, every screen test of the catalogue\n"
        << "compared with it (gray similarity, strictly above the threshold).\n\n";
    int tested = 0;
    int matched = 0;
    for (const auto& site : vision::comparisonSites()) {
        const base::Image& pic = library.picture(site.picture);
        if (pic.empty()) continue;  // filled by the service; nothing to compare yet
        const double threshold = site.threshold.value_or(0.99);
        const double s = vision::similarity(pic, vision::cutOut(screen, site.region));
        ++tested;
        if (!vision::matches(s, threshold)) continue;
        ++matched;
        char line[160];
        std::snprintf(line, sizeof line, "  found %-36s at (%d,%d)-(%d,%d)  %.6f > %.3f\n",
                      std::string(site.picture).c_str(), site.region.x, site.region.y,
                      site.region.x1, site.region.y1, s, threshold);
        out << line;
    }
    out << '\n'
        << matched << " of " << tested << " screen tests match; " << kDemoScene.size()
        << " pictures were painted.\n";
    return 0;
}

#if BRENVALE_CLI_ENGINE
int cmdReadNumber(const Args& args, std::ostream& out) {
    const Options o(args, {"--digits"});
    const base::Image image = loadImage(o.required("--image"));
    const base::Region region = parseRegion(o.required("--region"));
    int saturation = 0;
    if (const auto s = o.optional("--saturation")) {
        saturation = parseInts<1>(*s, "--saturation")[0];
        if (saturation != -150 && saturation != -50 && saturation != 0)
            throw UsageError("--saturation must be -150, -50 or 0, not " + *s);
    }
    vision::TesseractOcrEngineOptions options;
    if (const auto dir = o.optional("--data-dir")) options.dataFolder = *dir;
    const auto engine = vision::TesseractOcrEngine::create(options);
    if (!engine) throw UsageError(engine.error().message);
    vision::DigitReading reading;
    try {
        reading = vision::readNumberByOcr(engine->get(), image, region, saturation);
    } catch (const vision::OcrError& e) {
        throw UsageError(e.what());
    }
    if (o.has("--digits")) {
        out << reading.digits << '\n';
    } else {
        out << reading.value << '\n';
    }
    return 0;
}

// A capture that always gives the same picture: a screenshot read as if it were the emulator.
class StillCapture final : public vision::CaptureSource {
public:
    StillCapture(base::Image& working, base::Image frame)
        : working_(working), frame_(std::move(frame)) {}
    void ResimYakala() override { working_ = frame_; }
    base::Image grabWindowRect(base::Region windowRect) override {
        return vision::copyWindowRect(frame_, windowRect);
    }
    [[nodiscard]] vision::CropOffsets crop() const override { return {}; }

private:
    base::Image& working_;
    base::Image frame_;
};

int cmdReadScore(const Args& args, std::ostream& out) {
    const Options o(args, {});
    base::Image working;
    base::Image scratch;
    StillCapture capture(working, loadImage(o.required("--image")));
    const std::string pack = o.optional("--pack").value_or(BRENVALE_DEFAULT_PACK_DIR);
    vision::TemplateLibrary library;
    const auto report = library.loadPack(pack);
    if (!report.problems.empty())
        throw UsageError("template pack " + pack + ": " + report.problems.front().message);
    // What a process's start binds before it reads a catch card.
    library.bind(vision::kCatchCardSignPicture, vision::kCatchCardSignSlot);

    runtime::VirtualRuntime clock;
    forms::SharedState state;
    state.Durdur = true;
    runtime::Waits waits(clock, state.Durdur, [] {});
    forms::MaskEdit lastMatch("cxMaskEdit31");
    forms::StatusBar status("dxStatusBar1");
    forms::MaskEdit ratio("cxMaskEdit9");
    emulator::ScreenComparer comparer(emulator::ComparerParts{working, scratch, library, capture,
                                                              clock, lastMatch, status, ratio});
    emulator::NumberReaders readers(
        emulator::ReaderParts{comparer, library, working, scratch, capture, waits, state});
    std::string score;
    readers.CatchScoreRead(score);
    out << score << '\n';
    return 0;
}
#endif

vision::TemplateLibrary loadLibrary(const Options& o) {
    const std::string pack = o.optional("--pack").value_or(BRENVALE_DEFAULT_PACK_DIR);
    vision::TemplateLibrary library;
    const auto report = library.loadPack(pack);
    if (!report.problems.empty())
        throw UsageError("template pack " + pack + ": " + report.problems.front().message);
    return library;
}

std::string rectText(const platform::Rect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

int cmdWindows(const Args& args, std::ostream& out) {
    const Options o(args, {});
    const vision::TemplateLibrary library = loadLibrary(o);
    Backend backend = makePlatform(o.optional("--backend").value_or("sim"), library);
    const platform::WindowSystem& windows = *backend.platform.windows;
    out << "Top-level windows, top of the Z order first:\n";
    int n = 0;
    for (const auto& w : windows.topLevelWindows()) {
        const auto kind = emulator::kindOfTitle(w.title);
        char line[320];
        std::snprintf(
            line, sizeof line, "%3d  %-40s %-28s %-10s %s\n", ++n, ("\"" + w.title + "\"").c_str(),
            rectText(w.outer).c_str(), w.minimised ? "minimised" : "",
            kind == emulator::EmulatorKind::None ? "none"
                                                 : std::string(emulator::kindText(kind)).c_str());
        out << line;
    }
    const auto kind = emulator::chooseKind(windows);
    out << "Discovery chooses: "
        << (kind == emulator::EmulatorKind::None ? "none" : std::string(emulator::kindText(kind)));
    if (kind != emulator::EmulatorKind::None) {
        const auto w = emulator::FindWindowExtd(windows, emulator::titleFragment(kind));
        if (w && w->minimised)
            out << " (its window \"" << w->title << "\" is minimised: no usable emulator)";
        else if (w)
            out << " (\"" << w->title << "\")";
    }
    out << '\n';
    return 0;
}

int cmdCapture(const Args& args, std::ostream& out) {
    const Options o(args, {});
    const std::string file = o.required("--out");
    vision::TemplateLibrary library = loadLibrary(o);
    Backend backend = makePlatform(o.optional("--backend").value_or("sim"), library);
    EmulatorCapture capture(backend.platform, *backend.runtime, library, out);
    if (!capture.capture()) {
        out << "no working image: discovery or the capture stopped\n";
        return 1;
    }
    const base::Image& working = capture.workingImage();
    if (auto e = files::writePng(file, working)) throw UsageError(e->message);
    out << capture.describe() << '\n'
        << "working image " << working.width() << "x" << working.height() << " written to " << file
        << '\n';
    return 0;
}

// The processes `run` plays, as they are named on its command line.
constexpr std::array<std::string_view, 9> kRunProcesses{
    "cast",           "duel",           "multi-duel",       "cup-drop",
    "boss-hunt",      "fishing-battle", "grand-tournament", "lucky-lures",
    "challenge-radar"};

constexpr std::string_view kRunUsage =
    "run PROCESS [--seed N] [--for DURATION] [--data-dir DIR] [--set [WINDOW.]CONTROL=VALUE ...] "
    "[--show CONTROL ...] [--game KEY=VALUE ...] [--task \"Task -N-:WINS\" ...] [--events jsonl] "
    "[--pack DIR] [--program-pack DIR] [--preset \"EMULATOR:ICON\"]";

#if BRENVALE_CLI_ENGINE
// `run --help`: the options and every key of the simulated game's scenario.
void printRunHelp(std::ostream& out) {
    out << "usage: brenvale-cli " << kRunUsage << "\n\nPROCESS is one of:";
    for (const auto name : kRunProcesses) out << ' ' << name;
    out << "\n\n"
        << "--game KEY=VALUE states what the simulated game will do (repeatable; applied after "
           "the seed's scenario is drawn). Keys, their defaults and meanings:\n"
        << sim::scenarioKeys().help(sim::playScenario(1, std::chrono::hours(8)));
}

// `run cast`: Brenvale plays the simulated game in virtual time.
int cmdRun(const Args& args, std::ostream& out) {
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        printRunHelp(out);
        return 0;
    }
    if (args.empty() || std::ranges::find(kRunProcesses, args[0]) == kRunProcesses.end()) {
        std::string names;
        for (const auto name : kRunProcesses)
            names += (names.empty() ? "" : ", ") + std::string(name);
        throw UsageError("run knows these processes: " + names);
    }
    const bool bossHunt = args[0] == "boss-hunt";
    const bool tournament = args[0] == "grand-tournament";
    const bool luckyLures = args[0] == "lucky-lures";
    const bool battle = args[0] == "fishing-battle";
    const std::map<std::string_view, app::StartButton> duelFamily{
        {"duel", app::StartButton::Duel},
        {"multi-duel", app::StartButton::MultipleDuel},
        {"cup-drop", app::StartButton::CupDrop}};
    const bool duel = duelFamily.count(args[0]) != 0;
    const bool multiDuel = args[0] == "multi-duel";
    std::vector<DuelTask> tasks;
    const bool radarChallenge = args[0] == "challenge-radar";
    std::uint64_t seed = 1;
    runtime::Duration length = std::chrono::minutes{10};
    std::optional<std::filesystem::path> dataDir;
    std::filesystem::path pack = defaultTemplatePack();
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
            const auto d = parseDuration(v);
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
            if (!multiDuel) throw UsageError("--task is for run multi-duel");
            const std::string& v = value();
            const auto task = parseDuelTask(v);
            if (!task)
                throw UsageError("--task: " + std::string(kDuelTaskForm) + ", not '" + v + "'");
            tasks.push_back(*task);
        } else if (a == "--game") {
            games.push_back(value());
        } else if (a == "--help" || a == "-h") {
            printRunHelp(out);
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

    SimulatedCast::Options options;
    options.pack = pack;
    options.programPack = programPack;
    if (dataDir) options.dataDir = *dataDir;
    if (multiDuel && tasks.empty() &&
        (!dataDir || !std::filesystem::exists(*dataDir / settings::kMultipleDuelDataFile)))
        throw UsageError(
            "run multi-duel needs its tasks: --task \"Task -2-:3\" (repeatable), or a " +
            std::string(settings::kMultipleDuelDataFile) + " in --data-dir");
    options.scenario = sim::playScenario(seed, length);
    // The event runs play on a game whose event is on.
    options.scenario.tournament.on = tournament;
    options.scenario.luckyLures.on = luckyLures;
    // The battle runs from the lobby's battle button.
    if (battle) options.scenario.battle.lobby = true;
    // The duel tasks start from the event page, as the user opens it before pressing F4.
    if (multiDuel) options.scenario.duel.startOnEventPage = true;
    // Challenge with Radar plays the game's timed challenges.
    if (radarChallenge) options.scenario.challenge.on = true;
    const auto keys = sim::scenarioKeys(length);
    for (const auto& g : games)
        if (auto e = keys.apply(options.scenario, g)) throw UsageError(*e);
    std::unique_ptr<SimulatedCast> run;
    try {
        run = std::make_unique<SimulatedCast>(std::move(options));
    } catch (const std::exception& e) {
        throw UsageError(e.what());
    }
    for (const auto& name : shows)
        if (!run->controlValue(name)) throw UsageError("--show: there is no control " + name);

    auto clock = [](runtime::Duration t) {
        const long long s = std::chrono::duration_cast<std::chrono::seconds>(t).count();
        char text[32];
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
        return std::string(text);
    };
    if (json) {
        run->onJson = [&out](const std::string& line) { out << line << '\n'; };
    } else {
        run->onCatch = [&out, &clock](const CatchSeen& c) {
            char line[160];
            std::snprintf(line, sizeof line, "%s  catch  %2d stars  %-10s score %d\n",
                          clock(c.t).c_str(), c.stars, c.fishClass.c_str(), c.score);
            out << line;
        };
        run->onNote = [&out, &run, &clock](const std::string& note) {
            out << clock(run->runtime().now().time_since_epoch()) << "  " << note << '\n';
        };
    }

    run->startUp();
    // The demo plays with the watchdog on, so that a frozen game is noticed, and clears the
    // reward pop-ups the scenario throws in.
    for (const auto& [name, v] : {std::pair{"cxCheckBox6", "1"}, std::pair{"cxCheckBox46", "1"},
                                  std::pair{"cxCheckBox47", "1"}, std::pair{"cxCheckBox54", "1"},
                                  std::pair{"cxCheckBox49", "1"}})
        if (auto e = run->setControl(name, v)) throw UsageError(*e);
    // The simulated desktop shows BlueStacks 5: its preset, with the game's icon where the game
    // has it, unless another is asked for.
    const std::string presetName =
        preset.value_or("BlueStacks 5:" + std::to_string(run->game().iconPlace()));
    if (auto e = run->loadPreset(presetName)) throw UsageError("--preset: " + *e);
    if (battle) {
        // The battle demo uses its powers and the radar: WEIGHT and SPEED from the second cast
        // of each round, three radar readings for a value above 40000, any variant kept; the
        // radar count's handler limits a round to one cast, which the demo lifts again.
        std::vector<std::pair<std::string, std::string>> demo{{"cxCheckBox20", "1"},
                                                              {"cxCheckBox48", "1"}};
        for (const auto& r : processes::kRounds) {
            demo.emplace_back(std::string(r.powers[0]), "1");
            demo.emplace_back(std::string(r.powers[2]), "1");
            demo.emplace_back(std::string(r.startFrom), "1");
            demo.emplace_back(std::string(r.radarCount), "3");
            demo.emplace_back(std::string(r.radarTopValue), "40000");
            demo.emplace_back(std::string(r.variants), "1");
            demo.emplace_back(std::string(r.castCount), "0");
        }
        for (const auto& [name, v] : demo)
            if (auto e = run->setControl(name, v)) throw UsageError(*e);
    }
    if (radarChallenge) {
        // The demo rolls the radar up to three times a cast for a value above 40000, two casts a
        // challenge.
        for (const auto& [name, v] :
             {std::pair{"cxMaskE_RadarUseCount", "3"}, std::pair{"cxMaskE_RadarTopValue", "40000"},
              std::pair{"cxComboBox_CastCount", "1"}})
            if (auto e = run->setControl(name, v)) throw UsageError(*e);
    }
    run->dialogs().clearRecords();
    for (const auto& [name, v] : sets)
        if (auto e = run->setControl(name, v)) throw UsageError("--set: " + *e);
    if (multiDuel) {
        for (const auto& t : tasks) addDuelTask(*run, t);
        const auto taskFile = run->dataDir() / settings::kMultipleDuelDataFile;
        if (tasks.empty())
            if (auto e = loadDuelTasks(*run, taskFile))
                throw UsageError(taskFile.string() + ": " + *e);
    }

    if (!json)
        out << "Brenvale plays the simulated Reelstorm (seed " << seed << ") for " << clock(length)
            << " of virtual time.\n";
    const auto wallSince = [](std::chrono::steady_clock::time_point since) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - since)
            .count();
    };
    const auto recoveries = [&out](const EventRunCommon& c) {
        out << "  catches              " << c.catches << " (casts " << c.casts << ")\n"
            << "  freezes              " << c.freezes << '\n'
            << "  watchdog stops       " << c.watchdogStops << " (recoveries " << c.restarts
            << ", resumed " << c.resumes << ")\n";
    };
    if (tournament || luckyLures) {
        const std::string_view shown =
            tournament ? "\"event\":\"round end\"" : "\"event\":\"lucky lures visit\"";
        if (!json)
            run->onJson = [&out, &clock, shown](const std::string& line) {
                if (line.find(shown) == std::string::npos) return;
                out << clock(std::chrono::milliseconds(std::stoll(line.substr(5)))) << "  " << line
                    << '\n';
            };
        const auto wall = std::chrono::steady_clock::now();
        if (tournament) {
            const TournamentRunSummary g = playGrandTournament(*run, length);
            if (!json) {
                out << "\nSummary after " << clock(g.played) << " of virtual time ("
                    << (g.endedBy == "time" ? "time is up" : "Grand Tournament stopped by itself")
                    << "):\n"
                    << "  tournament openings  " << g.openings << '\n'
                    << "  games                " << g.games << " (hearts left " << g.hearts
                    << ", repeats taken " << g.repeats << ")\n"
                    << "  rounds ended         " << g.rounds << " (won " << g.won << ", lost "
                    << g.lost << ")\n"
                    << "  tournaments won      " << g.tournamentsWon << '\n';
                recoveries(g);
                out << "  wall time            " << wallSince(wall) << " ms\n"
                    << "  status line          " << g.statusLine << '\n';
            }
        } else {
            const LuckyLuresRunSummary l = playLuckyLures(*run, length);
            if (!json) {
                out << "\nSummary after " << clock(l.played) << " of virtual time ("
                    << (l.endedBy == "time" ? "time is up" : "Lucky Lures stopped by itself")
                    << "):\n"
                    << "  visits               " << l.visits << " (attempts " << l.attempts
                    << ", power switches " << l.powerToggles << ")\n"
                    << "  tiers the game gave  none " << l.tiers[0] << ", 1: " << l.tiers[1]
                    << ", 2: " << l.tiers[2] << ", 3: " << l.tiers[3] << '\n'
                    << "  tiers counted on tab 1: " << l.counted[0] << ", 2: " << l.counted[1]
                    << ", 3: " << l.counted[2] << '\n';
                recoveries(l);
                out << "  wall time            " << wallSince(wall) << " ms\n"
                    << "  status line          " << l.statusLine << '\n';
            }
        }
        for (const auto& name : shows)
            out << name << '=' << run->controlValue(name).value_or("") << '\n';
        return 0;
    }
    if (radarChallenge) {
        if (!json)
            run->onJson = [&out, &clock](const std::string& line) {
                const bool shown = line.find("\"event\":\"radar cycle\"") != std::string::npos ||
                                   line.find("\"event\":\"challenge_end\"") != std::string::npos ||
                                   line.find("\"event\":\"place\"") != std::string::npos ||
                                   line.find("\"event\":\"entry\"") != std::string::npos;
                if (!shown) return;
                out << clock(std::chrono::milliseconds(std::stoll(line.substr(5)))) << "  " << line
                    << '\n';
            };
        const auto wall = std::chrono::steady_clock::now();
        const ChallengeRadarRunSummary r = playChallengeRadar(*run, length);
        if (!json)
            out << "\nSummary after " << clock(r.played) << " of virtual time ("
                << (r.endedBy == "time" ? "time is up" : "Challenge with Radar stopped by itself")
                << "):\n"
                << "  cycles               " << r.cycles << " (" << r.endsSeen
                << " began at a challenge's end)\n"
                << "  challenges           " << r.challengeEnds << " ended, " << r.challengePlaces
                << " places collected, " << r.challengeEntries << " entered\n"
                << "  radar values read    " << r.radarReads << " (" << r.radarTaken
                << " above the threshold)\n"
                << "  catches              " << r.catches << " (recorded " << r.recorded
                << ", casts " << r.casts << ")\n"
                << "  freezes              " << r.freezes << '\n'
                << "  watchdog stops       " << r.watchdogStops << " (recoveries " << r.restarts
                << ", resumed " << r.resumes << ")\n"
                << "  wall time            " << wallSince(wall) << " ms\n"
                << "  status line          " << r.statusLine << '\n';
        for (const auto& name : shows)
            out << name << '=' << run->controlValue(name).value_or("") << '\n';
        return 0;
    }
    if (battle) {
        if (!json)
            run->onJson = [&out, &clock](const std::string& line) {
                if (line.find("\"event\":\"battle\"") == std::string::npos &&
                    line.find("\"event\":\"round\"") == std::string::npos)
                    return;
                out << clock(std::chrono::milliseconds(std::stoll(line.substr(5)))) << "  " << line
                    << '\n';
            };
        const auto wall = std::chrono::steady_clock::now();
        const BattleRunSummary b = playFishingBattle(*run, length);
        const auto wallMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - wall)
                                .count();
        if (!json)
            out << "\nSummary after " << clock(b.played) << " of virtual time ("
                << (b.endedBy == "time" ? "time is up" : "Fishing Battle stopped by itself")
                << "):\n"
                << "  battles              " << b.battles << " (win 1: " << b.places[0]
                << ", win 2: " << b.places[1] << ", win 3: " << b.places[2]
                << ", lost: " << b.places[3] << ")\n"
                << "  counted by Brenvale  win 1: " << b.counted[0] << ", win 2: " << b.counted[1]
                << ", win 3: " << b.counted[2] << ", lost: " << b.counted[3] << '\n'
                << "  rounds               " << b.rounds << '\n'
                << "  radar re-rolls       " << b.rerolls << '\n'
                << "  catches              " << b.catches << " (casts " << b.casts << ")\n"
                << "  freezes              " << b.freezes << '\n'
                << "  watchdog stops       " << b.watchdogStops << " (recoveries " << b.recoveries
                << ", resumed " << b.resumes << ")\n"
                << "  wall time            " << wallMs << " ms\n"
                << "  status line          " << b.statusLine << '\n';
        for (const auto& name : shows)
            out << name << '=' << run->controlValue(name).value_or("") << '\n';
        return 0;
    }
    if (duel) {
        if (!json)
            run->onJson = [&out, &clock](const std::string& line) {
                // The duels, the hand-overs, the challenges and the task list's steps.
                const bool shown = line.find("\"event\":\"duel\"") != std::string::npos ||
                                   line.find("\"event\":\"challenge_end\"") != std::string::npos ||
                                   line.find("\"event\":\"place\"") != std::string::npos ||
                                   line.find("\"event\":\"entry\"") != std::string::npos ||
                                   line.find("\"event\":\"handover\"") != std::string::npos ||
                                   line.find("\"event\":\"task") != std::string::npos;
                if (!shown) return;
                out << clock(std::chrono::milliseconds(std::stoll(line.substr(5)))) << "  " << line
                    << '\n';
            };
        const auto wall = std::chrono::steady_clock::now();
        const DuelRunSummary d = playDuelFamily(*run, duelFamily.at(args[0]), length);
        const auto wallMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - wall)
                                .count();
        if (!json)
            out << "\nSummary after " << clock(d.played) << " of virtual time ("
                << (d.endedBy == "time" ? "time is up" : "the process stopped by itself") << "):\n"
                << "  duels                " << d.duels << " (won " << d.wins << ", lost "
                << d.losses << ", forfeit " << d.forfeits << "; wins counted by Duel "
                << d.countedWins << ")\n"
                << "  fish choices         " << d.fishChoices << '\n'
                << "  catches              " << d.catches << " (casts " << d.casts << ")\n"
                << "  trophies             " << d.trophies << " (from " << d.trophiesAtStart
                << ")\n"
                << "  hand-overs           " << d.handovers << '\n'
                << "  freezes              " << d.freezes << " (" << d.thawed
                << " thawed by themselves)\n"
                << "  watchdog stops       " << d.watchdogStops << " (recoveries " << d.restarts
                << ", " << d.resumes << " resumed the process)\n"
                << "  challenges           " << run->totals().challengeEnds << " ended, "
                << run->totals().challengePlaces << " places collected, "
                << run->totals().challengeEntries << " entered\n"
                << "  wall time            " << wallMs << " ms\n"
                << "  status line          " << d.statusLine << '\n';
        if (!json && multiDuel) {
            const auto& t = run->engine().multipleDuel().dxMemData3();
            out << "  tasks\n";
            for (std::size_t r = 0; r < t.recordCount(); ++r)
                out << "    " << t.text(r, "EventTask").value_or("") << "  wins "
                    << t.integer(r, "Win").value_or(0) << ", wanted "
                    << t.integer(r, "WonDuel").value_or(0)
                    << (processes::taskFinished(t, r) ? "  (finished)" : "") << '\n';
        }
        for (const auto& name : shows)
            out << name << '=' << run->controlValue(name).value_or("") << '\n';
        return 0;
    }
    if (bossHunt) {
        if (!json)
            run->onJson = [&out, &clock](const std::string& line) {
                if (line.find("\"event\":\"hunt\"") == std::string::npos &&
                    line.find("\"event\":\"no_attempts\"") == std::string::npos)
                    return;
                out << clock(std::chrono::milliseconds(std::stoll(line.substr(5)))) << "  " << line
                    << '\n';
            };
        const auto wall = std::chrono::steady_clock::now();
        const BossHuntRunSummary h = playBossHunt(*run, length);
        const auto wallMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - wall)
                                .count();
        if (!json) {
            out << "\nSummary after " << clock(h.played) << " of virtual time ("
                << (h.endedBy == "time" ? "time is up" : "Boss Hunt stopped by itself") << "):\n"
                << "  hunts                " << h.hunts << '\n'
                << "  fights               " << h.fights << " (won " << h.won << ", lost " << h.lost
                << ")\n"
                << "  bites not struck     " << h.missed << '\n'
                << "  new bosses taken     " << h.newBosses << '\n'
                << "  collections closed   " << h.collections << '\n'
                << "  no-attempts notices  " << h.noAttempts << '\n'
                << "  freezes              " << h.freezes << '\n'
                << "  watchdog stops       " << h.watchdogStops << " (hunts started again "
                << h.restarts << ")\n";
            for (const auto& [reason, n] : h.stopReasons)
                out << "    stop: " << n << " x " << reason << '\n';
            out << "  wall time            " << wallMs << " ms\n"
                << "  status line          " << h.statusLine << '\n';
        }
        for (const auto& name : shows)
            out << name << '=' << run->controlValue(name).value_or("") << '\n';
        return 0;
    }
    const CastRunSummary s = run->play(length);
    if (!json) {
        out << "\nSummary after " << clock(s.played) << " of virtual time ("
            << (s.endedBy == "time" ? "time is up" : "Cast stopped by itself") << "):\n"
            << "  catches recorded     " << s.catches << " (the game kept " << s.keptByGame
            << "; catch cards lost to a crash or restart " << s.cardsLost
            << (s.cardUpAtEnd ? "; one card still up at the end" : "") << ")\n"
            << "  casts                " << s.casts << '\n'
            << "  pop-ups closed       " << s.popupsClosed << '\n'
            << "  freezes              " << s.freezes << " (" << s.thawed
            << " thawed by themselves, " << s.freezesCaught << " caught)\n"
            << "  crashes              " << s.crashes << '\n'
            << "  stops                " << s.stops << " (" << s.watchdogStops
            << " followed by a restart)\n";
        for (const auto& [reason, n] : s.stopReasons) out << "    " << n << " x " << reason << '\n';
        const auto& stuck = run->engine().stuckDetector();
        out << "  restarts             " << s.restarts << " (" << s.resumes << " resumed Cast)\n"
            << "  longest progress gap " << clock(stuck.longest().sameScreen) << " same screen, "
            << clock(stuck.longest().sameStep) << " same step, " << stuck.longest().samePointPresses
            << " presses at one point (limits " << clock(stuck.limits().sameScreen) << ", "
            << stuck.limits().samePointPresses << ")\n"
            << "  status line          " << s.statusLine << '\n';
    }
    for (const auto& name : shows)
        out << name << '=' << run->controlValue(name).value_or("") << '\n';
    return 0;
}
#else
// This build leaves out Tesseract and the engine (the Windows cross build): the commands that
// need them say so instead of vanishing from the list.
int leftOut(const Args&, std::ostream&) {
    throw UsageError(
        "is not built into this program: this build has no OCR engine (Tesseract), no service "
        "client (Connector/C, libcurl) and no user interface (Qt); use a full build");
}
const auto cmdReadNumber = leftOut;
const auto cmdReadScore = leftOut;
const auto cmdRun = leftOut;
const auto cmdService = leftOut;
#endif

struct Command {
    std::string_view usage;
    std::function<int(const Args&, std::ostream&)> run;
};

const std::map<std::string, Command, std::less<>>& commands() {
    static const std::map<std::string, Command, std::less<>> table{
        {"similarity",
         {"similarity --template T.png --image I.png --region x,y,x1,y1", cmdSimilarity}},
        {"hsv", {"hsv R G B", cmdHsv}},
        {"count", {"count --image I.png --region x,y,x1,y1 --hsv h1,h2,s1,s2,v1,v2", cmdCount}},
        {"probe", {"probe --image I.png [--fast]", cmdProbe}},
        {"demo", {"demo [--pack DIR] [--out screen.png]", cmdDemo}},
        {"read-number",
         {"read-number --image I.png --region x,y,x1,y1 [--saturation -150|-50|0] [--digits] "
          "[--data-dir DIR]",
          cmdReadNumber}},
        {"read-score", {"read-score --image I.png [--pack DIR]", cmdReadScore}},
        {"windows", {"windows [--backend sim|x11|win32] [--pack DIR]", cmdWindows}},
        {"capture", {"capture [--backend sim|x11|win32] [--pack DIR] --out F.png", cmdCapture}},
        {"pack",
         {"pack screens [--screen NAME] | pack cut --image WORKING.png (--screen NAME [--score N] "
          "| --picture NAME) --out DIR | pack verify --pack DIR [--process NAME ...] [--all] | "
          "pack publish --pack DIR --out FILE.sql [--partial]",
          cmdPack}},
        {"service", {"service check [--data-dir DIR]", cmdService}},
        {"run", {kRunUsage, cmdRun}},
    };
    return table;
}

void printUsage(std::ostream& s) {
    s << "usage: brenvale-cli <command> [options]\ncommands:\n";
    for (const auto& [name, c] : commands()) s << "  " << c.usage << '\n';
}

}  // namespace

int runCli(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        printUsage(args.empty() ? err : out);
        return args.empty() ? 2 : 0;
    }
    const auto it = commands().find(args[0]);
    if (it == commands().end()) {
        err << "brenvale-cli: unknown command '" << args[0] << "' (try brenvale-cli --help)\n";
        return 2;
    }
    try {
        return it->second.run(Args(args.begin() + 1, args.end()), out);
    } catch (const UsageError& e) {
        err << "brenvale-cli " << args[0] << ": " << e.what() << '\n';
        return 2;
    }
}

}  // namespace brenvale::cli
