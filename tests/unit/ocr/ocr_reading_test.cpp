#include "vision/ocr/ocr_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_ocr_engine.h"

namespace brenvale::vision {
namespace {

using ScriptedEngine = testsupport::ScriptedOcrEngine;

base::Image working() {
    base::Image image(10, 6, {0, 0, 200});
    image.setPixel(3, 2, {255, 0, 0});
    image.setPixel(4, 3, {90, 90, 90});
    return image;
}

TEST(OcrCutOut, CopiesTheRegionClippedToTheImage) {
    const base::Image cut = ocrCutOut(working(), base::Region{3, 2, 5, 4});
    ASSERT_EQ(cut.width(), 2);
    ASSERT_EQ(cut.height(), 2);
    EXPECT_EQ(cut.pixel(0, 0), (base::Rgb{255, 0, 0}));
    EXPECT_EQ(cut.pixel(1, 1), (base::Rgb{90, 90, 90}));
    EXPECT_EQ(ocrCutOut(working(), base::Region{8, 4, 20, 20}).width(), 2);
    EXPECT_TRUE(ocrCutOut(working(), base::Region{20, 0, 30, 5}).empty());
}

TEST(ReadNumberByOcr, HandsTheEngineTheDesaturatedCutOut) {
    ScriptedEngine engine("1,234");
    const DigitReading reading =
        readNumberByOcr(&engine, working(), base::Region{3, 2, 5, 4}, -150);
    EXPECT_EQ(reading.value, 1234);
    EXPECT_EQ(reading.digits, "1234");
    ASSERT_EQ(engine.seen.size(), 1u);
    const base::Image& seen = engine.seen.front();
    ASSERT_EQ(seen.width(), 2);
    EXPECT_EQ(seen.pixel(0, 0), (base::Rgb{128, 128, 128}));
    EXPECT_EQ(seen.pixel(1, 1), (base::Rgb{90, 90, 90}));
}

TEST(ReadNumberByOcr, WithoutSaturationChangeTheColoursStay) {
    ScriptedEngine engine("7");
    EXPECT_EQ(readNumberByOcr(&engine, working(), base::Region{3, 2, 5, 4}, 0).value, 7);
    EXPECT_EQ(engine.seen.front().pixel(0, 0), (base::Rgb{255, 0, 0}));
}

TEST(ReadNumberByOcr, NoDigitsReadAsZeroWithoutADigit) {
    ScriptedEngine engine("--");
    const DigitReading reading =
        readNumberByOcr(&engine, working(), base::Region{0, 0, 10, 6}, -50);
    EXPECT_EQ(reading.value, 0);
    EXPECT_FALSE(reading.anyDigit());
}

TEST(ReadNumberByOcr, AnEmptyRegionReadsNothingWithoutAskingTheEngine) {
    ScriptedEngine engine("5");
    EXPECT_FALSE(readNumberByOcr(&engine, working(), base::Region{12, 0, 20, 6}, 0).anyDigit());
    EXPECT_TRUE(engine.seen.empty());
}

TEST(ReadNumberByOcr, AMissingEngineRaisesAnError) {
    EXPECT_THROW((void)readNumberByOcr(nullptr, working(), base::Region{0, 0, 10, 6}, -150),
                 OcrError);
}

}  // namespace
}  // namespace brenvale::vision
