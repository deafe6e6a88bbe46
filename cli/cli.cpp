#include "cli/cli.h"

#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <string_view>
#include <vector>

#include "cli/cli_args.h"
#include "cli/cli_backends.h"
#include "cli/command_inputs.h"
#include "cli/emulator_capture.h"
#include "cli/pack_commands.h"
#include "cli/run_command.h"
#include "cli/service_check.h"
#include "cli/vision_commands.h"
#include "emulator/discovery.h"
#include "emulator/window_search.h"
#include "files/image_io.h"
#include "vision/template_library.h"

namespace brenvale::cli {

namespace {

using Args = std::vector<std::string>;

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
