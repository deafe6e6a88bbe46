#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "forms/shared_state.h"
#include "input/emulator_only_input.h"
#include "platform/platform.h"
#include "runtime/waits.h"

namespace brenvale::input {

// Clicks and drags on the emulator window with the real pointer and left button.
//
// The emulator is known only by its title, so before the pointer is taken to a point the window
// titled `PencereIsmi` must still exist, be shown (not minimised) and be the window under that
// point, and every press is checked again by `device()`; otherwise, or when the system refuses a
// pointer call, nothing more is sent: everything stops the way a failed capture does and the
// running process unwinds with the silent abort.
//
// Every wait goes through Waits, so a stop ends a click or drag in the middle; a held button is
// always released on the way out, and a click also puts the pointer back.
class MouseInput {
public:
    // Clicks "STOP All Catching (F9)" and writes `hiddenStatus` to the hidden status line; the
    // caller aborts afterwards.
    using StopEverything = input::StopEverything;

    MouseInput(platform::InputDevice& device, platform::WindowSystem& windows,
               runtime::Waits& waits, const forms::SharedState& state,
               StopEverything stopEverything);

    // A left click at the absolute screen point (x, y), held `Sure` × 100 ms. The pointer goes
    // back to where it was.
    void SimulateMouseClickYeni(int x, int y, std::uint8_t Sure);

    // A short vertical drag at window column x around window row y + OltaEmilatorKonum:
    // AsagiYukari = 2 upwards, any other value downwards. The result means nothing.
    bool MouseKaydir(int x, int y, int OltaEmilatorKonum, int AsagiYukari);

    // Five long horizontal drags from window point (x, y): "sag" to the right, "sol" to the left;
    // any other text does nothing.
    void MouseKaydirSolSag(int x, int y, std::string_view SolSag);

    // Stops everything unless the emulator window exists, is shown and owns `screen`.
    void ensureEmulatorOwns(platform::Point screen) { device_.ensureEmulatorOwns(screen); }
    // Stops everything unless the emulator window exists and is shown (for input with no point,
    // such as keys).
    void ensureEmulatorShown() { device_.ensureEmulatorShown(); }

    // The pointer and keyboard with the emulator check on every press and key: what every other
    // part of the program that presses (the reels, the key sender, discovery) must use.
    [[nodiscard]] EmulatorOnlyInput& device() { return device_; }

private:
    [[noreturn]] void stopAll() { device_.stopAll(); }
    void check(const base::Status& s);
    void moveTo(platform::Point screen);
    [[nodiscard]] platform::Point windowPoint(int x, int y) const;

    EmulatorOnlyInput device_;
    runtime::Waits& waits_;
    const forms::SharedState& state_;
};

}  // namespace brenvale::input
