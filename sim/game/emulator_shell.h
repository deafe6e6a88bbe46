#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sim/emulator_models.h"
#include "platform/sim/game_surface.h"
#include "platform/sim/shell_layouts.h"
#include "sim/game/reelstorm_game.h"

namespace brenvale::sim {

// The emulator around the game, laid out as the model's ShellLayout: its bar's buttons open
// Android's app switcher (where the card's close button closes the game) and go home, and the
// home screen's icon at one of its five places starts the game again. While the game is in front
// everything else goes to the game.
class EmulatorShell final : public platform::sim::GameSurface {
public:
    EmulatorShell(std::shared_ptr<ReelstormGame> game, platform::sim::EmulatorModel model,
                  int iconPlace);

    enum class View { Game, Switcher, Home };
    // What shows: the home screen also whenever the game has crashed.
    [[nodiscard]] View view() const;

    [[nodiscard]] const base::Image& picture() const override;
    [[nodiscard]] std::optional<std::uint64_t> version() const override;
    [[nodiscard]] std::optional<std::vector<base::Region>> changedSince(
        std::uint64_t since) const override;
    void pointerDown(platform::Point game) override;
    void pointerMove(platform::Point game) override;
    void pointerUp(platform::Point game) override;
    void keyDown(int virtualKey) override;
    void keyUp(int virtualKey) override;
    void framePress(platform::Point window) override;

private:
    // True when the press was the emulator's.
    bool press(platform::Point window);
    void show(View v);
    [[nodiscard]] platform::Point windowFromGame(platform::Point game) const;

    std::shared_ptr<ReelstormGame> game_;
    const platform::sim::ShellLayout& layout_;
    platform::Point origin_;
    int iconPlace_;
    View view_ = View::Game;
    std::uint64_t ownVersion_ = 0;
    bool gamePress_ = false;  // the press under way went to the game
    base::Image home_;
    base::Image switcher_;
};

}  // namespace brenvale::sim
