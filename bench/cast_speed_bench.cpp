// How fast Brenvale plays the simulated game: simulated time per wall-clock second for a Cast run
// in virtual time, and, with --soak, the long run's figures (catches, freezes caught, resident
// memory and the program's growing tables at 1 h and at the end).
//
//   cast_speed_bench [--for 1h] [--seed N] [--soak]

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "simulated_run/simulated_run.h"

namespace {

using namespace std::chrono_literals;
using brenvale::simulated_run::SimulatedRun;

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void memoryLine(const char* when, SimulatedRun& run) {
    std::printf(
        "  %-6s resident %ld KiB, Fish Records %zu rows, screenshots %zu, desktop input "
        "log %zu, game log %zu\n",
        when, residentKiB(), run.engine().fishRecords().recordCount(),
        run.engine().online().catchRecords().screenshotPictures().size(),
        run.world().desktop().inputLog().size(), run.game().log().events().size());
}

}  // namespace

int main(int argc, char** argv) {
    brenvale::runtime::Duration length = 1h;
    std::uint64_t seed = 1;
    bool soak = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--for" && i + 1 < argc) {
            const auto d = brenvale::simulated_run::parseDuration(argv[++i]);
            if (!d) {
                std::fprintf(stderr, "cast_speed_bench: --for needs a length such as 30m or 8h\n");
                return 2;
            }
            length = *d;
        } else if (a == "--seed" && i + 1 < argc) {
            seed = std::stoull(argv[++i]);
        } else if (a == "--soak") {
            soak = true;
        } else {
            std::fprintf(stderr, "usage: cast_speed_bench [--for 1h] [--seed N] [--soak]\n");
            return 2;
        }
    }

    SimulatedRun::Options o;
    o.scenario = brenvale::sim::playScenario(seed, length);
    SimulatedRun run(std::move(o));
    run.startUp();
    // The preset of the simulated emulator: the program restarts a frozen game by itself.
    (void)run.loadPreset("BlueStacks 5:1");
    (void)run.setControl("cxCheckBox46", "1");

    const auto wallStart = std::chrono::steady_clock::now();
    brenvale::simulated_run::CastRunSummary s;
    // One continuous run; the soak's 1-hour figures are taken in passing.
    if (soak && length > 1h) run.runtime().scheduleAfter(1h, [&run] { memoryLine("1 h", run); });
    s = run.play(length);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double simulated = std::chrono::duration<double>(s.played).count();
    if (soak) memoryLine("end", run);
    std::printf(
        "Cast in the simulated game: %.0f s simulated in %.2f s wall: %.1f simulated "
        "seconds per wall second (%.3f simulated hours per wall second)\n",
        simulated, wall, simulated / wall, simulated / 3600.0 / wall);
    std::printf(
        "  catches %d (kept by the game %d), casts %d, pop-ups closed %d, freezes %d "
        "(%d thawed, %d caught), restarts %d (%d resumed)\n",
        s.catches, s.keptByGame, s.casts, s.popupsClosed, s.freezes, s.thawed, s.freezesCaught,
        s.restarts, s.resumes);
    std::printf("  ended by %s; status \"%s\"\n", s.endedBy.c_str(), s.statusLine.c_str());
    return 0;
}
