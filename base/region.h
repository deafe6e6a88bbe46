#pragma once

#include <algorithm>

namespace brenvale::base {

// A region (x, y)-(x1, y1) of an image: columns x .. x1-1 and rows y .. y1-1.
struct Region {
    int x = 0;
    int y = 0;
    int x1 = 0;
    int y1 = 0;

    [[nodiscard]] int width() const { return x1 > x ? x1 - x : 0; }
    [[nodiscard]] int height() const { return y1 > y ? y1 - y : 0; }
    [[nodiscard]] bool empty() const { return width() == 0 || height() == 0; }
    friend bool operator==(const Region&, const Region&) = default;
};

// The region clipped to an image of the given size. An empty region, or one wholly outside the
// image, clips to an empty region: it counts nothing and matches nothing.
[[nodiscard]] inline Region clipRegion(Region r, int imageWidth, int imageHeight) {
    Region c{std::max(r.x, 0), std::max(r.y, 0), std::min(r.x1, imageWidth),
             std::min(r.y1, imageHeight)};
    if (c.x1 <= c.x || c.y1 <= c.y) return Region{};
    return c;
}

}  // namespace brenvale::base
