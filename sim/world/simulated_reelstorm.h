#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/platform.h"
#include "platform/sim/sim_desktop.h"
#include "runtime/runtime.h"
#include "sim/game/emulator_shell.h"
#include "sim/game/reelstorm_game.h"
#include "sim/game/scenario.h"
#include "vision/template_library.h"

namespace brenvale::sim {

// The game of a demo or soak run, drawn from one seed: every fight kind, pop-ups after the
// catches, green packs, and a few freezes over `length` (one of them in the first hour), most of
// which last until the app is restarted.
[[nodiscard]] Scenario playScenario(std::uint64_t seed, std::chrono::milliseconds length);

// A simulated desktop with one BlueStacks 5 window at its native size, playing Reelstorm on the
// runtime. The game paints from its own copy of the template pack, as the real game has its own
// pictures, and its radar values are drawn in a real font for OCR.
class SimulatedReelstorm {
public:
    // Throws std::runtime_error when the pack cannot be read or the fonts are missing.
    SimulatedReelstorm(runtime::Runtime& runtime, const std::filesystem::path& pack,
                       Scenario scenario);
    SimulatedReelstorm(const SimulatedReelstorm&) = delete;
    SimulatedReelstorm& operator=(const SimulatedReelstorm&) = delete;

    // The desktop as the program's platform services.
    [[nodiscard]] platform::Platform platform() const;
    // The pictures the game's service delivers to the program (what the template download fetches
    // for the real game): the cast button the game paints.
    static void deliverServicePictures(vision::TemplateLibrary& programPictures) {
        provideGamePictures(programPictures);
    }

    [[nodiscard]] platform::sim::SimDesktop& desktop() { return *desktop_; }
    [[nodiscard]] ReelstormGame& game() { return *game_; }
    [[nodiscard]] const ReelstormGame& game() const { return *game_; }
    [[nodiscard]] platform::WindowHandle window() const { return window_; }
    // The emulator around the game: home screen, app switcher and its buttons.
    [[nodiscard]] EmulatorShell& shell() { return *shell_; }
    // When the scenario's window fault came; nothing before it (or without one).
    [[nodiscard]] std::optional<runtime::Instant> windowFaultAt() const { return windowFaultAt_; }

private:
    vision::TemplateLibrary pictures_;
    std::shared_ptr<platform::sim::SimDesktop> desktop_;
    std::shared_ptr<ReelstormGame> game_;
    std::shared_ptr<EmulatorShell> shell_;
    platform::WindowHandle window_ = platform::kNoWindow;
    std::optional<runtime::Instant> windowFaultAt_;

    void breakWindow(WindowFault::Kind kind, runtime::Instant now);
};

}  // namespace brenvale::sim
