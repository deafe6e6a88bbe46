#include "vision/templates/synthetic_pack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "vision/templates/catalogue.h"

namespace brenvale::vision {
namespace {

// splitmix64: tiny, and the same numbers on every compiler and library (the standard
// distributions are not).
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform in 0 … bound-1 (bound is small, so the modulo bias is negligible here).
    std::size_t below(std::size_t bound) { return static_cast<std::size_t>(next() % bound); }

private:
    std::uint64_t state_;
};

std::uint64_t nameSeed(std::string_view name) {
    std::uint64_t h = 0xCBF29CE484222325ULL;  // FNV-1a
    for (const char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001B3ULL;
    }
    return h;
}

// A picture under construction: one bit per pixel, true = white.
struct Pattern {
    int width = 0;
    int height = 0;
    std::vector<bool> white;
    [[nodiscard]] bool at(int x, int y) const {
        return white[static_cast<std::size_t>(y * width + x)];
    }
};

struct Window {
    int width;
    int height;
};

int required(int area) {
    const int wanted = static_cast<int>(std::ceil(kMinDifferentShare * area));
    return std::min(wanted, area / 2);
}

bool balancedOver(const Pattern& p, Window w) {
    int whites = 0;
    for (int y = 0; y < w.height; ++y)
        for (int x = 0; x < w.width; ++x) whites += p.at(x, y) ? 1 : 0;
    const int area = w.width * w.height;
    return std::min(whites, area - whites) >= required(area);
}

bool farApart(const Pattern& a, const Pattern& b, Window w) {
    int different = 0;
    for (int y = 0; y < w.height; ++y)
        for (int x = 0; x < w.width; ++x) different += a.at(x, y) != b.at(x, y) ? 1 : 0;
    return different >= required(w.width * w.height);
}

Window overlap(Window a, Window b) {
    return {std::min(a.width, b.width), std::min(a.height, b.height)};
}

struct Candidate {
    const CataloguePicture* picture;
    std::vector<base::Region> regions;  // where it is compared
    Pattern pattern;
};

Pattern randomPattern(int width, int height, Random& random) {
    Pattern p{width, height, std::vector<bool>(static_cast<std::size_t>(width * height), false)};
    std::fill(p.white.begin(), p.white.begin() + static_cast<std::ptrdiff_t>(p.white.size() / 2),
              true);
    for (std::size_t i = p.white.size(); i > 1; --i) {
        const std::size_t j = random.below(i);
        const bool t = p.white[i - 1];
        p.white[i - 1] = p.white[j];
        p.white[j] = t;
    }
    return p;
}

bool acceptable(const Candidate& c, const std::vector<Candidate>& accepted) {
    const Window full{c.pattern.width, c.pattern.height};
    if (!balancedOver(c.pattern, full)) return false;
    for (const base::Region& r : c.regions) {
        const Window seen = overlap(full, {r.width(), r.height()});
        if (seen.width > 0 && seen.height > 0 && !balancedOver(c.pattern, seen)) return false;
    }
    for (const Candidate& other : accepted) {
        const Window otherFull{other.pattern.width, other.pattern.height};
        if (otherFull.width == full.width && otherFull.height == full.height &&
            !farApart(c.pattern, other.pattern, full)) {
            return false;
        }
        for (const base::Region& r : c.regions) {
            if (std::find(other.regions.begin(), other.regions.end(), r) == other.regions.end()) {
                continue;
            }
            const Window seen = overlap(overlap(full, otherFull), {r.width(), r.height()});
            if (seen.width > 0 && seen.height > 0 && !farApart(c.pattern, other.pattern, seen)) {
                return false;
            }
        }
    }
    return true;
}

base::Image toImage(const Pattern& p) {
    base::Image image(p.width, p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            image.setPixel(x, y, p.at(x, y) ? base::Rgb{255, 255, 255} : base::Rgb{0, 0, 0});
    return image;
}

}  // namespace

std::vector<SyntheticPicture> makeSyntheticPack() {
    constexpr int kMaxAttempts = 1'000'000;
    std::vector<Candidate> accepted;
    for (const CataloguePicture& p : cataloguePictures()) {
        if (!p.storedSize) continue;
        Candidate c{&p, {}, {}};
        for (const ComparisonSite& s : comparisonSites()) {
            if (s.picture == p.name) c.regions.push_back(s.region);
        }
        Random random(nameSeed(p.name));
        int attempt = 0;
        for (;; ++attempt) {
            if (attempt == kMaxAttempts) {
                throw std::runtime_error("no distinct content found for " + std::string(p.name));
            }
            c.pattern = randomPattern(p.storedSize->width, p.storedSize->height, random);
            if (acceptable(c, accepted)) break;
        }
        accepted.push_back(std::move(c));
    }
    std::vector<SyntheticPicture> pack;
    pack.reserve(accepted.size());
    for (const Candidate& c : accepted) {
        pack.push_back({std::string(c.picture->name), toImage(c.pattern)});
    }
    return pack;
}

}  // namespace brenvale::vision
