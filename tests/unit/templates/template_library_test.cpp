#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/image_io.h"
#include "testbed/temp_folder.h"
#include "vision/template_library.h"
#include "vision/templates/catalogue.h"

namespace brenvale::vision {
namespace {

using testbed::TempFolder;

const std::filesystem::path kDefaultPack = BRENVALE_TEMPLATE_PACK_DIR;

base::Image filled(int width, int height, base::Rgb colour) {
    return base::Image(width, height, colour);
}

TEST(TemplateLibrary, StartsWithCatalogueSizesAndUnboundSlots) {
    const TemplateLibrary library;
    EXPECT_EQ(library.picture("cxImage_BittiDuello").width(), 50);
    EXPECT_EQ(library.picture("cxImageT_TuzakSiyahCizgi").height(), 15);
    EXPECT_TRUE(library.picture("cxImage_Cast").empty());        // the service fills it
    EXPECT_TRUE(library.picture("cxImage_CastDuello").empty());  // stays empty
    for (std::string_view s : captureWindowSlots()) EXPECT_EQ(library.slot(s), nullptr) << s;
    for (std::string_view s : templateWindowSlots()) EXPECT_EQ(library.slot(s), nullptr) << s;
    EXPECT_EQ(library.slot("ImageEnView999"), nullptr);
    EXPECT_FALSE(library.hasSlot("ImageEnView999"));
    EXPECT_THROW((void)library.picture("cxImage_Nope"), UnknownTemplateName);
}

TEST(TemplateLibrary, BindCopiesThePictureAndTheSlotTakesItsSize) {
    TemplateLibrary library;
    library.setPicture("cxImageC_CastAlYeni5", filled(20, 15, {9, 8, 7}));
    library.bind("cxImageC_CastAlYeni5", "ImageEnV_CastAlYeni5");
    const base::Image* bound = library.slot("ImageEnV_CastAlYeni5");
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(*bound, filled(20, 15, {9, 8, 7}));

    // A copy: changing the picture later leaves the slot as it was until it is bound again.
    library.setPicture("cxImageC_CastAlYeni5", filled(20, 15, {1, 1, 1}));
    EXPECT_EQ(library.slot("ImageEnV_CastAlYeni5")->pixel(0, 0), (base::Rgb{9, 8, 7}));
    library.bind("cxImageC_CastAlYeni5", "ImageEnV_CastAlYeni5");
    EXPECT_EQ(library.slot("ImageEnV_CastAlYeni5")->pixel(0, 0), (base::Rgb{1, 1, 1}));

    // Rebinding a slot to a picture of another size changes the slot's size.
    library.bind("cxImage_CastDuelloYeni", "ImageEnView10");
    EXPECT_EQ(library.slot("ImageEnView10")->width(), 10);
    library.bind("cxImage_BittiDuello", "ImageEnView10");
    EXPECT_EQ(library.slot("ImageEnView10")->width(), 50);
}

TEST(TemplateLibrary, BindingAnEmptyPictureGivesABoundEmptySlot) {
    TemplateLibrary library;
    library.bind("cxImage_Cast", "ImageEnView10");
    const base::Image* bound = library.slot("ImageEnView10");
    ASSERT_NE(bound, nullptr);
    EXPECT_TRUE(bound->empty());
}

TEST(TemplateLibrary, PicturesOfOneWindowBindIntoSlotsOfTheOther) {
    TemplateLibrary library;
    library.bind("cxImageC_IpKoptu", "ImageEnView20");
    ASSERT_NE(library.slot("ImageEnView20"), nullptr);
    EXPECT_EQ(library.slot("ImageEnView20")->width(), 13);
}

TEST(TemplateLibrary, UnknownNamesAreRefused) {
    TemplateLibrary library;
    EXPECT_THROW(library.bind("cxImage_Nope", "ImageEnView10"), UnknownTemplateName);
    EXPECT_THROW(library.bind("cxImage_Cast", "ImageEnView29"), UnknownTemplateName);
    EXPECT_THROW(library.setPicture("cxImage_Nope", base::Image(1, 1)), UnknownTemplateName);
    EXPECT_THROW(library.setSlot("ImageEnV_Nope", base::Image(1, 1)), UnknownTemplateName);
}

TEST(TemplateLibrary, TheTwoWindowsHaveSeparateImageEnView2) {
    TemplateLibrary library;
    library.setSlot("TFmResimler.ImageEnView2", filled(3, 3, {5, 5, 5}));
    EXPECT_EQ(library.slot("ImageEnView2"), nullptr);
    ASSERT_NE(library.slot("TFmResimler.ImageEnView2"), nullptr);
    EXPECT_EQ(library.slot("TFmResimler.ImageEnView2")->width(), 3);
}

TEST(TemplateLibrary, ServicePicturesTakeAnySize) {
    TemplateLibrary library;
    library.setPicture("cxImage_Cast", filled(10, 10, {1, 2, 3}));
    EXPECT_EQ(library.picture("cxImage_Cast").width(), 10);
    // The service's row 28 replaces a stored picture, in whatever size it has.
    library.setPicture("cxImage_CastDuelloYeni", filled(12, 7, {1, 2, 3}));
    EXPECT_EQ(library.picture("cxImage_CastDuelloYeni").width(), 12);
}

TEST(TemplateLibrary, LoadsTheWholeDefaultPack) {
    TemplateLibrary library;
    const PackLoadReport report = library.loadPack(kDefaultPack);
    for (const PackProblem& p : report.problems) ADD_FAILURE() << p.message;
    EXPECT_EQ(report.loaded, 227);
    for (const CataloguePicture& p : cataloguePictures()) {
        const base::Image& image = library.picture(p.name);
        if (p.storedSize) {
            EXPECT_EQ(image.width(), p.storedSize->width) << p.name;
            EXPECT_EQ(image.height(), p.storedSize->height) << p.name;
        } else {
            EXPECT_TRUE(image.empty()) << p.name;
        }
    }
}

void copyPack(const std::filesystem::path& to) {
    for (const auto& entry : std::filesystem::directory_iterator(kDefaultPack)) {
        if (entry.path().extension() == ".png") {
            std::filesystem::copy_file(entry.path(), to / entry.path().filename());
        }
    }
}

TEST(TemplateLibrary, PackProblemsAreListedAndLoseNothing) {
    TempFolder folder;
    copyPack(folder.path());
    std::filesystem::remove(folder.path() / "cxImageC_KupaDusurOk.png");
    ASSERT_FALSE(files::writePng(folder.path() / "cxImage_BossFight.png", base::Image(16, 12)));
    {
        std::ofstream garbage(folder.path() / "cxImageC_YesilPaket.png", std::ios::binary);
        garbage << "\x89PNG\r\n\x1a\nnot really";
    }
    {
        std::ofstream garbage(folder.path() / "cxImageC_QuickClaimAll.png", std::ios::binary);
        garbage << "GIF89a";
    }
    // A captured pack may carry service pictures; they load in any size.
    ASSERT_FALSE(files::writePng(folder.path() / "cxImage_Cast.png", filled(7, 3, {4, 5, 6})));

    TemplateLibrary library;
    library.setPicture("cxImageC_YesilPaket", filled(10, 10, {77, 77, 77}));
    const PackLoadReport report = library.loadPack(folder.path());

    EXPECT_EQ(report.loaded, 227 - 4 + 1);
    ASSERT_EQ(report.problems.size(), 4u);
    const auto find = [&](std::string_view name) -> const PackProblem& {
        for (const PackProblem& p : report.problems)
            if (p.picture == name) return p;
        throw std::runtime_error("no problem reported for " + std::string(name));
    };
    EXPECT_EQ(find("cxImageC_KupaDusurOk").kind, PackProblem::Kind::Missing);
    EXPECT_NE(find("cxImageC_KupaDusurOk").message.find("missing"), std::string::npos);

    const PackProblem& size = find("cxImage_BossFight");
    EXPECT_EQ(size.kind, PackProblem::Kind::WrongSize);
    EXPECT_NE(size.message.find("16x12"), std::string::npos) << size.message;
    EXPECT_NE(size.message.find("15x12"), std::string::npos) << size.message;

    const PackProblem& damaged = find("cxImageC_YesilPaket");
    EXPECT_EQ(damaged.kind, PackProblem::Kind::Unreadable);
    EXPECT_NE(damaged.message.find("damaged PNG data"), std::string::npos) << damaged.message;
    EXPECT_EQ(find("cxImageC_QuickClaimAll").kind, PackProblem::Kind::Unreadable);
    EXPECT_NE(find("cxImageC_QuickClaimAll").message.find("not a PNG file"), std::string::npos);

    // Refused pictures keep what they had.
    EXPECT_EQ(library.picture("cxImageC_YesilPaket"), filled(10, 10, {77, 77, 77}));
    EXPECT_EQ(library.picture("cxImage_BossFight"), base::Image(15, 12));
    EXPECT_EQ(library.picture("cxImage_Cast"), filled(7, 3, {4, 5, 6}));
}

TEST(TemplateLibrary, AnEmptyFolderMissesEveryStoredPicture) {
    TempFolder folder;
    TemplateLibrary library;
    const PackLoadReport report = library.loadPack(folder.path());
    EXPECT_EQ(report.loaded, 0);
    EXPECT_EQ(report.problems.size(), 227u);
    EXPECT_FALSE(report.complete());
}

}  // namespace
}  // namespace brenvale::vision
