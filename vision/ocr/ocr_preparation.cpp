#include "vision/ocr/ocr_preparation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brenvale::vision {

namespace {

std::size_t indexOf(const GrayImage& g, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(g.width) +
           static_cast<std::size_t>(x);
}

// The median gray of the picture's outermost rows and columns: digits sit inside their region,
// so the frame shows the background.
std::uint8_t frameMedian(const GrayImage& g) {
    std::array<int, 256> histogram{};
    int count = 0;
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            if (y != 0 && y != g.height - 1 && x != 0 && x != g.width - 1) continue;
            ++histogram[g.at(x, y)];
            ++count;
        }
    }
    int seen = 0;
    for (int v = 0; v < 256; ++v) {
        seen += histogram[static_cast<std::size_t>(v)];
        if (2 * seen >= count) return static_cast<std::uint8_t>(v);
    }
    return 255;
}

GrayImage scaleBilinear(const GrayImage& g, int width, int height) {
    if (width == g.width && height == g.height) return g;
    GrayImage out{width, height, {}};
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    const double fxScale = static_cast<double>(g.width) / width;
    const double fyScale = static_cast<double>(g.height) / height;
    for (int y = 0; y < out.height; ++y) {
        const double sy = std::clamp((y + 0.5) * fyScale - 0.5, 0.0, g.height - 1.0);
        const int y0 = static_cast<int>(sy);
        const int y1 = std::min(y0 + 1, g.height - 1);
        const double fy = sy - y0;
        for (int x = 0; x < out.width; ++x) {
            const double sx = std::clamp((x + 0.5) * fxScale - 0.5, 0.0, g.width - 1.0);
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, g.width - 1);
            const double fx = sx - x0;
            const double top = g.at(x0, y0) * (1 - fx) + g.at(x1, y0) * fx;
            const double bottom = g.at(x0, y1) * (1 - fx) + g.at(x1, y1) * fx;
            out.pixels[indexOf(out, x, y)] =
                static_cast<std::uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
        }
    }
    return out;
}

GrayImage addBorder(const GrayImage& g, int border, std::uint8_t fill) {
    if (border <= 0) return g;
    GrayImage out{g.width + 2 * border, g.height + 2 * border, {}};
    out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height),
                      fill);
    for (int y = 0; y < g.height; ++y) {
        std::copy_n(
            g.pixels.begin() + static_cast<std::ptrdiff_t>(indexOf(g, 0, y)), g.width,
            out.pixels.begin() + static_cast<std::ptrdiff_t>(indexOf(out, border, y + border)));
    }
    return out;
}

// Otsu's threshold: the gray level that best splits the picture into two classes.
int otsuThreshold(const GrayImage& g) {
    std::array<double, 256> histogram{};
    for (auto v : g.pixels) histogram[v] += 1;
    const double total = static_cast<double>(g.pixels.size());
    double sumAll = 0;
    for (int v = 0; v < 256; ++v) sumAll += v * histogram[static_cast<std::size_t>(v)];
    double weightLow = 0, sumLow = 0, best = -1;
    int threshold = 128;
    for (int v = 0; v < 256; ++v) {
        weightLow += histogram[static_cast<std::size_t>(v)];
        if (weightLow == 0) continue;
        const double weightHigh = total - weightLow;
        if (weightHigh == 0) break;
        sumLow += v * histogram[static_cast<std::size_t>(v)];
        const double meanLow = sumLow / weightLow;
        const double meanHigh = (sumAll - sumLow) / weightHigh;
        const double between = weightLow * weightHigh * (meanLow - meanHigh) * (meanLow - meanHigh);
        if (between > best) best = between, threshold = v;
    }
    return threshold;
}

}  // namespace

GrayImage toGray(const base::Image& image) {
    GrayImage g{image.width(), image.height(), {}};
    g.pixels.reserve(image.pixels().size());
    for (const base::Rgb& p : image.pixels()) {
        g.pixels.push_back(static_cast<std::uint8_t>((21 * p.r + 71 * p.g + 8 * p.b) / 100));
    }
    return g;
}

GrayImage prepareForOcr(const base::Image& image, const OcrPreparation& preparation) {
    GrayImage g = toGray(image);
    if (g.pixels.empty()) return g;

    if (preparation.stretchContrast) {
        const auto [lo, hi] = std::minmax_element(g.pixels.begin(), g.pixels.end());
        const int low = *lo;
        const int range = *hi - *lo;
        if (range > 0) {
            for (auto& v : g.pixels) v = static_cast<std::uint8_t>((v - low) * 255 / range);
        }
    }

    std::uint8_t background = frameMedian(g);
    if (preparation.darkTextOnLight && background < 128) {
        for (auto& v : g.pixels) v = static_cast<std::uint8_t>(255 - v);
        background = static_cast<std::uint8_t>(255 - background);
    }

    if (preparation.inkHeight > 0) {
        // Crop to the ink's box and bring the ink to one height, whatever the font size.
        const int threshold = otsuThreshold(g);
        int left = g.width, right = -1, top = g.height, bottom = -1;
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                if ((g.at(x, y) > threshold) == (background > threshold)) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        if (right >= 0) {
            GrayImage ink{right - left + 1, bottom - top + 1, {}};
            for (int y = top; y <= bottom; ++y) {
                for (int x = left; x <= right; ++x) ink.pixels.push_back(g.at(x, y));
            }
            const double k = static_cast<double>(preparation.inkHeight) / ink.height;
            g = scaleBilinear(ink, std::max(1, static_cast<int>(std::lround(ink.width * k))),
                              preparation.inkHeight);
        }
    } else {
        int factor = preparation.scale;
        if (preparation.targetHeight > 0) {
            factor = std::max(1, static_cast<int>(std::lround(
                                     static_cast<double>(preparation.targetHeight) / g.height)));
        }
        g = scaleBilinear(g, g.width * std::max(factor, 1), g.height * std::max(factor, 1));
    }
    if (preparation.binarize) {
        const int threshold = otsuThreshold(g);
        for (auto& v : g.pixels) v = v > threshold ? 255 : 0;
        background = background > threshold ? 255 : 0;
    }
    return addBorder(g, preparation.border, background);
}

GrayImage sideBySide(const GrayImage& picture) {
    GrayImage out{picture.width * 2, picture.height, {}};
    out.pixels.reserve(picture.pixels.size() * 2);
    for (int y = 0; y < picture.height; ++y) {
        const auto row =
            picture.pixels.begin() + static_cast<std::ptrdiff_t>(indexOf(picture, 0, y));
        out.pixels.insert(out.pixels.end(), row, row + picture.width);
        out.pixels.insert(out.pixels.end(), row, row + picture.width);
    }
    return out;
}

}  // namespace brenvale::vision
