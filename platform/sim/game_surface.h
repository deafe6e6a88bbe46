#pragma once

// What an emulator window of the simulated desktop shows inside its frame: the game's own
// 1280 × 720 picture, and the pointer and keys that reach it.
//
// Four coordinate systems meet here; every emulator model of the simulated desktop is built so
// that they relate the same way for all of them.
//
//   Game pixels (gx, gy): 0 <= gx < 1280, 0 <= gy < 720, the picture render() returns.
//
//   Window pixels (wx, wy): relative to the emulator window's outer top-left corner (title bar and
//   frame included). Each model draws the game with its top-left at the model's game origin
//   (L, T) inside its frame, pixel for pixel, when the window has the model's native outer size:
//       window (gx + L, gy + T) shows game (gx, gy).
//   At any other outer size the emulator fits the game into what is left of its client area,
//   keeping the aspect ratio, centred, nearest neighbour: nothing lands where the templates
//   expect it, which is how discovery knows the size is wrong.
//
//   Working-image pixels (x, y): what the screen tests read. The capture puts window pixel
//   (x - CropX, y - CropY) at (x, y). Discovery chooses the crop of each model as
//   (CropX, CropY) = (kGameOriginInWorkingImage.x - L, kGameOriginInWorkingImage.y - T), so for
//   every model
//       working (x, y) shows game (x - 1, y - 32).
//   That is the point of the crop: one set of test coordinates for all emulators. Working rows
//   0 … 31 and column 0 show the emulator's chrome (title bar, BlueStacks 5's logo, BlueStacks 4's
//   frame edge), which belongs to the window, not to the game.
//
//   Click points (x, y): a process clicks at screen (ChromeKonum.left + x, ChromeKonum.top + y),
//   i.e. window pixel (x, y), without the crop; it lands on game pixel (x - L, y - T). A click
//   and a test at the same numbers therefore differ by (CropX, CropY) game pixels (up to six
//   rows): the processes' coordinates were measured that way, and a game must accept a press a
//   few pixels off its buttons, as the real one does.

#include <cstdint>
#include <optional>
#include <vector>

#include "base/image.h"
#include "base/region.h"
#include "platform/geometry.h"

namespace brenvale::platform::sim {

inline constexpr int kGameWidth = 1280;
inline constexpr int kGameHeight = 720;

// Where game pixel (0, 0) shows in the working image, for every emulator model.
inline constexpr Point kGameOriginInWorkingImage{1, 32};

[[nodiscard]] constexpr Point gameFromWorking(Point working) {
    return {working.x - kGameOriginInWorkingImage.x, working.y - kGameOriginInWorkingImage.y};
}
[[nodiscard]] constexpr Point workingFromGame(Point game) {
    return {game.x + kGameOriginInWorkingImage.x, game.y + kGameOriginInWorkingImage.y};
}

// The simulated game behind an emulator window. Pointer positions are game pixels; a move or a
// release of a press that began on the game is delivered even when it leaves the game area, so
// coordinates may then lie outside 0 … 1279 × 0 … 719. Keys are Windows virtual-key codes.
class GameSurface {
public:
    virtual ~GameSurface() = default;
    // The current picture, kGameWidth × kGameHeight. The reference stays valid until the game
    // changes or is gone; the desktop draws straight from it.
    [[nodiscard]] virtual const base::Image& picture() const = 0;
    // A number that moves on whenever the picture may have changed; nothing when the game cannot
    // tell, and then every capture draws it afresh.
    [[nodiscard]] virtual std::optional<std::uint64_t> version() const { return std::nullopt; }
    // Where, in game pixels, the picture may differ from what it showed at `since` (a number
    // version() gave); nothing when the game cannot tell, and then the whole picture counts.
    [[nodiscard]] virtual std::optional<std::vector<base::Region>> changedSince(
        std::uint64_t /*since*/) const {
        return std::nullopt;
    }

    // A copy of the picture, and the picture into `out` (reusing its storage).
    [[nodiscard]] base::Image render() const { return picture(); }
    void renderInto(base::Image& out) const { out = picture(); }

    virtual void pointerDown(Point game) = 0;
    virtual void pointerMove(Point game) = 0;
    virtual void pointerUp(Point game) = 0;
    virtual void keyDown(int virtualKey) = 0;
    virtual void keyUp(int virtualKey) = 0;
    // A press on the emulator's own frame (title bar, side bar) in window pixels: the emulator's
    // buttons, which a game wrapped in the emulator's shell may answer.
    virtual void framePress(Point /*window*/) {}
};

}  // namespace brenvale::platform::sim
