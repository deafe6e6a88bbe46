#pragma once

#include "vision/image.h"
#include "vision/region.h"

namespace brenvale::vision {

// The gray value every comparison works on: the image pack's default weights 21, 71, 8.
[[nodiscard]] constexpr int grayOf(Rgb c) {
    return (21 * c.r + 71 * c.g + 8 * c.b) / 100;
}

// How alike a template and a cut-out are, 1 for identical gray pictures: 1 minus the mean absolute
// gray difference / 255 over the top-left overlap of the two. The differences are summed row by
// row in double, in that order, so a result right on a threshold comes out the same every time.
// Nothing to compare (either picture empty) gives 0: callers expect no match then.
[[nodiscard]] double similarity(const Image& tmpl, const Image& cut);

// The pixels of `region`, clipped to the image; an empty or wholly outside region gives an empty
// image.
[[nodiscard]] Image cutOut(const Image& image, Region region);

// A test matches only strictly above its threshold.
[[nodiscard]] constexpr bool matches(double similarityValue, double threshold) {
    return similarityValue > threshold;
}

}  // namespace brenvale::vision
