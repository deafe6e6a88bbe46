#pragma once

#include <functional>

#include "base/image.h"
#include "base/region.h"

namespace brenvale::sim {

// Where the game draws, so that a game mode's pictures go through the game's own patch
// bookkeeping.
struct ModeCanvas {
    std::function<void(const base::Image&, int, int)> blit;  // working-image place
    std::function<void(base::Region, base::Rgb)> fill;
    std::function<void(base::Region, int)> number;  // a number for OCR in a working region
};

}  // namespace brenvale::sim
