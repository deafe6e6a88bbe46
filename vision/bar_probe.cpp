#include "vision/bar_probe.h"

#include <algorithm>

namespace brenvale::vision {

int barTestColumn(const base::Image& image, BarProbe probe) {
    int count = 0;
    int first = 0;
    if (probe.scanRow >= 0 && probe.scanRow < image.height()) {
        // The fight polls this every few milliseconds: walk the row itself.
        const base::Rgb* row = image.row(probe.scanRow);
        const int last = std::min(probe.lastColumn, image.width() - 1);
        for (int x = std::max(probe.firstColumn, 0); x <= last; ++x) {
            if (!lookupHsvIn(row[x], kBarPixel)) continue;
            if (count == 0) first = x;
            ++count;
        }
    }
    return first + halfRoundedToEven(count);
}

bool probeBar(const base::Image& image, BarProbe probe) {
    const int m = barTestColumn(image, probe);
    if (!image.contains(m, probe.testRow)) return false;
    const Hsv c = lookupHsv(image.pixel(m, probe.testRow));
    return kBarDarkGray.contains(c) || kBarDarkRed.contains(c);
}

}  // namespace brenvale::vision
