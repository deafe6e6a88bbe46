// The developer windows of the capture window and the template window, under Qt's offscreen
// platform (or a real display when QT_QPA_PLATFORM says so): they take the place of the generic
// form dialogs, show the default pack's pictures, and their calibration tools measure what they
// show.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/backends.h"
#include "app/windows.h"
#include "files/image_io.h"
#include "testbed/temp_folder.h"
#include "ui/dev/calibration.h"
#include "ui/dev/image_canvas.h"
#include "ui/dev/live_cut_view.h"
#include "ui/program.h"

namespace brenvale::ui {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// --- The text helpers ---

TEST(Calibration, RegionsParseOnlyAsFourNumbersOfANonEmptyRegion) {
    const struct {
        const char* text;
        std::optional<base::Region> want;
    } cases[] = {
        {"360, 465, 380, 480", base::Region{360, 465, 380, 480}},
        {"360 465 380 480", base::Region{360, 465, 380, 480}},
        {" -2,0,10,5 ", base::Region{-2, 0, 10, 5}},
        {"360, 465, 380", std::nullopt},          // three numbers
        {"360, 465, 380, 480, 1", std::nullopt},  // five
        {"360, 465, 360, 480", std::nullopt},     // no width
        {"380, 465, 360, 480", std::nullopt},     // x1 left of x
        {"360; 465; 380; 480", std::nullopt},     // other separators
        {"36O, 465, 380, 480", std::nullopt},     // a letter
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseRegion(c.text), c.want) << c.text;
}

TEST(Calibration, HsvBoxesNeedSixNumbersInOrder) {
    EXPECT_EQ(parseHsvBox("0, 10, 90, 100, 90, 100"), (vision::HsvBox{0, 10, 90, 100, 90, 100}));
    EXPECT_EQ(parseHsvBox("5 5 0 99 0 99"), (vision::HsvBox{5, 5, 0, 99, 0, 99}));
    EXPECT_EQ(parseHsvBox("0, 10, 90, 100, 90"), std::nullopt);
    EXPECT_EQ(parseHsvBox("10, 0, 90, 100, 90, 100"), std::nullopt);
    EXPECT_EQ(parseHsvBox("0, 10, 90, 100, 100, 90"), std::nullopt);
}

TEST(Calibration, PixelReadoutGivesRgbHsvAndGray) {
    base::Image img(3, 2);
    img.setPixel(2, 1, {255, 0, 0});
    EXPECT_EQ(describePixel(img, 2, 1), "x 2, y 1   RGB 255, 0, 0   HSV 0, 99, 99   gray 53");
    EXPECT_EQ(describePixel(img, 3, 1), "");
    EXPECT_EQ(describePixel(img, -1, 0), "");
}

TEST(Calibration, PictureStatesAndSlots) {
    EXPECT_EQ(pictureState(base::Image{}), PictureState::Empty);
    EXPECT_EQ(pictureState(base::Image(4, 4)), PictureState::Blank);
    base::Image one(4, 4);
    one.setPixel(3, 3, {0, 0, 1});
    EXPECT_EQ(pictureState(one), PictureState::Loaded);

    const auto cast = slotsOfPicture("cxImage_Cast");
    EXPECT_NE(std::find(cast.begin(), cast.end(), "ImageEnView10"), cast.end());
    const auto castAl = slotsOfPicture("cxImageC_CastAlYeni5");
    EXPECT_NE(std::find(castAl.begin(), castAl.end(), "ImageEnV_CastAlYeni5"), castAl.end());
}

// --- The windows ---

class DevWindowsFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "dev_windows_tests";
        static char* argv[] = {name, nullptr};
        qapp_ = std::make_unique<QApplication>(argc, argv);
    }
    static void TearDownTestSuite() { qapp_.reset(); }

    void SetUp() override {
        platform_ = app::makeNullPlatform();
        runtime_ = std::make_unique<QtRuntime>();
        ProgramOptions options;
        options.dataFolder = data_.path();
        options.templatePack = BRENVALE_TEMPLATE_PACK_DIR;
        options.tray = false;
        program_ = std::make_unique<Program>(*runtime_, platform_, options);
        ASSERT_TRUE(program_->start());
        const auto report = program_->templates().loadPack(BRENVALE_TEMPLATE_PACK_DIR);
        ASSERT_TRUE(report.complete()) << report.problems.front().message;
        settle();
    }
    void TearDown() override {
        program_.reset();
        runtime_.reset();
    }

    void settle() { runtime_->pumpFor(30ms); }
    // "Resim Sayfası", as its hidden button runs it.
    void openCapturePage() {
        program_->application().button(app::main_controls::CapturePage).click();
        settle();
    }
    CaptureWindowView& captureView() { return *program_->developerWindows().captureView(); }
    TemplateWindowView& templateView() { return *program_->developerWindows().templateView(); }
    template <typename W>
    static W& child(QWidget& parent, const char* name) {
        auto* w = parent.findChild<W*>(QString::fromLatin1(name));
        if (w == nullptr) throw std::runtime_error(std::string("no widget ") + name);
        return *w;
    }
    // A mouse event straight to the widget: the offscreen platform has no pointer to move.
    static void send(QWidget& w, QEvent::Type type, QPointF at, Qt::MouseButton button) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent e(type, at, w.mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
    // Saves a picture of the window when BRENVALE_GUI_SHOTS names a folder (for looking at).
    static void shot(QWidget& w, const QString& name) {
        const QString dir = qEnvironmentVariable("BRENVALE_GUI_SHOTS");
        if (!dir.isEmpty()) w.grab().save(dir + "/" + name + ".png");
    }

    static std::unique_ptr<QApplication> qapp_;
    testbed::TempFolder data_{"dev"};
    platform::Platform platform_;
    std::unique_ptr<QtRuntime> runtime_;
    std::unique_ptr<Program> program_;
};

