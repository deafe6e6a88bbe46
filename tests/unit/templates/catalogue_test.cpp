#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "vision/readers/reader_layout.h"
#include "vision/templates/catalogue.h"

namespace brenvale::vision {
namespace {

TEST(Catalogue, CountsPicturesOfBothWindows) {
    int capture = 0;
    int templates = 0;
    int stored = 0;
    for (const CataloguePicture& p : cataloguePictures()) {
        (p.window == TemplateWindow::Capture ? capture : templates) += 1;
        stored += p.storedSize ? 1 : 0;
    }
    EXPECT_EQ(capture, 82);
    EXPECT_EQ(templates, 170);
    EXPECT_EQ(stored, 227);
}

TEST(Catalogue, NamesAreUniqueAndBelongToTheirWindow) {
    std::set<std::string_view> names;
    for (const CataloguePicture& p : cataloguePictures()) {
        EXPECT_TRUE(names.insert(p.name).second) << p.name;
        const bool captureName = p.name.starts_with("cxImage_");
        EXPECT_EQ(captureName, p.window == TemplateWindow::Capture) << p.name;
        if (p.storedSize) {
            EXPECT_GT(p.storedSize->width, 0) << p.name;
            EXPECT_GT(p.storedSize->height, 0) << p.name;
        }
    }
}

TEST(Catalogue, StoredSizesOfSamplePictures) {
    struct Case {
        std::string_view name;
        PictureSize size;
    };
    const Case cases[] = {
        {"cxImage_BittiDuello", {50, 50}},
        {"cxImage_Vazgec3", {128, 7}},
        {"cxImage_Numara9", {21, 32}},
        {"cxImage_power4", {25, 20}},
        {"cxImage_power_battle1", {20, 20}},
        {"cxImage_Numara0_Sil", {26, 36}},
        {"cxImage_CastDuelloYeni", {10, 5}},
        {"cxImageC_BattleWinYenilgi", {10, 5}},
        {"cxImageC_PowerDuel7", {5, 10}},
        {"cxImageC1_KupaRakam9", {12, 16}},
        {"cxImageC1_BalikIbresi2", {20, 1}},
        {"cxImageC_FishingBattleWin3", {23, 30}},
        {"cxImageP_FBEPower6", {16, 10}},
        {"cxImageT_TuzakSiyahCizgi", {1, 15}},
        {"cxImageC_BH_CastTusuBasmaKontrolu", {10, 2}},
    };
    for (const Case& c : cases) {
        const CataloguePicture* p = findPicture(c.name);
        ASSERT_NE(p, nullptr) << c.name;
        ASSERT_TRUE(p->storedSize.has_value()) << c.name;
        EXPECT_EQ(*p->storedSize, c.size) << c.name;
    }
    EXPECT_EQ(findPicture("cxImage_Nope"), nullptr);
}

TEST(Catalogue, ServiceRowsFillTheirPictures) {
    struct Case {
        int row;
        std::string_view picture;  // empty: the row is skipped
    };
    const Case cases[] = {
        {1, ""},
        {2, ""},
        {3, "cxImage_Ibre"},
        {4, "cxImage_Ibre2"},
        {5, "cxImage_Ibre3"},
        {6, "cxImage_Ibre4"},
        {7, ""},
        {8, ""},
        {9, "cxImage_IpKoptu"},
        {10, "cxImage_11Yildiz"},
        {11, ""},
        {12, ""},
        {13, "cxImage_AlDuello"},
        {14, ""},
        {15, "cxImage_BalikSec"},
        {16, "cxImage_Bilgi"},
        {17, ""},
        {18, "cxImage_Vazgec"},
        {19, "cxImage_Isabet2"},
        {20, "cxImage_12Yildiz"},
        {21, "cxImage_Vazgec2"},
        {22, "cxImage_BlueStacks"},
        {23, "cxImage_DuelloSerisi"},
        {24, ""},
        {25, "cxImage_Al"},
        {26, "cxImage_BlueStacksCozunurluk"},
        {27, "cxImage_BlueStacksCozunurluk2"},
        {28, "cxImage_CastDuelloYeni"},
        {29, "cxImage_BlueStacksCozunurluk3"},
        {30, "cxImage_CastAl"},
        {31, ""},
        {32, "cxImage_Cast"},
        {33, "cxImage_Duello"},
        {34, ""},
    };
    for (const Case& c : cases) {
        const CataloguePicture* p = pictureForServiceRow(c.row);
        if (c.picture.empty()) {
            EXPECT_EQ(p, nullptr) << "row " << c.row;
        } else {
            ASSERT_NE(p, nullptr) << "row " << c.row;
            EXPECT_EQ(p->name, c.picture) << "row " << c.row;
        }
    }
}

TEST(Catalogue, EveryPictureWithoutSizeIsServiceFilledOrOneOfTheThreeEmptyOnes) {
    std::set<std::string_view> empty;
    int serviceOnly = 0;
    for (const CataloguePicture& p : cataloguePictures()) {
        if (p.storedSize) {
            // Only one stored picture is also replaced by the service.
            if (p.serviceRow) {
                EXPECT_EQ(p.name, "cxImage_CastDuelloYeni");
            }
            continue;
        }
        EXPECT_EQ(p.window, TemplateWindow::Capture) << p.name;
        if (p.serviceRow) {
            ++serviceOnly;
        } else {
            empty.insert(p.name);
        }
    }
    EXPECT_EQ(serviceOnly, 22);
    EXPECT_EQ(empty, (std::set<std::string_view>{"cxImage_CastDuello", "cxImage_BittiDuello2",
                                                 "cxImage_BattleWin2NoScore"}));
}

TEST(Catalogue, ComparisonSitesNameComparablePicturesAndSaneTests) {
    std::set<std::string_view> compared;
    for (const ComparisonSite& s : comparisonSites()) {
        const CataloguePicture* p = findPicture(s.picture);
        ASSERT_NE(p, nullptr) << s.picture;
        EXPECT_TRUE(p->storedSize || p->serviceRow) << s.picture << " is never filled";
        EXPECT_FALSE(s.region.empty()) << s.picture;
        if (s.threshold) {
            EXPECT_GT(*s.threshold, 0.5) << s.picture;
            EXPECT_LT(*s.threshold, 1.0) << s.picture;
        }
        EXPECT_FALSE(s.usedBy.empty()) << s.picture;
        compared.insert(s.picture);
    }
    const auto countIn = [&](TemplateWindow w) {
        return std::count_if(compared.begin(), compared.end(),
                             [&](std::string_view n) { return findPicture(n)->window == w; });
    };
    // The capture window's 29th compared picture is compared only by accident and is left out.
    EXPECT_EQ(countIn(TemplateWindow::Capture), 28);
    EXPECT_EQ(countIn(TemplateWindow::Templates), 128);
}

// The score reader compares every digit picture at every cell of every placement, shifted as it
// tries each cell; the catalogue has exactly those digit sites, all on the latest capture.
TEST(Catalogue, EveryScorePlacementsDigitsHaveTheirSites) {
    std::set<std::pair<std::string_view, int>> digitSites;  // picture, left edge
    for (const ComparisonSite& s : comparisonSites()) {
        if (std::find(kDigitPictures.begin(), kDigitPictures.end(), s.picture) ==
            kDigitPictures.end())
            continue;
        EXPECT_EQ(s.region.y, kScoreCellTop) << s.picture;
        EXPECT_EQ(s.region.width(), kScoreCellWidth) << s.picture;
        EXPECT_EQ(s.region.height(), kScoreCellHeight) << s.picture;
        EXPECT_EQ(s.kind, ComparisonKind::ResimKiyaslaRakam) << s.picture;
        EXPECT_EQ(s.threshold, kDigitMatchThreshold) << s.picture;
        EXPECT_FALSE(s.freshCapture) << s.picture;
        EXPECT_TRUE(digitSites.emplace(s.picture, s.region.x).second)
            << s.picture << " twice at " << s.region.x;
    }
    std::set<std::pair<std::string_view, int>> read;
    for (const ScorePlacement& p : kScorePlacements)
        for (int k = 0; k < p.cells; ++k)
            for (const int shift : kScoreCellShifts)
                for (std::string_view digit : kDigitPictures) {
                    const int x = p.firstCellX + kScoreCellPitch * k + shift;
                    EXPECT_TRUE(digitSites.contains({digit, x})) << digit << " at " << x;
                    read.emplace(digit, x);
                }
    EXPECT_EQ(digitSites, read) << "a digit site no placement reads";
}

TEST(Catalogue, LowestThresholdIsTheSwipeMarkerTest) {
    double lowest = 1.0;
    for (const ComparisonSite& s : comparisonSites()) {
        if (s.threshold) lowest = std::min(lowest, *s.threshold);
    }
    EXPECT_DOUBLE_EQ(lowest, 0.6);
}

TEST(Catalogue, CaptureWindowSlotsAreTheNumberedOnes) {
    const auto slots = captureWindowSlots();
    EXPECT_EQ(slots.size(), 67u);
    const std::set<std::string_view> unique(slots.begin(), slots.end());
    EXPECT_EQ(unique.size(), slots.size());
    for (std::string_view s : {"ImageEnView2", "ImageEnView10", "ImageEnView28", "ImageEnView58",
                               "ImageEnView102", "ImageEnView209", "ImageEnView305",
                               "ImageEnView502", "ImageEnView609", "ImageEnView709"}) {
        EXPECT_TRUE(unique.contains(s)) << s;
    }
    for (std::string_view s : {"ImageEnView1", "ImageEnView3", "ImageEnView29", "ImageEnView700"}) {
        EXPECT_FALSE(unique.contains(s)) << s;
    }
}

TEST(Catalogue, EveryBindingNamesAnExistingSlotAndPicture) {
    const auto slots = captureWindowSlots();
    for (const SlotBinding& b : captureWindowBindings()) {
        EXPECT_NE(std::find(slots.begin(), slots.end(), b.slot), slots.end()) << b.slot;
        EXPECT_NE(findPicture(b.picture), nullptr) << b.picture;
    }
}

TEST(Catalogue, NamingRule) {
    struct Case {
        std::string_view slot;
        std::optional<std::string> picture;
    };
    const Case cases[] = {
        {"ImageEnV_CastAlYeni5", "cxImageC_CastAlYeni5"},
        {"ImageEnC_QuickClaimAll", "cxImageC_QuickClaimAll"},
        {"ImageEnP_CastEPower3", "cxImageP_CastEPower3"},
        {"ImageEnF_KaynakGeldi", "cxImageF_KaynakGeldi"},
        {"ImageEnT_TuzakSiyahCizgi", "cxImageT_TuzakSiyahCizgi"},
        {"ImageEnV_FbWin2", "cxImageC_FishingBattleWin2"},
        {"ImageEnV_CastIbre3", "cxImageC1_CastIbre3"},
        {"ImageEnV_Kapisma10", "cxImageC1_Kapisma10"},
        {"ImageEnV_", std::nullopt},
        {"ImageEnView10", std::nullopt},
        {"cxImageC_CastAl", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(pictureForNamedSlot(c.slot), c.picture) << c.slot;
}

TEST(Catalogue, EveryNamedSlotOfTheTemplateWindowReachesOnePictureOfIt) {
    std::set<std::string> reached;
    for (std::string_view slot : templateWindowSlots()) {
        if (slot.starts_with("TFmResimler.")) continue;  // the OCR work slots take no picture
        const auto name = pictureForNamedSlot(slot);
        ASSERT_TRUE(name.has_value()) << slot;
        const CataloguePicture* p = findPicture(*name);
        ASSERT_NE(p, nullptr) << slot << " -> " << *name;
        EXPECT_EQ(p->window, TemplateWindow::Templates) << slot;
        EXPECT_TRUE(reached.insert(*name).second) << *name << " has two slots";
    }
    EXPECT_EQ(reached.size(), 170u);
    const auto slots = templateWindowSlots();
    for (std::string_view work : {"TFmResimler.ImageEnView1", "TFmResimler.ImageEnView2"}) {
        EXPECT_NE(std::find(slots.begin(), slots.end(), work), slots.end()) << work;
    }
}

TEST(Catalogue, ExceptionsAreRealExceptions) {
    const auto slots = templateWindowSlots();
    for (const SlotException& e : namingRuleExceptions()) {
        EXPECT_NE(std::find(slots.begin(), slots.end(), e.slot), slots.end()) << e.slot;
        EXPECT_NE(findPicture(e.picture), nullptr) << e.picture;
        // Without the exception the rule would give a picture that does not exist.
        const std::string ruled = "cxImageC_" + std::string(e.slot.substr(9));
        EXPECT_EQ(findPicture(ruled), nullptr) << e.slot;
    }
}

}  // namespace
}  // namespace brenvale::vision
