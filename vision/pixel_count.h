#pragma once

#include "base/image.h"
#include "base/region.h"
#include "vision/hsv.h"

namespace brenvale::vision {

// Strong red, the box `PixelSay` counts.
inline constexpr HsvBox kPixelSayBox{0, 10, 90, 100, 90, 100};

// How many pixels of the region (clipped to the image) fall inside the box. An empty region, or
// one wholly outside the image, counts 0.
[[nodiscard]] int countHsv(const base::Image& image, base::Region region, HsvBox box);

}  // namespace brenvale::vision
