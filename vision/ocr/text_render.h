#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/image.h"
#include "base/result.h"

namespace brenvale::vision {

// Numbers drawn with a real font (DejaVu through FreeType), for the OCR tests, the accuracy
// benchmark and the simulated game's screens. The program's reading path never uses it.

enum class FontFace { Sans, SansBold };

// DejaVuSans.ttf or DejaVuSans-Bold.ttf of the system's fonts, when installed.
[[nodiscard]] std::optional<std::filesystem::path> findDejaVuFont(FontFace face);

// Coverage of drawn text, 0 .. 255 a pixel, row-major.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

class TextRenderer {
public:
    [[nodiscard]] static base::Result<TextRenderer> open(FontFace face);
    [[nodiscard]] static base::Result<TextRenderer> open(const std::filesystem::path& fontFile);

    TextRenderer(TextRenderer&&) noexcept;
    TextRenderer& operator=(TextRenderer&&) noexcept;
    ~TextRenderer();

    // Draws `text` with its pen starting at (x, baseline); fractional positions are rendered as
    // such (FreeType shifts the outline before rasterising). Ink is blended by coverage.
    void draw(base::Image& image, std::string_view text, double x, double baseline, int pixelSize,
              base::Rgb ink);

    // The text's coverage on a canvas of the given size, pen at (x, baseline).
    [[nodiscard]] Coverage coverage(std::string_view text, int width, int height, double x,
                                    double baseline, int pixelSize);

    // Sum of the glyph advances, in pixels.
    [[nodiscard]] double advance(std::string_view text, int pixelSize);

private:
    struct Font;
    explicit TextRenderer(std::unique_ptr<Font> font);
    std::unique_ptr<Font> font_;
};

// A number as a game region shows it: ink on a plain background, the ink's box framed by
// `padding` pixels (plus the fractional offset), with optional per-channel noise.
struct NumberPicture {
    std::string_view text;
    int pixelSize = 20;
    base::Rgb ink{255, 255, 255};
    base::Rgb background{0, 0, 0};
    int padding = 3;
    double offsetX = 0.0;  // sub-pixel shift of the ink, 0 .. 1
    double offsetY = 0.0;
    int noise = 0;  // each channel moved by a uniform amount in -noise .. noise
    std::uint32_t seed = 1;
};

[[nodiscard]] base::Image renderNumber(TextRenderer& renderer, const NumberPicture& picture);

// Blends a coverage map onto an image at (left, top) in the given ink.
void blendCoverage(base::Image& image, const Coverage& coverage, int left, int top, base::Rgb ink);

}  // namespace brenvale::vision