std::unique_ptr<QApplication> DevWindowsFixture::qapp_;

TEST_F(DevWindowsFixture, CapturePageShowsBothViewsInPlaceOfTheFormDialogs) {
    openCapturePage();
    auto& forms = program_->formWindows();
    EXPECT_EQ(forms.windowOf(program_->application().form("TFmResim")), &captureView());
    EXPECT_EQ(forms.windowOf(program_->application().form("TFmResimler")), &templateView());
    EXPECT_TRUE(captureView().isVisible());
    EXPECT_TRUE(templateView().isVisible());
    EXPECT_EQ(captureView().objectName(), "TFmResim");

    // Closing a view hides its form, as the program's other windows do.
    captureView().close();
    settle();
    EXPECT_FALSE(program_->application().form("TFmResim").visible());
    EXPECT_FALSE(captureView().isVisible());
}

TEST_F(DevWindowsFixture, TemplateViewListsBothWindowsAndShowsAPackPicture) {
    openCapturePage();
    auto& view = templateView();
    auto& list = child<QTreeWidget>(view, "pictureList");
    ASSERT_EQ(list.topLevelItemCount(), 2);
    EXPECT_EQ(list.topLevelItem(0)->childCount(), 82);
    EXPECT_EQ(list.topLevelItem(1)->childCount(), 170);

    ASSERT_TRUE(view.select("cxImageC_CastAlYeni5"));
    const auto& picture = program_->templates().picture("cxImageC_CastAlYeni5");
    EXPECT_EQ(pictureState(picture), PictureState::Loaded);
    EXPECT_EQ(child<ImageCanvas>(view, "preview").image(), toQImage(picture));
    const auto* item = list.currentItem();
    EXPECT_EQ(item->text(1), QString::fromUtf8("20 × 15"));
    EXPECT_EQ(item->text(3), "loaded");
    EXPECT_TRUE(item->text(4).contains("ImageEnV_CastAlYeni5"));
    // A service picture the service never sent is listed as empty.
    ASSERT_TRUE(view.select("cxImage_Cast"));
    EXPECT_EQ(list.currentItem()->text(3), "empty");
    EXPECT_FALSE(view.select("cxImage_NoSuchPicture"));

    // Binding a slot shows up once the list is read again.
    ASSERT_TRUE(view.select("cxImageC_CastAlYeni5"));
    EXPECT_FALSE(list.currentItem()->text(4).contains("(bound)"));
    program_->templates().bind("cxImageC_CastAlYeni5", "ImageEnV_CastAlYeni5");
    view.refresh();
    EXPECT_TRUE(list.currentItem()->text(4).contains("ImageEnV_CastAlYeni5 (bound)"));

    child<QLineEdit>(view, "filterEdit").setText("PowerCast");
    int shown = 0;
    for (int i = 0; i < list.topLevelItem(1)->childCount(); ++i)
        shown += list.topLevelItem(1)->child(i)->isHidden() ? 0 : 1;
    EXPECT_EQ(shown, 6);
    child<QLineEdit>(view, "filterEdit").clear();
    ASSERT_TRUE(view.select("cxImageC_PowerCast3"));
    shot(view, "template_window");
}

