#include "vision/bar_probe.h"

namespace brenvale::vision {

int barTestColumn(const Image& image, BarProbe probe) {
    int count = 0;
    int first = 0;
    for (int x = probe.firstColumn; x <= probe.lastColumn; ++x) {
        if (!image.contains(x, probe.scanRow)) continue;
        if (!kBarPixel.contains(lookupHsv(image.pixel(x, probe.scanRow)))) continue;
        if (count == 0) first = x;
        ++count;
    }
    return first + halfRoundedToEven(count);
}

bool probeBar(const Image& image, BarProbe probe) {
    const int m = barTestColumn(image, probe);
    if (!image.contains(m, probe.testRow)) return false;
    const Hsv c = lookupHsv(image.pixel(m, probe.testRow));
    return kBarDarkGray.contains(c) || kBarDarkRed.contains(c);
}

}  // namespace brenvale::vision
