#pragma once

#include <string>
#include <vector>

#include "base/image.h"

namespace brenvale::vision {

struct SyntheticPicture {
    std::string name;
    base::Image image;
};

// The default template pack: every catalogue picture that has a stored size, in catalogue order,
// as black and white pixels chosen from a generator seeded by the picture's name. The content
// keeps the pictures apart under the gray comparison: each picture is half black, half white
// (also over the part a smaller comparison region sees), so it is far from any plain background,
// and differs in at least kMinDifferentShare of its pixels from every picture of its size and
// every picture compared at one of its regions. Deterministic: the same pack on every build.
inline constexpr double kMinDifferentShare = 0.45;

[[nodiscard]] std::vector<SyntheticPicture> makeSyntheticPack();

}  // namespace brenvale::vision
