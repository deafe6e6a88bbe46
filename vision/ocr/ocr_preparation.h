#pragma once

#include <cstdint>
#include <vector>

#include "base/image.h"

namespace brenvale::vision {

// How the Tesseract engine prepares a cut-out before recognising it. The readers never see this:
// they hand over the cut-out and get text back. Tesseract alone reads about 95 % of the
// benchmark's rendered numbers; normalising the ink height, binarising and the side-by-side
// retry for a lone glyph bring it above 99.5 % (ocr_accuracy_bench weighs each step).
struct OcrPreparation {
    int scale = 3;                // upscale factor (bilinear) when targetHeight is 0
    int targetHeight = 0;         // scale by the whole factor that brings the height nearest this
    int inkHeight = 24;           // crop to the ink and scale it to this height (0: off)
    bool binarize = true;         // Otsu threshold after scaling
    int border = 12;              // background margin added on every side, after scaling
    bool stretchContrast = true;  // map the darkest .. lightest gray onto 0 .. 255
    bool darkTextOnLight = true;  // invert when the background is darker than the text
    bool digitWhitelist = true;   // restrict the recogniser to 0-9
    bool retryDoubled = true;     // no digit read: read the picture twice side by side
};

// An 8-bit gray picture, row-major, width bytes a row.
struct GrayImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    [[nodiscard]] std::uint8_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// Gray = (21 R + 71 G + 8 B) / 100, the same weights the comparisons use.
[[nodiscard]] GrayImage toGray(const base::Image& image);

// The picture as the recogniser gets it: gray, contrast stretched, dark digits on a light
// background, scaled up and framed by a background border.
[[nodiscard]] GrayImage prepareForOcr(const base::Image& image, const OcrPreparation& preparation);

// The picture followed by a copy of itself.
[[nodiscard]] GrayImage sideBySide(const GrayImage& picture);

}  // namespace brenvale::vision
