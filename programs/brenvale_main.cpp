// The desktop program: parses the command line, picks the desktop backend and runs the windows.

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/backends.h"
#include "programs/program_backends.h"
#include "sim/world/simulated_reelstorm.h"
#include "ui/program.h"
#include "ui/qt_runtime.h"
#include "ui/sim_viewer.h"
#include "ui/tray.h"

namespace {

struct Options {
    std::optional<std::string> backend;  // none: the real desktop of this machine
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> pack;
    std::uint64_t seed = 1;
    bool simulate = false;
    bool relaunched = false;
    std::optional<std::filesystem::path> screenshot;  // developer aid: grab the window and end
};

void usage(std::FILE* to) {
    std::fputs(
        "Usage: brenvale [--backend x11|sim|null] [--data-dir DIR] [--pack DIR] [--simulate]\n"
        "                [--seed N] [--screenshot FILE.png]\n"
        "  --backend     desktop to play on (default: this machine's own desktop, X11 where\n"
        "                $DISPLAY is set; null is a desktop without an emulator)\n"
        "  --data-dir    data folder (default: $XDG_DATA_HOME/Lureline)\n"
        "  --pack        your template pictures, over the built-in ones (default: DATA/templates)\n"
        "  --simulate    play the built-in simulated game on a simulated desktop, shown in a\n"
        "                window of its own (same as --backend sim)\n"
        "  --seed        what the simulated game will do (default 1)\n"
        "  --screenshot  save a picture of the main window once it is up, then end\n",
        to);
}

// Nothing when the program should end with `exitCode`.
std::optional<Options> parse(int argc, char** argv, int& exitCode) {
    Options o;
    exitCode = 2;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&](std::string_view name) -> std::optional<std::string> {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "brenvale: %s needs a value\n", std::string(name).c_str());
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (a == "--help" || a == "-h") {
            usage(stdout);
            exitCode = 0;
            return std::nullopt;
        } else if (a == "--backend") {
            auto v = value(a);
            if (!v) return std::nullopt;
            o.backend = *v;
        } else if (a == "--data-dir") {
            auto v = value(a);
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--pack") {
            auto v = value(a);
            if (!v) return std::nullopt;
            o.pack = *v;
        } else if (a == "--seed") {
            auto v = value(a);
            if (!v) return std::nullopt;
            char* end = nullptr;
            o.seed = std::strtoull(v->c_str(), &end, 10);
            if (v->empty() || *end != '\0') {
                std::fprintf(stderr, "brenvale: --seed needs a whole number, not %s\n", v->c_str());
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            auto v = value(a);
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else if (a == "--simulate") {
            o.simulate = true;
        } else if (a == "/restart") {
            o.relaunched = true;
        } else {
            std::fprintf(stderr, "brenvale: unknown argument %s\n", std::string(a).c_str());
            usage(stderr);
            return std::nullopt;
        }
    }
    if (o.simulate) o.backend = "sim";
    exitCode = 0;
    return o;
}

// The user's template pack: --pack, else DATA/templates when the user cut one there; none
// otherwise. It lies over the synthetic pack this build made (which matches the simulated game):
// its pictures replace the synthetic ones, the ones it lacks stay synthetic.
std::filesystem::path userPack(const Options& o, const std::filesystem::path& dataDir) {
    if (o.pack) return *o.pack;
    std::error_code ec;
    if (std::filesystem::is_directory(dataDir / "templates", ec)) return dataDir / "templates";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto options = parse(argc, argv, exitCode);
    if (!options) return exitCode;

    brenvale::app::BackendRegistry backends;
    brenvale::registerX11Backend(backends);
    std::string known = "sim";
    for (const auto& n : backends.names()) known += ", " + n;
    const char* display = std::getenv("DISPLAY");
    const auto backend = options->backend ? options->backend
                                          : brenvale::app::defaultBackend(
                                                backends, display != nullptr && *display != '\0');
    if (!backend) {
        std::fprintf(stderr,
                     "brenvale: there is no desktop to play on here ($DISPLAY is not set). Use "
                     "--simulate to watch the built-in simulated game, or --backend NAME "
                     "(available: %s).\n",
                     known.c_str());
        return 2;
    }
    const bool simulated = *backend == "sim";
    if (!simulated && !backends.has(*backend)) {
        std::fprintf(stderr,
                     "brenvale: there is no \"%s\" desktop backend in this program (available: "
                     "%s).\n",
                     backend->c_str(), known.c_str());
        return 2;
    }

    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brenvale"));
    QApplication::setWindowIcon(brenvale::ui::programIcon());

    std::filesystem::path dataDir;
    if (options->dataDir) {
        dataDir = *options->dataDir;
    } else {
        dataDir =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
        dataDir /= "Lureline";
    }
    const std::filesystem::path pack = userPack(*options, dataDir);
    if (pack.empty() && !simulated && options->backend != "null")
        std::fprintf(stderr,
                     "brenvale: no template pack of your own (%s): the built-in pictures fit only "
                     "the simulated game. Cut one with brenvale-cli pack cut.\n",
                     (dataDir / "templates").string().c_str());

    brenvale::ui::QtRuntime runtime;
    std::unique_ptr<brenvale::sim::SimulatedReelstorm> world;
    brenvale::platform::Platform platform;
    std::function<void(brenvale::vision::TemplateLibrary&)> servicePictures;
    if (simulated) {
        try {
            // The simulated game paints from the built-in pack, as the real game has its own
            // pictures; the program recognises it with whatever pack it was given.
            // Both events run and the lobby shows the Fishing Battle button, so that every start
            // button has its game to play.
            auto scenario = brenvale::sim::playScenario(options->seed, std::chrono::hours(24));
            scenario.tournament.on = true;
            scenario.luckyLures.on = true;
            scenario.battle.lobby = true;
            world = std::make_unique<brenvale::sim::SimulatedReelstorm>(
                runtime, BRENVALE_DEFAULT_PACK_DIR, std::move(scenario));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "brenvale: the simulated game cannot start: %s\n", e.what());
            return 2;
        }
        platform = world->platform();
        servicePictures = &brenvale::sim::SimulatedReelstorm::deliverServicePictures;
    } else {
        auto made = backends.make(*backend, runtime);
        if (!made) {
            std::fprintf(stderr, "brenvale: %s\n", made.error().message.c_str());
            return 2;
        }
        platform = std::move(made).value();
    }

    brenvale::ui::ProgramOptions programOptions;
    programOptions.dataFolder = dataDir;
    programOptions.templatePack = BRENVALE_DEFAULT_PACK_DIR;
    programOptions.userPack = pack;
    programOptions.servicePictures = servicePictures;
    programOptions.relaunched = options->relaunched;
    programOptions.tray = !options->screenshot;
    brenvale::ui::Program program(runtime, platform, programOptions);
    if (!program.start()) return 0;

    std::unique_ptr<brenvale::ui::SimViewer> viewer;
    if (world && !options->screenshot) {
        viewer = std::make_unique<brenvale::ui::SimViewer>(world->desktop(), world->window());
        viewer->move(program.mainWindow().frameGeometry().topRight() + QPoint(12, 0));
        viewer->show();
        program.mainWindow().raise();
    }

    if (options->screenshot) {
        const auto file = QString::fromStdString(options->screenshot->string());
        QTimer::singleShot(1500, [&program, file] {
            const bool saved = program.mainWindow().grab().save(file);
            std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "saved" : "could not save",
                         file.toStdString().c_str());
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return QApplication::exec();
}
