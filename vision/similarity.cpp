#include "vision/similarity.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace brenvale::vision {

namespace {

// d / 255 for every gray difference, the same doubles the division gives, so the table only
// saves the division.
struct DifferenceTable {
    std::array<double, 256> scaled{};
    constexpr DifferenceTable() {
        for (std::size_t d = 0; d < scaled.size(); ++d) scaled[d] = static_cast<double>(d) / 255.0;
    }
};
constexpr DifferenceTable kDifference;

// The longest row worth a stack buffer; wider overlaps go in chunks.
constexpr int kChunk = 256;

}  // namespace

double similarity(const base::Image& tmpl, const base::Image& cut) {
    const int w = std::min(tmpl.width(), cut.width());
    const int h = std::min(tmpl.height(), cut.height());
    if (w <= 0 || h <= 0) return 0.0;

    std::array<std::uint8_t, kChunk> diff{};
    double sum = 0.0;
    for (int y = 0; y < h; ++y) {
        const base::Rgb* t = tmpl.row(y);
        const base::Rgb* c = cut.row(y);
        for (int start = 0; start < w; start += kChunk) {
            const int n = std::min(kChunk, w - start);
            // Gray differences first, in a loop the compiler vectorises; the sum below stays in
            // pixel order.
            for (int i = 0; i < n; ++i) {
                const int d = grayOf(t[start + i]) - grayOf(c[start + i]);
                diff[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(d < 0 ? -d : d);
            }
            for (int i = 0; i < n; ++i)
                sum += kDifference.scaled[diff[static_cast<std::size_t>(i)]];
        }
    }
    return 1.0 - sum / static_cast<double>(w * h);
}

base::Image cutOut(const base::Image& image, base::Region region) {
    const base::Region r = base::clipRegion(region, image.width(), image.height());
    if (r.empty()) return base::Image{};
    base::Image out(r.width(), r.height());
    for (int y = 0; y < out.height(); ++y) {
        std::memcpy(out.row(y), image.row(r.y + y) + r.x,
                    static_cast<std::size_t>(out.width()) * sizeof(base::Rgb));
    }
    return out;
}

}  // namespace brenvale::vision
