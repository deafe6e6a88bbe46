#include "vision/ocr/text_render.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace brenvale::vision {

namespace fs = std::filesystem;

std::optional<fs::path> findDejaVuFont(FontFace face) {
    const char* file = face == FontFace::SansBold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    for (const char* folder : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                               "/usr/share/fonts/TTF", "/usr/local/share/fonts"}) {
        std::error_code ec;
        fs::path candidate = fs::path(folder) / file;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

struct TextRenderer::Font {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Font() {
        if (face != nullptr) FT_Done_Face(face);
        if (library != nullptr) FT_Done_FreeType(library);
    }
};

TextRenderer::TextRenderer(std::unique_ptr<Font> font) : font_(std::move(font)) {}
TextRenderer::TextRenderer(TextRenderer&&) noexcept = default;
TextRenderer& TextRenderer::operator=(TextRenderer&&) noexcept = default;
TextRenderer::~TextRenderer() = default;

base::Result<TextRenderer> TextRenderer::open(FontFace face) {
    const auto file = findDejaVuFont(face);
    if (!file) return base::Error{"The DejaVu fonts (fonts-dejavu-core) are not installed."};
    return open(*file);
}

base::Result<TextRenderer> TextRenderer::open(const fs::path& fontFile) {
    auto font = std::make_unique<Font>();
    if (FT_Init_FreeType(&font->library) != 0) {
        return base::Error{"FreeType could not start."};
    }
    if (FT_New_Face(font->library, fontFile.c_str(), 0, &font->face) != 0) {
        return base::Error{"The font " + fontFile.string() + " could not be opened."};
    }
    return TextRenderer(std::move(font));
}

double TextRenderer::advance(std::string_view text, int pixelSize) {
    FT_Set_Pixel_Sizes(font_->face, 0, static_cast<FT_UInt>(pixelSize));
    FT_Set_Transform(font_->face, nullptr, nullptr);
    double total = 0;
    for (char c : text) {
        if (FT_Load_Char(font_->face, static_cast<unsigned char>(c), FT_LOAD_DEFAULT) != 0)
            continue;
        total += static_cast<double>(font_->face->glyph->advance.x) / 64.0;
    }
    return total;
}

Coverage TextRenderer::coverage(std::string_view text, int width, int height, double x,
                                double baseline, int pixelSize) {
    Coverage out{width, height, {}};
    out.alpha.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    FT_Face face = font_->face;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));

    const int baseRow = static_cast<int>(std::floor(baseline));
    // FreeType's y axis points up: a downward shift is a negative delta.
    const auto fracY = static_cast<FT_Pos>(std::lround((baseline - baseRow) * -64.0));
    double pen = x;
    for (char c : text) {
        const int penColumn = static_cast<int>(std::floor(pen));
        FT_Vector delta{static_cast<FT_Pos>(std::lround((pen - penColumn) * 64.0)), fracY};
        FT_Set_Transform(face, nullptr, &delta);
        if (FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        const int left = penColumn + glyph->bitmap_left;
        const int top = baseRow - glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const int y = top + static_cast<int>(row);
            if (y < 0 || y >= height) continue;
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const int px = left + static_cast<int>(col);
                if (px < 0 || px >= width) continue;
                const std::uint8_t a =
                    bitmap.buffer[static_cast<std::ptrdiff_t>(row) * bitmap.pitch + col];
                auto& cell =
                    out.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                              static_cast<std::size_t>(px)];
                cell = std::max(cell, a);
            }
        }
        pen += static_cast<double>(glyph->advance.x) / 64.0;
    }
    FT_Set_Transform(face, nullptr, nullptr);
    return out;
}

void blendCoverage(base::Image& image, const Coverage& coverage, int left, int top, base::Rgb ink) {
    auto mix = [](std::uint8_t from, std::uint8_t to, int a) {
        return static_cast<std::uint8_t>((from * (255 - a) + to * a + 127) / 255);
    };
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            const int a =
                coverage
                    .alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(coverage.width) +
                           static_cast<std::size_t>(x)];
            if (a == 0 || !image.contains(left + x, top + y)) continue;
            const base::Rgb p = image.pixel(left + x, top + y);
            image.setPixel(left + x, top + y,
                           base::Rgb{mix(p.r, ink.r, a), mix(p.g, ink.g, a), mix(p.b, ink.b, a)});
        }
    }
}

void TextRenderer::draw(base::Image& image, std::string_view text, double x, double baseline,
                        int pixelSize, base::Rgb ink) {
    blendCoverage(image, coverage(text, image.width(), image.height(), x, baseline, pixelSize), 0,
                  0, ink);
}

base::Image renderNumber(TextRenderer& renderer, const NumberPicture& picture) {
    // Draw on a roomy canvas, then frame the ink's box: game regions fit their numbers closely.
    const int size = picture.pixelSize;
    const int canvasWidth =
        static_cast<int>(std::ceil(renderer.advance(picture.text, size))) + 2 * size;
    const int canvasHeight = 3 * size;
    const Coverage ink =
        renderer.coverage(picture.text, canvasWidth, canvasHeight, size + picture.offsetX,
                          2.0 * size + picture.offsetY, size);
    int left = canvasWidth, right = -1, top = canvasHeight, bottom = -1;
    for (int y = 0; y < canvasHeight; ++y) {
        for (int x = 0; x < canvasWidth; ++x) {
            if (ink.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(canvasWidth) +
                          static_cast<std::size_t>(x)] == 0) {
                continue;
            }
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return base::Image(2 * picture.padding + 1, 2 * picture.padding + 1, picture.background);

    // The box is taken from the integer-aligned ink so the fractional offset stays visible.
    const int pad = picture.padding;
    base::Image out(right - left + 1 + 2 * pad, bottom - top + 1 + 2 * pad, picture.background);
    blendCoverage(out, ink, pad - left, pad - top, picture.ink);

    if (picture.noise > 0) {
        std::mt19937 random(picture.seed);
        std::uniform_int_distribution<int> shift(-picture.noise, picture.noise);
        auto jitter = [&](std::uint8_t v) {
            return static_cast<std::uint8_t>(std::clamp(v + shift(random), 0, 255));
        };
        for (int y = 0; y < out.height(); ++y) {
            base::Rgb* row = out.row(y);
            for (int x = 0; x < out.width(); ++x)
                row[x] = base::Rgb{jitter(row[x].r), jitter(row[x].g), jitter(row[x].b)};
        }
    }
    return out;
}

}  // namespace brenvale::vision
