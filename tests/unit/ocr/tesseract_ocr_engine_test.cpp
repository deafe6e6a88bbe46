#include "vision/ocr/tesseract_ocr_engine.h"

#include <gtest/gtest.h>

#include "testbed/temp_folder.h"
#include "tests/support/case_name.h"

#include <filesystem>
#include <fstream>

#include "vision/ocr/ocr_reading.h"
#include "vision/ocr/text_render.h"

namespace brenvale::vision {
namespace {

namespace fs = std::filesystem;

// One engine for the whole program, as at run time; created on first use.
std::shared_ptr<OcrEngine> sharedEngine() {
    static const std::shared_ptr<OcrEngine> engine = [] {
        auto created = TesseractOcrEngine::create({});
        return created ? *created : nullptr;
    }();
    return engine;
}

#define REQUIRE_LANGUAGE_DATA() \
    if (!findTesseractLanguageData({}, "eng")) GTEST_SKIP() << "no Tesseract eng data"

struct RenderCase {
    const char* text;
    FontFace face;
    int pixelSize;
    base::Rgb ink;
    base::Rgb background;
    int saturationChange;
};

class TesseractReadsRenderedNumbers : public testing::TestWithParam<RenderCase> {};

TEST_P(TesseractReadsRenderedNumbers, ThroughTheReadingPattern) {
    REQUIRE_LANGUAGE_DATA();
    const RenderCase& c = GetParam();
    auto renderer = TextRenderer::open(c.face);
    ASSERT_TRUE(renderer) << renderer.error().message;
    const base::Image number =
        renderNumber(renderer.value(),
                     NumberPicture{c.text, c.pixelSize, c.ink, c.background, 3, 0.3, 0.6, 4, 7});
    base::Image screen(number.width() + 40, number.height() + 20, c.background);
    for (int y = 0; y < number.height(); ++y) {
        for (int x = 0; x < number.width(); ++x)
            screen.setPixel(20 + x, 10 + y, number.pixel(x, y));
    }
    const auto engine = sharedEngine();
    ASSERT_NE(engine, nullptr);
    const DigitReading reading = readNumberByOcr(
        engine.get(), screen, base::Region{20, 10, 20 + number.width(), 10 + number.height()},
        c.saturationChange);
    EXPECT_EQ(reading.digits, c.text);
}

constexpr base::Rgb kWhite{250, 250, 250};
constexpr base::Rgb kDarkBlue{22, 46, 94};
constexpr base::Rgb kYellow{255, 214, 58};
constexpr base::Rgb kBrown{98, 60, 30};

INSTANTIATE_TEST_SUITE_P(
    LightOnDarkBlue, TesseractReadsRenderedNumbers,
    testing::Values(RenderCase{"0", FontFace::SansBold, 18, kWhite, kDarkBlue, -150},
                    RenderCase{"7", FontFace::Sans, 16, kWhite, kDarkBlue, -150},
                    RenderCase{"42", FontFace::SansBold, 22, kWhite, kDarkBlue, -150},
                    RenderCase{"1234", FontFace::Sans, 14, kWhite, kDarkBlue, -150},
                    RenderCase{"1234567", FontFace::SansBold, 26, kWhite, kDarkBlue, -150}),
    ::brenvale::testsupport::CaseName{});

INSTANTIATE_TEST_SUITE_P(
    YellowOnBrown, TesseractReadsRenderedNumbers,
    testing::Values(RenderCase{"0", FontFace::Sans, 20, kYellow, kBrown, -50},
                    RenderCase{"7", FontFace::SansBold, 30, kYellow, kBrown, -50},
                    RenderCase{"42", FontFace::Sans, 15, kYellow, kBrown, -50},
                    RenderCase{"1234", FontFace::SansBold, 18, kYellow, kBrown, -50},
                    RenderCase{"1234567", FontFace::Sans, 24, kYellow, kBrown, -50}),
    ::brenvale::testsupport::CaseName{});

TEST(TesseractOcrEngine, ABlankPictureReadsNoDigit) {
    REQUIRE_LANGUAGE_DATA();
    const base::Image blank(40, 20, kDarkBlue);
    EXPECT_FALSE(
        readNumberByOcr(sharedEngine().get(), blank, base::Region{0, 0, 40, 20}, -150).anyDigit());
}

TEST(TesseractOcrEngine, PrefersTheDataFolder) {
    const testbed::TempFolder folder("ocr-data");
    std::ofstream(folder / "zzq.traineddata") << "x";
    EXPECT_EQ(findTesseractLanguageData(folder.path(), "zzq"), folder.path());
}

TEST(TesseractOcrEngine, MissingLanguageDataIsAClearError) {
    const auto created = TesseractOcrEngine::create({fs::path("/nonexistent"), "zzq", {}});
    ASSERT_FALSE(created);
    EXPECT_NE(created.error().message.find("zzq.traineddata"), std::string::npos);
}

TEST(TesseractOcrEngine, DamagedLanguageDataIsAClearError) {
    const testbed::TempFolder folder("ocr-damaged");
    std::ofstream(folder / "zzq.traineddata") << "not a model";
    const auto created = TesseractOcrEngine::create({folder.path(), "zzq", {}});
    ASSERT_FALSE(created);
    EXPECT_NE(created.error().message.find(folder.path().string()), std::string::npos);
}

}  // namespace
}  // namespace brenvale::vision
