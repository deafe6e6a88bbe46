#include "input/emulator_only_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/silent_abort.h"
#include "runtime/virtual_runtime.h"
#include "tests/unit/input/fakes.h"

namespace brenvale::input {
namespace {

using platform::WindowInfo;
using runtime::SilentAbort;

constexpr platform::WindowHandle kEmulator = 7;
constexpr int kEscape = 27;

// Every press and key of the program, the reels' own included, goes through this device: it
// reaches the emulator or nothing is sent and everything stops.
TEST(EmulatorOnlyInput, PressesAndKeysReachOnlyTheEmulator) {
    struct Case {
        const char* name;
        std::function<void(testing::FakeWindowSystem&, testing::FakeInputDevice&)> arrange;
        bool key;  // Escape instead of a left press
        bool sent;
    };
    const WindowInfo notepad{9, "Notepad", false, {0, 0, 1920, 1080}};
    const Case cases[] = {
        {"press on the emulator", {}, false, true},
        {"press after the user moved the pointer off it",
         [](auto&, auto& d) {
             d.cursor = {1500, 900};
         },
         false, false},
        {"press with another window on top",
         [&](auto& w, auto&) { w.windows.insert(w.windows.begin(), notepad); }, false, false},
        {"press on a minimised emulator", [](auto& w, auto&) { w.windows[0].minimised = true; },
         false, false},
        {"Escape with the emulator focused", {}, true, true},
        {"Escape once the emulator took the focus",
         [&](auto& w, auto&) { w.windows.insert(w.windows.begin(), notepad); }, true, true},
        {"Escape when the emulator cannot take the focus",
         [&](auto& w, auto&) {
             w.windows.insert(w.windows.begin(), notepad);
             w.stuckZOrder = true;
         },
         true, false},
        {"Escape with the emulator gone",
         [](auto& w, auto&) { w.windows.erase(w.windows.begin()); }, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runtime::VirtualRuntime rt;
        forms::SharedState state;
        state.Durdur = true;
        state.PencereIsmi = "BlueStacks App Player";
        runtime::Waits waits{rt, state.Durdur, [] {}};
        testing::FakeInputDevice device{rt};
        device.cursor = {400, 300};
        testing::FakeWindowSystem windows;
        windows.windows = {{kEmulator, "BlueStacks App Player", false, {100, 50, 1380, 770}}};
        std::vector<std::string> stops;
        EmulatorOnlyInput input{device, windows, waits, state, [&](const std::string& status) {
                                    stops.push_back(status);
                                    state.Durdur = false;
                                }};
        if (c.arrange) c.arrange(windows, device);

        const auto act = [&] {
            if (c.key)
                (void)input.keyDown({kEscape, 1, false});
            else
                (void)input.leftButtonDown();
        };
        if (c.sent) {
            act();
            EXPECT_TRUE(stops.empty());
        } else {
            EXPECT_THROW(act(), SilentAbort);
            EXPECT_EQ(stops, std::vector<std::string>{"Reelstorm has been closed."});
        }
        const bool pressed = !device.log.empty() && device.log.back().ends_with("press");
        EXPECT_EQ(pressed || !device.keys.empty(), c.sent);

        // Letting go is never held back, whatever the desktop shows.
        EXPECT_TRUE(input.leftButtonUp().ok());
        EXPECT_TRUE(device.log.back().ends_with("release"));
    }
}

}  // namespace
}  // namespace brenvale::input
