// The desktop program: parses the command line, picks the desktop backend and runs the windows.

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/backends.h"
#include "ui/program.h"
#include "ui/qt_runtime.h"
#include "ui/tray.h"

namespace {

struct Options {
    std::string backend = "null";
    std::optional<std::filesystem::path> dataDir;
    bool simulate = false;
    bool relaunched = false;
    std::optional<std::filesystem::path> screenshot;  // developer aid: grab the window and end
};

void usage(std::FILE* to) {
    std::fputs(
        "Usage: brenvale [--backend null|x11|sim|win32] [--data-dir DIR] [--simulate]\n"
        "                [--screenshot FILE.png]\n"
        "  --backend     desktop to play on (default: null, a desktop without an emulator)\n"
        "  --data-dir    data folder (default: $XDG_DATA_HOME/Lureline)\n"
        "  --simulate    play the built-in simulated game on a simulated desktop\n"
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

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto options = parse(argc, argv, exitCode);
    if (!options) return exitCode;

    brenvale::app::BackendRegistry backends;
    // Further backends (x11, sim, win32) are registered here as they are built.
    if (!backends.has(options->backend)) {
        std::string known;
        for (const auto& n : backends.names()) known += (known.empty() ? "" : ", ") + n;
        std::fprintf(stderr,
                     "brenvale: the \"%s\" desktop backend is not built into this program yet "
                     "(available: %s).\n",
                     options->backend.c_str(), known.c_str());
        if (options->simulate)
            std::fputs(
                "brenvale: the simulated desktop is not built yet; run without --simulate "
                "for the null desktop.\n",
                stderr);
        return 2;
    }

    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brenvale"));
    QApplication::setWindowIcon(brenvale::ui::programIcon());

    brenvale::ui::QtRuntime runtime;
    auto platform = backends.make(options->backend, runtime);
    if (!platform) {
        std::fprintf(stderr, "brenvale: %s\n", platform.error().message.c_str());
        return 2;
    }

    std::filesystem::path dataDir;
    if (options->dataDir) {
        dataDir = *options->dataDir;
    } else {
        dataDir =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
        dataDir /= "Lureline";
    }

    brenvale::ui::Program program(runtime, platform.value(),
                                  {dataDir, options->relaunched, !options->screenshot});
    if (!program.start()) return 0;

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
