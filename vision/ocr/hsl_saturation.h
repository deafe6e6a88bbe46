#pragma once

#include "base/image.h"

namespace brenvale::vision {

// The saturation change the OCR readers apply before reading, in hundredths of HSL saturation:
// -150 takes 1.5 from every pixel's saturation (which clamps at 0, so the picture turns gray with
// each pixel's HSL lightness kept), -50 takes 0.5. Hue and lightness are unchanged; gray pixels
// (equal red, green and blue) are left exactly as they are. 0 changes nothing.
[[nodiscard]] base::Rgb changeHslSaturation(base::Rgb pixel, int saturationChange);
[[nodiscard]] base::Image changeHslSaturation(const base::Image& image, int saturationChange);

}  // namespace brenvale::vision