TEST_F(DevWindowsFixture, CaptureViewMeasuresTheWorkingImageItShows) {
    // A working image with a pack picture at the place the process compares it, a red patch,
    // and a cut-out from the last comparison.
    const auto& tmpl = program_->templates().picture("cxImageC_CastAlYeni5");
    base::Image working(640, 380, {30, 60, 90});
    for (int y = 0; y < tmpl.height(); ++y)
        for (int x = 0; x < tmpl.width(); ++x) working.setPixel(300 + x, 200 + y, tmpl.pixel(x, y));
    for (int y = 20; y < 30; ++y)
        for (int x = 40; x < 52; ++x) working.setPixel(x, y, {250, 10, 10});
    const base::Image scratch = tmpl;
    program_->developerWindows().connectCaptureWindow([&] {
        return CaptureWindowState{working, scratch, vision::CropOffsets{-2, -6}};
    });

    openCapturePage();
    auto& view = captureView();
    EXPECT_EQ(view.shownWorkingImage(), working);
    EXPECT_TRUE(child<QLabel>(view, "imageInfo").text().contains("CropX -2, CropY -6"));
    EXPECT_EQ(child<ImageCanvas>(view, "cutOut").image(), toQImage(scratch));

    // The pointer over the red patch reads that pixel in working-image coordinates.
    auto& canvas = child<ImageCanvas>(view, "workingImage");
    const QRectF t = canvas.target();
    const double scale = t.width() / working.width();
    auto at = [&](int x, int y) {
        return QPointF(t.left() + (x + 0.5) * scale, t.top() + (y + 0.5) * scale);
    };
    send(canvas, QEvent::MouseMove, at(45, 25), Qt::NoButton);
    EXPECT_EQ(child<QLabel>(view, "pixelReadout").text().toStdString(),
              describePixel(working, 45, 25));

    // Dragging from one pixel to another marks both, inclusive, as the region (x1, y1 exclusive).
    auto& region = child<QLineEdit>(view, "regionEdit");
    send(canvas, QEvent::MouseButtonPress, at(52, 30), Qt::LeftButton);
    send(canvas, QEvent::MouseMove, at(40, 20), Qt::LeftButton);
    send(canvas, QEvent::MouseButtonRelease, at(40, 20), Qt::LeftButton);
    EXPECT_EQ(region.text(), "40, 20, 53, 31");

    region.setText("30, 15, 60, 35");
    child<QLineEdit>(view, "hsvEdit").setText("0, 10, 90, 100, 90, 100");
    child<QPushButton>(view, "countButton").click();
    EXPECT_EQ(child<QLabel>(view, "countResult").text(), "120 of 600 pixels");

    region.setText("300, 200, 320, 215");
    child<QComboBox>(view, "slotBox").setCurrentText("cxImageC_CastAlYeni5");
    child<QPushButton>(view, "compareButton").click();
    EXPECT_TRUE(child<QLabel>(view, "compareResult").text().startsWith("Similarity 1.000000"))
        << child<QLabel>(view, "compareResult").text().toStdString();
    // An unbound slot says so rather than comparing with nothing.
    child<QComboBox>(view, "slotBox").setCurrentText("ImageEnV_CastAlYeni5");
    child<QPushButton>(view, "compareButton").click();
    EXPECT_TRUE(child<QLabel>(view, "compareResult").text().contains("not bound"));
    // A region typed wrong is refused with the expected form.
    region.setText("300, 200, 320");
    child<QPushButton>(view, "countButton").click();
    EXPECT_TRUE(child<QLabel>(view, "countResult").text().contains("x, y, x1, y1"));
    region.setText("300, 200, 320, 215");
    shot(view, "capture_window");

    child<QComboBox>(view, "saveName").setCurrentText("anaekran.png");
    child<QPushButton>(view, "saveButton").click();
    const auto saved = files::readPng(data_ / "anaekran.png");
    ASSERT_TRUE(saved) << saved.error();
    EXPECT_EQ(saved.value(), working);
}

