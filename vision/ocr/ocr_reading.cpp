#include "vision/ocr/ocr_reading.h"

#include <algorithm>

#include "vision/ocr/hsl_saturation.h"

namespace brenvale::vision {

Image ocrCutOut(const Image& working, Region region) {
    const Region r = clipRegion(region, working.width(), working.height());
    Image out(r.width(), r.height());
    for (int y = 0; y < out.height(); ++y) {
        const Rgb* src = working.row(r.y + y) + r.x;
        std::copy(src, src + out.width(), out.row(y));
    }
    return out;
}

Image ocrCleanCopy(const Image& slot) {
    return slot;
}

DigitReading readNumberByOcr(OcrEngine* engine, const Image& working, Region region,
                             int saturationChange) {
    if (engine == nullptr) {
        throw OcrError("The OCR engine is not available, so the number cannot be read.");
    }
    const Image cut = ocrCutOut(working, region);
    if (cut.empty()) return {};
    const Image copy = ocrCleanCopy(changeHslSaturation(cut, saturationChange));
    return digitReadingFromText(engine->recognise(copy));
}

}  // namespace brenvale::vision
