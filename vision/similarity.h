#pragma once

#include "base/image.h"
#include "base/region.h"

namespace brenvale::vision {

// The gray value every comparison works on: the image pack's default weights 21, 71, 8.
[[nodiscard]] constexpr int grayOf(base::Rgb c) {
    return (21 * c.r + 71 * c.g + 8 * c.b) / 100;
}

// How alike a template and a cut-out are, 1 for identical gray pictures: 1 minus the mean absolute
// gray difference / 255 over the top-left overlap of the two. The differences are summed row by
// row in double, in that order, so a result right on a threshold comes out the same every time.
// Nothing to compare (either picture empty) gives 0: callers expect no match then.
[[nodiscard]] double similarity(const base::Image& tmpl, const base::Image& cut);

// The pixels of `region`, clipped to the image; an empty or wholly outside region gives an empty
// image.
[[nodiscard]] base::Image cutOut(const base::Image& image, base::Region region);

// A test matches only strictly above its threshold.
[[nodiscard]] constexpr bool matches(double similarityValue, double threshold) {
    return similarityValue > threshold;
}

}  // namespace brenvale::vision
