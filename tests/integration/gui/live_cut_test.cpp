// "Cut from the live screen" under Qt's offscreen platform: a screen's regions over a capture
// with their similarity to the stored pictures, and the cuts saved into the pack folder.

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "files/image_io.h"
#include "testbed/temp_folder.h"
#include "tests/integration/gui/qt_suite.h"
#include "ui/dev/live_cut_view.h"

namespace brenvale::ui {
namespace {

namespace fs = std::filesystem;

class LiveCut : public QtSuite {
protected:
    void SetUp() override {
        (void)library_.loadPack(BRENVALE_TEMPLATE_PACK_DIR);
        // The radar release sign where the radar list shows it; the quick-claim sign turned
        // upside down, as a stale picture would differ.
        working_ = base::Image(1280, 760, base::Rgb{20, 80, 120});
        paint("cxImageC_RadarBirak", false);
        paint("cxImageC_QuickClaimYeni", true);
    }

    void paint(const std::string& name, bool flipped) {
        const base::Image& p = library_.picture(name);
        const auto r = vision::cutRegion(name).value();
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                working_.setPixel(r.x + x, r.y + y, p.pixel(x, flipped ? p.height() - 1 - y : y));
    }
    std::unique_ptr<LiveCutDialog> dialog() {
        return std::make_unique<LiveCutDialog>(
            library_,
            [this] {
                return CaptureWindowState{working_, scratch_, {}};
            },
            folder_, nullptr);
    }

    vision::TemplateLibrary library_;
    base::Image working_;
    base::Image scratch_;
    testbed::TempFolder temp_{"live-cut"};
    // Not there yet: the dialog makes it when it saves.
    const fs::path folder_ = temp_ / "templates";
};

TEST_F(LiveCut, AScreensRegionsShowHowAlikeTheyAreToTheStoredPictures) {
    auto d = dialog();
    ASSERT_TRUE(d->selectScreen("radar"));
    ASSERT_EQ(d->checks().size(), 1u);
    EXPECT_EQ(d->checks()[0].name, "cxImageC_RadarBirak");
    EXPECT_DOUBLE_EQ(d->checks()[0].similarity.value_or(0), 1.0);
    ASSERT_TRUE(d->selectScreen("quick-claim"));
    EXPECT_LT(d->checks()[0].similarity.value_or(1), 0.9);  // stale: it shows
    const auto marks = screenMarks(d->checks());
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].region, vision::cutRegion("cxImageC_QuickClaimYeni").value());
}

TEST_F(LiveCut, CutAllAndCutOneSaveIntoThePackFolder) {
    auto d = dialog();
    ASSERT_TRUE(d->selectScreen("quick-claim"));
    d->cutAll();
    const auto saved = files::readPng(folder_ / "cxImageC_QuickClaimYeni.png");
    ASSERT_TRUE(saved.ok()) << d->result().toStdString();
    EXPECT_NE(saved.value(), library_.picture("cxImageC_QuickClaimYeni"));  // what the screen shows

    ASSERT_TRUE(d->selectScreen("radar"));
    d->selectPicture("cxImageC_RadarBirak");
    d->cutSelected();
    const auto one = files::readPng(folder_ / "cxImageC_RadarBirak.png");
    ASSERT_TRUE(one.ok()) << d->result().toStdString();
    EXPECT_EQ(one.value(), library_.picture("cxImageC_RadarBirak"));

    // The catch card wants its score before it cuts.
    ASSERT_TRUE(d->selectScreen("catch-card"));
    d->cutAll();
    EXPECT_EQ(d->result(), QStringLiteral("Type the score the catch card shows."));
}

}  // namespace
}  // namespace brenvale::ui
