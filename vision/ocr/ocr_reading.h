#pragma once

#include "base/image.h"
#include "base/region.h"
#include "vision/ocr/keep_digits.h"
#include "vision/ocr/ocr_engine.h"

namespace brenvale::vision {

// The reading pattern every OCR reader follows, as separate steps so each can be checked alone,
// and as one call. The capture itself belongs to the caller: it passes the fresh working image.

// The region of the working image, clipped to it (an empty picture when nothing is left).
[[nodiscard]] base::Image ocrCutOut(const base::Image& working, base::Region region);

// The clean 24-bit copy handed to the engine. Our pictures are always packed 24-bit RGB without
// alpha, so the round trip through a BMP stream the readers were built around is a plain copy.
[[nodiscard]] base::Image ocrCleanCopy(const base::Image& slot);

// Cut-out, saturation change (hundredths, 0 for none), clean copy, recognition of the whole copy,
// digits kept, "0" in front, integer. `engine` is the shared engine and may be null when its
// creation failed: the read then throws OcrError, which ends the running process.
// An empty region reads as no digits without asking the engine.
[[nodiscard]] DigitReading readNumberByOcr(OcrEngine* engine, const base::Image& working,
                                           base::Region region, int saturationChange);

}  // namespace brenvale::vision
