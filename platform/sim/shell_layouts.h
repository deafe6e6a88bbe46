#pragma once

#include <array>
#include <optional>

#include "platform/geometry.h"
#include "platform/sim/emulator_models.h"

namespace brenvale::platform::sim {

// What an emulator shows of its own around the game, as window points at its native layout: the
// buttons of its side bar (BlueStacks 4: of its title bar), Android's app switcher with the
// game's card, and Android's home screen with its row of five app icons.
struct ShellLayout {
    Point openSwitcher;           // the bar's "recent apps" button
    std::optional<Point> goHome;  // the bar's home button; BlueStacks 4's bar has none
    Point closeCard;              // in the app switcher: closes the game's card
    int iconRowY = 0;             // the home screen's row of app icons
    std::array<int, 5> iconX{};   // its five places, left to right

    [[nodiscard]] Point icon(int place) const {
        return {iconX[static_cast<std::size_t>(place - 1)], iconRowY};
    }
};

// The layout of a model. A variant of a build (its bar hidden or narrow) keeps the build's.
[[nodiscard]] const ShellLayout& shellLayout(EmulatorModel model);

}  // namespace brenvale::platform::sim