TEST_F(DevWindowsFixture, LiveScreenCutsIntoTheDataFoldersPackAndTheCaptureViewShowsTheRegions) {
    // The radar release sign where the radar list shows it.
    const auto& sign = program_->templates().picture("cxImageC_RadarBirak");
    const auto place = vision::cutRegion("cxImageC_RadarBirak").value();
    base::Image working(1280, 760, {30, 60, 90});
    for (int y = 0; y < sign.height(); ++y)
        for (int x = 0; x < sign.width(); ++x)
            working.setPixel(place.x + x, place.y + y, sign.pixel(x, y));
    const base::Image scratch;
    program_->developerWindows().connectCaptureWindow([&] {
        return CaptureWindowState{working, scratch, vision::CropOffsets{}};
    });

    openCapturePage();
    LiveCutDialog* cut = templateView().openLiveCut();
    ASSERT_NE(cut, nullptr);
    ASSERT_TRUE(cut->selectScreen("radar"));
    ASSERT_EQ(cut->checks().size(), 1u);
    EXPECT_DOUBLE_EQ(cut->checks()[0].similarity.value_or(0), 1.0);
    cut->cutAll();
    const auto saved = files::readPng(data_ / "templates" / "cxImageC_RadarBirak.png");
    ASSERT_TRUE(saved.ok()) << cut->result().toStdString();
    EXPECT_EQ(saved.value(), sign);

    ASSERT_TRUE(captureView().showScreenOverlay("radar"));
    const auto& marks = child<ImageCanvas>(captureView(), "workingImage").marks();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].region, place);
    EXPECT_EQ(marks[0].label, QStringLiteral("1.0000"));
    EXPECT_FALSE(captureView().showScreenOverlay("no-such-screen"));
}

TEST_F(DevWindowsFixture, CaptureViewBeforeAnyCaptureHasNothingToSave) {
    // The program connects the view to its engine's capture window, which holds nothing until a
    // process captures.
    openCapturePage();
    auto& view = captureView();
    EXPECT_TRUE(child<QLabel>(view, "imageInfo").text().contains("Working image"))
        << child<QLabel>(view, "imageInfo").text().toStdString();
    child<QPushButton>(view, "saveButton").click();
    EXPECT_EQ(child<QLabel>(view, "saveResult").text(), "There is no working image to save.");
    EXPECT_FALSE(fs::exists(data_ / "anaekran.png"));
}

}  // namespace
}  // namespace brenvale::ui
