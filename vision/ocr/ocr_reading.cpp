#include "vision/ocr/ocr_reading.h"

#include <algorithm>

#include "vision/ocr/hsl_saturation.h"

namespace brenvale::vision {

base::Image ocrCutOut(const base::Image& working, base::Region region) {
    const base::Region r = base::clipRegion(region, working.width(), working.height());
    base::Image out(r.width(), r.height());
    for (int y = 0; y < out.height(); ++y) {
        const base::Rgb* src = working.row(r.y + y) + r.x;
        std::copy(src, src + out.width(), out.row(y));
    }
    return out;
}

base::Image ocrCleanCopy(const base::Image& slot) {
    return slot;
}

DigitReading readNumberByOcr(OcrEngine* engine, const base::Image& working, base::Region region,
                             int saturationChange) {
    if (engine == nullptr) {
        throw OcrError("The OCR engine is not available, so the number cannot be read.");
    }
    const base::Image cut = ocrCutOut(working, region);
    if (cut.empty()) return {};
    const base::Image copy = ocrCleanCopy(changeHslSaturation(cut, saturationChange));
    return digitReadingFromText(engine->recognise(copy));
}

}  // namespace brenvale::vision
