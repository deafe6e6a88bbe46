#pragma once

#include <functional>

#include "vision/image.h"
#include "vision/region.h"

namespace brenvale::sim {

// Where the game draws, so that a game mode's pictures go through the game's own patch
// bookkeeping.
struct ModeCanvas {
    std::function<void(const vision::Image&, int, int)> blit;  // working-image place
    std::function<void(vision::Region, vision::Rgb)> fill;
    std::function<void(vision::Region, int)> number;  // a number for OCR in a working region
};

}  // namespace brenvale::sim
