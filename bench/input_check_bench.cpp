// What the emulator check before every press costs on a real X server, against the 15 ms cadence of
// the hold reel: a private Xvfb with the emulator's window on top of a pile of other windows
// (bare, and under Openbox when it is installed), timing the check a press makes, the focus check
// an Escape makes, and one whole checked press.
//
//   input_check_bench [--rounds N]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/shared_state.h"
#include "input/emulator_only_input.h"
#include "platform/x11/x11_platform.h"
#include "runtime/virtual_runtime.h"
#include "runtime/waits.h"
#include "testbed/test_windows.h"
#include "testbed/xvfb.h"

namespace {

using namespace brenvale;
using Clock = std::chrono::steady_clock;

constexpr const char* kTitle = "BlueStacks App Player";

struct Figures {
    double meanUs = 0;
    double worstUs = 0;
};

Figures time(int rounds, const std::function<void()>& f) {
    std::vector<double> us;
    us.reserve(static_cast<std::size_t>(rounds));
    for (int i = 0; i < rounds; ++i) {
        const auto t0 = Clock::now();
        f();
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    Figures out;
    for (double v : us) out.meanUs += v;
    out.meanUs /= static_cast<double>(us.size());
    out.worstUs = *std::max_element(us.begin(), us.end());
    return out;
}

void measure(const std::string& display, const char* desktop, int others, int rounds) {
    // The others first, so the emulator's window opens on top of them.
    std::vector<std::unique_ptr<testbed::TestWindow>> windows;
    for (int i = 0; i < others; ++i)
        windows.push_back(std::make_unique<testbed::TestWindow>(
            display, "Other window " + std::to_string(i), 20 * i, 10 * i, 400, 300));
    windows.push_back(std::make_unique<testbed::TestWindow>(display, kTitle, 100, 50, 1280, 720));
    for (const auto& w : windows)
        if (!w->ready()) {
            std::fprintf(stderr, "a test window did not come up\n");
            return;
        }

    auto platform = platform::x11::makeX11Platform(display, [](std::function<void()> f) { f(); });
    if (!platform) {
        std::fprintf(stderr, "%s\n", platform.error().message.c_str());
        return;
    }
    auto& p = platform.value();
    runtime::VirtualRuntime rt;
    forms::SharedState state;
    state.Durdur = true;
    state.PencereIsmi = kTitle;
    runtime::Waits waits{rt, state.Durdur, [] {}};
    bool stopped = false;
    input::EmulatorOnlyInput input{*p.input, *p.windows, waits, state,
                                   [&](const std::string&) { stopped = true; }};
    const platform::Point onEmulator{700, 400};
    (void)p.input->setCursorPos(onEmulator);

    const auto owns =
        time(rounds, [&] { (void)input::emulatorOwns(*p.windows, state, onEmulator); });
    const auto focus = time(rounds, [&] {
        try {
            input.ensureEmulatorFocused();
        } catch (...) {
            stopped = true;
        }
    });
    const auto press = time(rounds, [&] {
        try {
            (void)input.leftButtonDown();
        } catch (...) {
            stopped = true;
        }
        (void)input.leftButtonUp();
    });
    std::printf(
        "%-8s %3d windows  press check %7.1f us (worst %7.1f)  focus check %7.1f us "
        "(worst %7.1f)  checked press+release %7.1f us (worst %7.1f)%s\n",
        desktop, others + 1, owns.meanUs, owns.worstUs, focus.meanUs, focus.worstUs, press.meanUs,
        press.worstUs, stopped ? "  [the check refused]" : "");
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 300;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));

    std::string error;
    for (const bool managed : {false, true}) {
        if (managed && !testbed::installed("openbox")) {
            std::printf("openbox is not installed: no figures under a window manager\n");
            continue;
        }
        for (const int others : {0, 10, 30}) {
            auto server = testbed::Xvfb::start(error);
            if (!server) {
                std::fprintf(stderr, "no X server: %s\n", error.c_str());
                return 1;
            }
            std::unique_ptr<testbed::DisplayClient> wm;
            if (managed) {
                wm = std::make_unique<testbed::DisplayClient>(server->display(),
                                                              std::vector<std::string>{"openbox"});
                testbed::waitUntil([] { return false; }, std::chrono::milliseconds(700));
            }
            measure(server->display(), managed ? "openbox" : "bare", others, rounds);
        }
    }
    std::printf("the hold reel looks every 15 ms (15000 us)\n");
    return 0;
}
