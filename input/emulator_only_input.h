#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "forms/shared_state.h"
#include "platform/platform.h"
#include "runtime/waits.h"

namespace brenvale::input {

// The hidden status text written when the emulator window cannot take input any more.
inline constexpr std::string_view kEmulatorClosedStatus = "Reelstorm has been closed.";

// Clicks "STOP All Catching (F9)" and writes `hiddenStatus` to the hidden status line; the caller
// aborts afterwards.
using StopEverything = std::function<void(const std::string& hiddenStatus)>;

// Whether the window titled `PencereIsmi` is shown and is the top-most window at `screen`; cheap
// enough to run before every press (input_check_bench measures it).
[[nodiscard]] bool emulatorOwns(const platform::WindowSystem& windows,
                                const forms::SharedState& state, platform::Point screen);

// The pointer and keyboard as every part of the program presses them: the one place all presses
// pass through. Before a left-button press the emulator window (titled `PencereIsmi`) must still
// exist, be shown and be the window under the pointer; before a key goes down it must have the
// keyboard focus (it is asked to take it once, with a short pause for the desktop to follow).
// Otherwise nothing is sent: everything stops with "Reelstorm has been closed." and the running
// process unwinds with the silent abort.
//
// Releases, pointer moves and queries pass straight through, so a held button can always be let
// go, whatever state the desktop is in.
class EmulatorOnlyInput final : public platform::InputDevice {
public:
    EmulatorOnlyInput(platform::InputDevice& device, platform::WindowSystem& windows,
                      runtime::Waits& waits, const forms::SharedState& state,
                      StopEverything stopEverything);

    [[nodiscard]] base::Result<platform::Point> cursorPos() const override;
    base::Status setCursorPos(platform::Point screen) override;
    base::Status leftButtonDown() override;
    base::Status leftButtonUp() override;
    [[nodiscard]] base::Result<bool> leftButtonPressed() const override;
    base::Status keyDown(platform::KeyStroke k) override;
    base::Status keyUp(platform::KeyStroke k) override;
    [[nodiscard]] int scanCodeFor(int virtualKey) const override;
    [[nodiscard]] base::Result<platform::CharacterKey> keyForCharacter(char32_t c) const override;

    // Stops everything unless the emulator owns `screen` (before the pointer is taken there).
    void ensureEmulatorOwns(platform::Point screen);
    // Stops everything unless the emulator window exists and is shown.
    void ensureEmulatorShown();
    // Stops everything unless the emulator has the keyboard focus, after asking it to take it.
    void ensureEmulatorFocused();

    // Stops everything and throws the silent abort.
    [[noreturn]] void stopAll();

private:
    platform::InputDevice& device_;
    platform::WindowSystem& windows_;
    runtime::Waits& waits_;
    const forms::SharedState& state_;
    StopEverything stopEverything_;
};

}  // namespace brenvale::input
