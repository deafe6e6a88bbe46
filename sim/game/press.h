#pragma once

#include <cstdlib>

#include "platform/geometry.h"
#include "platform/sim/game_surface.h"

namespace brenvale::sim {

// A press lands within a few pixels of the point the program aims at: the click point is a
// working-image point, the game sits a little away from where the tests see it.
[[nodiscard]] inline bool pressedNear(platform::Point game, platform::Point working,
                                      int tolerance = 8) {
    const platform::Point aim = platform::sim::gameFromWorking(working);
    return std::abs(game.x - aim.x) <= tolerance && std::abs(game.y - aim.y) <= tolerance;
}

// A press inside a working-image rectangle (right column and bottom row included).
[[nodiscard]] inline bool pressedIn(platform::Point game, int x, int y, int x1, int y1) {
    const platform::Point a = platform::sim::gameFromWorking({x, y});
    const platform::Point b = platform::sim::gameFromWorking({x1, y1});
    return game.x >= a.x && game.x <= b.x && game.y >= a.y && game.y <= b.y;
}

}  // namespace brenvale::sim
