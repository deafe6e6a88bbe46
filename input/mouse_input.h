#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "forms/shared_state.h"
#include "platform/platform.h"
#include "runtime/waits.h"

namespace brenvale::input {

// The hidden status text written when the emulator window cannot take input any more.
inline constexpr std::string_view kEmulatorClosedStatus = "Reelstorm has been closed.";

// Clicks and drags on the emulator window with the real pointer and left button.
//
// The emulator is known only by its title, so before every press the window titled `PencereIsmi`
// must still exist, be shown (not minimised) and be the window under the press point; otherwise,
// or when the system refuses a pointer call, nothing more is sent: everything stops the way a
// failed capture does and the running process unwinds with the silent abort.
//
// Every wait goes through Waits, so a stop ends a click or drag in the middle; a held button is
// always released on the way out, and a click also puts the pointer back.
class MouseInput {
public:
    // Clicks "STOP All Catching (F9)" and writes `hiddenStatus` to the hidden status line; the
    // caller aborts afterwards.
    using StopEverything = std::function<void(const std::string& hiddenStatus)>;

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
    void ensureEmulatorOwns(platform::Point screen);
    // Stops everything unless the emulator window exists and is shown (for input with no point,
    // such as keys).
    void ensureEmulatorShown();

private:
    [[noreturn]] void stopAll();
    void check(const base::Status& s);
    void moveTo(platform::Point screen);
    [[nodiscard]] platform::Point windowPoint(int x, int y) const;

    platform::InputDevice& device_;
    platform::WindowSystem& windows_;
    runtime::Waits& waits_;
    const forms::SharedState& state_;
    StopEverything stopEverything_;
};

}  // namespace brenvale::input
