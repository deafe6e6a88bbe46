// The screen list, and cutting, checking and publishing a template pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "files/image_io.h"
#include "testbed/temp_folder.h"
#include "tools/pack/pack.h"

namespace brenvale::pack {
namespace {

namespace fs = std::filesystem;
using base::Image;
using base::Region;

const fs::path kSynthetic = BRENVALE_TEMPLATE_PACK_DIR;

Image syntheticPicture(std::string_view name) {
    auto image = files::readPng(kSynthetic / (std::string(name) + ".png"));
    EXPECT_TRUE(image.ok()) << name;
    return image ? image.value() : Image{};
}

void paint(Image& screen, const Image& picture, int x, int y) {
    for (int py = 0; py < picture.height(); ++py)
        for (int px = 0; px < picture.width(); ++px)
            screen.setPixel(x + px, y + py, picture.pixel(px, py));
}

TEST(ScreenList, EveryScreenPictureHasACutRegionOfItsSizeAndEveryPlacedPictureIsOnAScreen) {
    std::set<std::string> names;
    std::set<std::string_view> onScreens;
    for (const vision::GameScreen& s : vision::gameScreens()) {
        EXPECT_TRUE(names.insert(s.name).second) << "two screens named " << s.name;
        for (std::string_view p : s.pictures) {
            onScreens.insert(p);
            const auto region = vision::cutRegion(p);
            ASSERT_TRUE(region.has_value()) << p << " on " << s.name;
            const auto* c = vision::findPicture(p);
            if (c->storedSize) {
                EXPECT_EQ(region->width(), c->storedSize->width) << p;
                EXPECT_EQ(region->height(), c->storedSize->height) << p;
            }
            EXPECT_TRUE(region->x >= 0 && region->y >= 0 && region->x1 <= 1280 && region->y1 <= 760)
                << p;
        }
    }
    for (const vision::CataloguePicture& c : vision::cataloguePictures())
        if (vision::cutRegion(c.name)) {
            EXPECT_TRUE(onScreens.contains(c.name)) << c.name;
        }
}

TEST(PackCut, AScreenComesOutAsItWasPaintedAndAScoreGivesItsDigitsOnce) {
    Image screen(1280, 760, base::Rgb{20, 80, 120});
    const vision::GameScreen* fishing = vision::findScreen("fishing");
    ASSERT_NE(fishing, nullptr);
    for (std::string_view p : fishing->pictures) {
        const auto r = vision::cutRegion(p);
        // The cast button is the service's; any 10 x 10 picture serves here.
        paint(screen,
              p == "cxImage_Cast" ? syntheticPicture("cxImageC_CastEkranKontrolu")
                                  : syntheticPicture(p),
              r->x, r->y);
    }
    const auto cut = cutScreen(screen, *fishing);
    ASSERT_TRUE(cut.ok()) << cut.error().message;
    ASSERT_EQ(cut->size(), fishing->pictures.size());
    for (const CutPicture& c : *cut)
        if (c.name != "cxImage_Cast") {
            EXPECT_EQ(c.image, syntheticPicture(c.name)) << c.name;
        }

    // 40770: five digits from x 225; the second 0 and 7 are not cut again.
    for (const auto& cell : vision::scoreDigitCells(40770))
        paint(screen, syntheticPicture(std::string("cxImage_Numara") + cell.digit), cell.region.x,
              cell.region.y);
    const vision::GameScreen* card = vision::findScreen("catch-card");
    EXPECT_FALSE(cutScreen(screen, *card).ok());
    const auto digits = cutScreen(screen, *card, 40770);
    ASSERT_TRUE(digits.ok()) << digits.error().message;
    std::vector<std::string> names;
    for (const CutPicture& c : *digits) {
        names.push_back(c.name);
        if (c.name.starts_with("cxImage_Numara")) {
            EXPECT_EQ(c.image, syntheticPicture(c.name)) << c.name;
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"cxImageC_CastAlYeni5", "cxImage_Numara4",
                                               "cxImage_Numara0", "cxImage_Numara7"}));
}

TEST(PackCut, ARegionOutsideTheImageIsRefusedWithThePicturesName) {
    const Image small(1000, 600);
    const auto cut = cutScreen(small, *vision::findScreen("fishing"));
    ASSERT_FALSE(cut.ok());
    EXPECT_NE(cut.error().message.find("cxImage_Cast"), std::string::npos) << cut.error().message;
    const auto one = cutPicture(small, "cxImageC_PowerCast6");
    ASSERT_FALSE(one.ok());
    EXPECT_EQ(one.error().message.rfind("cxImageC_PowerCast6: its region (1200,382)-(1216,392)", 0),
              0u)
        << one.error().message;
    EXPECT_FALSE(cutPicture(small, "cxImage_Nothing").ok());
    EXPECT_FALSE(cutPicture(small, "cxImage_Numara3").ok());  // digits come with a score
}

// A pack folder made from the synthetic pack's files.
struct PackFolder : ::testing::Test {
    testbed::TempFolder folder;
    void copyAll() {
        for (const auto& entry : fs::directory_iterator(kSynthetic))
            if (entry.path().extension() == ".png")
                fs::copy_file(entry.path(), folder.path() / entry.path().filename());
    }
    void put(std::string_view name, const Image& image) {
        ASSERT_FALSE(files::writePng(folder.path() / (std::string(name) + ".png"), image));
    }
};

TEST_F(PackFolder, VerifyTellsMissingWrongSizeAndDamagedPicturesAndWhichProcessesLackThem) {
    copyAll();
    fs::remove(folder.path() / "cxImageC_RadarBirak.png");
    put("cxImageC_PowerCast2", Image(15, 10));
    std::ofstream(folder.path() / "cxImageF_KaynakGeldi.png", std::ios::binary) << "not a png";
    put("cxImage_Cast", Image(10, 10));  // a service picture, in the size it was cut

    const PackReport report = verifyPack(folder.path());
    auto stateOf = [&](std::string_view name) {
        for (const PictureCheck& c : report.pictures)
            if (c.name == name) return c.state;
        return PictureState::Present;
    };
    EXPECT_EQ(stateOf("cxImageC_RadarBirak"), PictureState::Missing);
    EXPECT_EQ(stateOf("cxImageC_PowerCast2"), PictureState::WrongSize);
    EXPECT_EQ(stateOf("cxImageF_KaynakGeldi"), PictureState::Unreadable);
    EXPECT_EQ(stateOf("cxImage_Cast"), PictureState::Present);
    EXPECT_EQ(report.count(PictureState::WrongSize), 1);
    EXPECT_EQ(report.count(PictureState::Unreadable), 1);

    const ProcessCoverage* cast = report.coverage("Cast");
    ASSERT_NE(cast, nullptr);
    EXPECT_EQ(cast->present, cast->total - 3);
    EXPECT_EQ(coverageLine(*cast),
              "Cast: " + std::to_string(cast->total - 3) + " of " + std::to_string(cast->total) +
                  "; missing: cxImageC_PowerCast2, cxImageC_RadarBirak, cxImageF_KaynakGeldi");
    // Boss Hunt compares none of the three.
    EXPECT_TRUE(report.coverage("boss hunt")->complete());
}

TEST_F(PackFolder, PublishWritesTheServiceRowsInOrderAndRefusesAPackThatLacksOne) {
    put("cxImage_Cast", syntheticPicture("cxImageC_CastEkranKontrolu"));
    const auto refused = publishSql(folder.path());
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().message.find("cxImage_Ibre"), std::string::npos);

    const auto sql = publishSql(folder.path(), {.partial = true});
    ASSERT_TRUE(sql.ok()) << sql.error().message;
    const auto png = files::encodePng(syntheticPicture("cxImageC_CastEkranKontrolu"));
    std::string hex;
    for (const auto b : png.value()) {
        static constexpr char d[] = "0123456789ABCDEF";
        hex += d[b >> 4];
        hex += d[b & 15];
    }
    EXPECT_NE(sql->find("VALUES (32, 'cxImage_Cast', X'" + hex + "')"), std::string::npos);
    // Every row from 1 to 33 is there, in order, so the download's row numbers hold.
    std::size_t at = 0;
    for (int row = 1; row <= 33; ++row) {
        const auto next = sql->find("VALUES (" + std::to_string(row) + ", '", at);
        ASSERT_NE(next, std::string::npos) << row;
        at = next;
    }
    EXPECT_NE(sql->find("COMMIT;"), std::string::npos);
}

}  // namespace
}  // namespace brenvale::pack
