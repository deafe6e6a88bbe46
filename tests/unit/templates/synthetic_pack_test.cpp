#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "files/image_io.h"
#include "vision/templates/catalogue.h"
#include "vision/templates/synthetic_pack.h"

namespace brenvale::vision {
namespace {

// The comparison's own measure, written out here so that these tests do not lean on the code
// they are meant to keep honest: 1 − mean |gray difference| / 255 over the top-left overlap.
int gray(base::Rgb c) {
    return (21 * c.r + 71 * c.g + 8 * c.b) / 100;
}

double similarity(const base::Image& a, const base::Image& b, int width, int height) {
    double sum = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            sum += std::abs(gray(a.pixel(x, y)) - gray(b.pixel(x, y))) / 255.0;
    return 1.0 - sum / (width * height);
}

// Below the lowest threshold any process uses (0.6), with room to spare.
constexpr double kCeiling = 0.55 + 1e-9;

struct Loaded {
    const CataloguePicture* info;
    base::Image image;
    std::vector<base::Region> regions;
};

std::vector<Loaded> loadDefaultPack() {
    std::vector<Loaded> pack;
    for (const CataloguePicture& p : cataloguePictures()) {
        if (!p.storedSize) continue;
        auto image = files::readPng(std::filesystem::path(BRENVALE_TEMPLATE_PACK_DIR) /
                                    (std::string(p.name) + ".png"));
        if (!image) throw std::runtime_error(image.error());
        Loaded l{&p, std::move(image).value(), {}};
        for (const ComparisonSite& s : comparisonSites())
            if (s.picture == p.name) l.regions.push_back(s.region);
        pack.push_back(std::move(l));
    }
    return pack;
}

class DefaultPack : public ::testing::Test {
protected:
    // Read once for all tests of the suite.
    static const std::vector<Loaded>& pack() {
        static const std::vector<Loaded> loaded = loadDefaultPack();
        return loaded;
    }
};

TEST_F(DefaultPack, HoldsEveryStoredPictureInItsSize) {
    ASSERT_EQ(pack().size(), 227u);
    for (const Loaded& l : pack()) {
        EXPECT_EQ(l.image.width(), l.info->storedSize->width) << l.info->name;
        EXPECT_EQ(l.image.height(), l.info->storedSize->height) << l.info->name;
    }
}

TEST_F(DefaultPack, IsWhatTheGeneratorMakesEveryTime) {
    const auto first = makeSyntheticPack();
    const auto second = makeSyntheticPack();
    ASSERT_EQ(first.size(), pack().size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].name, pack()[i].info->name);
        EXPECT_EQ(first[i].image, pack()[i].image) << first[i].name;
        EXPECT_EQ(first[i].image, second[i].image) << first[i].name;
    }
}

TEST_F(DefaultPack, NoPictureMatchesAPlainBackground) {
    for (const Loaded& l : pack()) {
        // The whole picture, and the part of it each of its regions sees.
        std::vector<std::pair<int, int>> windows{{l.image.width(), l.image.height()}};
        for (const base::Region& r : l.regions) {
            windows.emplace_back(std::min(l.image.width(), r.width()),
                                 std::min(l.image.height(), r.height()));
        }
        for (int g = 0; g <= 255; ++g) {
            const auto v = static_cast<std::uint8_t>(g);
            const base::Image plain(l.image.width(), l.image.height(), base::Rgb{v, v, v});
            for (const auto& [w, h] : windows) {
                const double s = similarity(l.image, plain, w, h);
                ASSERT_LE(s, kCeiling)
                    << l.info->name << " against gray " << g << " over " << w << "x" << h;
            }
        }
    }
}

TEST_F(DefaultPack, PicturesComparedAtOneRegionAreFarApart) {
    int pairs = 0;
    for (std::size_t i = 0; i < pack().size(); ++i) {
        for (std::size_t j = i + 1; j < pack().size(); ++j) {
            const Loaded& a = pack()[i];
            const Loaded& b = pack()[j];
            for (const base::Region& r : a.regions) {
                if (std::find(b.regions.begin(), b.regions.end(), r) == b.regions.end()) continue;
                const int w = std::min({a.image.width(), b.image.width(), r.width()});
                const int h = std::min({a.image.height(), b.image.height(), r.height()});
                ++pairs;
                EXPECT_LE(similarity(a.image, b.image, w, h), kCeiling)
                    << a.info->name << " vs " << b.info->name;
            }
        }
    }
    // BattleWin2/Yenilgi and their NoScore pair, KapismaBasladi/Bitti, BlueStacks5 pair, the four
    // needles at two regions, the ten rank signs, the ten digits at nine cells …
    EXPECT_GT(pairs, 100);
}

TEST_F(DefaultPack, PicturesOfOneSizeAreFarApart) {
    int pairs = 0;
    for (std::size_t i = 0; i < pack().size(); ++i) {
        for (std::size_t j = i + 1; j < pack().size(); ++j) {
            const base::Image& a = pack()[i].image;
            const base::Image& b = pack()[j].image;
            if (a.width() != b.width() || a.height() != b.height()) continue;
            ++pairs;
            EXPECT_LE(similarity(a, b, a.width(), a.height()), kCeiling)
                << pack()[i].info->name << " vs " << pack()[j].info->name;
        }
    }
    EXPECT_GT(pairs, 1000);
}

}  // namespace
}  // namespace brenvale::vision
