#include <gtest/gtest.h>

#include "tests/support/case_name.h"

#include <functional>
#include <string>

#include "reader_fixture.h"
#include "vision/hsv.h"

namespace brenvale::vision {
namespace {

using testing::ReaderRig;

// ---- What the OCR text becomes
// -------------------------------------------------------------------

struct TextCase {
    const char* text;
    int value;
    const char* digits;
};

class OcrTextThroughAReader : public ::testing::TestWithParam<TextCase> {};

TEST_P(OcrTextThroughAReader, KeepsTheDigitsWithZeroInFront) {
    const TextCase& c = GetParam();
    ReaderRig rig;
    rig.useScript(c.text);
    const DigitReading r = rig.readers.KupaDegeriYeni();
    EXPECT_EQ(r.value, c.value);
    EXPECT_EQ(r.digits, c.digits);
    EXPECT_EQ(r.anyDigit(), std::string(c.digits).size() > 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, OcrTextThroughAReader,
                         ::testing::Values(TextCase{"1.234", 1234, "1234"},
                                           TextCase{"1,234", 1234, "1234"},
                                           TextCase{"1234\n", 1234, "1234"},
                                           TextCase{"no digits", 0, ""}, TextCase{"", 0, ""},
                                           TextCase{"0", 0, "0"}, TextCase{"12 34", 1234, "1234"}),
                         ::brenvale::testsupport::CaseName{});

// ---- Each reader's region and preparation
// --------------------------------------------------------

struct RegionCase {
    const char* name;
    std::function<void(base::Image&)> paint;  // what the screen needs for the reader to go to OCR
    std::function<DigitReading(emulator::NumberReaders&)> read;
    base::Region region;
    bool grayed;  // saturation -150: every picture handed over is gray
    int capturesExpected;
};

class ReaderHandsOverItsRegion : public ::testing::TestWithParam<RegionCase> {};

// A screen of saturated colour stripes, so a cut-out's size and colour show what was done to it.
void stripes(base::Image& screen) {
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            screen.setPixel(x, y,
                            (x / 3) % 2 == 0 ? base::Rgb{200, 40, 40} : base::Rgb{40, 160, 60});
}

TEST_P(ReaderHandsOverItsRegion, CutOutSizeSaturationAndCaptures) {
    const RegionCase& c = GetParam();
    ReaderRig rig;
    stripes(rig.screen());
    c.paint(rig.screen());
    rig.useScript("42");
    if (c.capturesExpected == 0) rig.capture.ResimYakala();  // a reader of the latest capture
    const int before = rig.capture.captures;
    const DigitReading r = c.read(rig.readers);
    EXPECT_EQ(r.value, 42);
    ASSERT_EQ(rig.scripted->seen.size(), 1u);
    const base::Image& seen = rig.scripted->seen.front();
    EXPECT_EQ(seen.width(), c.region.width());
    EXPECT_EQ(seen.height(), c.region.height());
    bool allGray = true;
    for (const base::Rgb p : seen.pixels()) allGray = allGray && p.r == p.g && p.g == p.b;
    EXPECT_EQ(allGray, c.grayed);
    EXPECT_EQ(rig.capture.captures - before, c.capturesExpected);
    // The work slots keep what was read, as the template window shows it.
    ASSERT_NE(rig.library.slot("TFmResimler.ImageEnView2"), nullptr);
    EXPECT_EQ(*rig.library.slot("TFmResimler.ImageEnView2"), seen);
}

void nothing(base::Image&) {}

void lengthMark(base::Image& screen, const RadarRowLayout& row, int column) {
    const base::Region p = radarProbe(row, column);
    sim::fillRegion(screen, base::Region{p.x + 2, p.y + 4, p.x + 4, p.y + 12},
                    base::Rgb{255, 255, 255});
}

INSTANTIATE_TEST_SUITE_P(
    Readers, ReaderHandsOverItsRegion,
    ::testing::Values(
        RegionCase{"Trophies", nothing,
                   [](emulator::NumberReaders& n) { return n.KupaDegeriYeni(); }, kTrophyRegion,
                   true, 1},
        RegionCase{"ChallengeRecord", nothing,
                   [](emulator::NumberReaders& n) { return n.KapismaRekorBalikDegeri(); },
                   kChallengeRecordRegion, true, 1},
        RegionCase{"FishRecordLower",
                   [](base::Image& s) {
                       sim::fillRegion(s, kFishRecordLower, base::Rgb{255, 215, 0});
                   },
                   [](emulator::NumberReaders& n) { return n.FB_FishRecord(); }, kFishRecordLower,
                   false, 0},
        RegionCase{"FishRecordUpper",
                   [](base::Image& s) {
                       sim::fillRegion(s, kFishRecordUpper, base::Rgb{255, 215, 0});
                   },
                   [](emulator::NumberReaders& n) { return n.FB_FishRecord(); }, kFishRecordUpper,
                   false, 0},
        RegionCase{"RadarRow2Length4",
                   [](base::Image& s) {
                       lengthMark(s, kRadarRows[1], 1);
                       lengthMark(s, kRadarRows[2], 2);
                   },
                   [](emulator::NumberReaders& n) { return n.BalikRadarDegeriYeni().value; },
                   kRadarRows[1].value[1], false, 2}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(OcrReaders, WithoutAnEngineEachRaisesTheError) {
    const std::vector<std::function<void(emulator::NumberReaders&)>> readers{
        [](emulator::NumberReaders& n) { (void)n.KupaDegeriYeni(); },
        [](emulator::NumberReaders& n) { (void)n.KapismaRekorBalikDegeri(); },
        [](emulator::NumberReaders& n) { (void)n.KapismaKalanSureDegeri(); },
        [](emulator::NumberReaders& n) { (void)n.FB_FishRecord(); },
        [](emulator::NumberReaders& n) { (void)n.BalikRadarDegeriYeni(); },
    };
    for (std::size_t i = 0; i < readers.size(); ++i) {
        ReaderRig rig;
        sim::fillRegion(rig.screen(), kFishRecordLower, base::Rgb{255, 215, 0});
        lengthMark(rig.screen(), kRadarRows[0], 0);
        rig.capture.ResimYakala();
        EXPECT_THROW(readers[i](rig.readers), OcrError) << "reader " << i;
    }
}

// ---- Fields and the "no reading" cases ---------------------------------------------------------

TEST(FishRecord, NoRecordColourLeavesZeroAndAsksNoEngine) {
    ReaderRig rig;
    rig.useScript("999");
    rig.state.FBBalikRecorDegeri = 77;
    // 100 record pixels in each area: one short of the count that shows a record.
    sim::fillRegion(rig.screen(), base::Region{405, 613, 505, 614}, base::Rgb{255, 215, 0});
    sim::fillRegion(rig.screen(), base::Region{405, 507, 505, 508}, base::Rgb{255, 215, 0});
    rig.capture.ResimYakala();
    EXPECT_FALSE(rig.readers.FB_FishRecord().anyDigit());
    EXPECT_EQ(rig.state.FBBalikRecorDegeri, 0);
    EXPECT_TRUE(rig.scripted->seen.empty());
}

TEST(ChallengeClock, KeepsTheFirstThreeCharacters) {
    struct Case {
        const char* text;
        int value;
    };
    for (const Case c : {Case{"45", 45}, Case{"7", 7}, Case{"1234", 12}, Case{"", 0}}) {
        ReaderRig rig;
        rig.useScript(c.text);
        sim::fillRegion(rig.screen(), base::Region{1000, 119, 1012, 133}, sim::palette::kClock);
        EXPECT_EQ(rig.readers.KapismaKalanSureDegeri().value, c.value) << c.text;
        EXPECT_EQ(rig.state.KapismaKalanSure, c.value);
    }
}

TEST(ChallengeClock, TheScansFindTheIconThenTheDigits) {
    ReaderRig rig;
    base::Image& s = rig.screen();
    sim::fillRegion(s, base::Region{940, 110, 1230, 140}, sim::palette::kClockBar);
    // The icon: column 1000 has 6 clock pixels (more than 5); column 999 only 5.
    sim::fillRegion(s, base::Region{999, 120, 1000, 125}, sim::palette::kClock);
    sim::fillRegion(s, base::Region{1000, 120, 1010, 126}, sim::palette::kClock);
    // Inside the skipped 24 columns nothing counts; the digits' first clock pixel at 1030.
    sim::fillRegion(s, base::Region{1015, 120, 1016, 130}, sim::palette::kClock);
    sim::fillRegion(s, base::Region{1030, 128, 1031, 129}, sim::palette::kClock);
    EXPECT_EQ(challengeClockRegion(s), (base::Region{1028, 117, 1051, 134}));
}

TEST(ChallengeClock, WithoutTheColourTheScansRunOut) {
    const base::Image s(1280, 720, base::Rgb{0, 0, 0});
    // 950 + 201 columns, + 24, + 201 columns.
    EXPECT_EQ(challengeClockRegion(s), (base::Region{1374, 117, 1397, 134}));
}

// ---- Radar probes ------------------------------------------------------------------------------

TEST(RadarProbe, LitOnlyStrictlyBetween12And25) {
    const base::Rgb white{255, 255, 255};
    const base::Rgb teal{103, 207, 9};
    const base::Rgb vivid{0, 255, 3};
    for (const base::Rgb colour : {white, teal, vivid}) {
        ASSERT_TRUE(kRadarProbeBoxes[0].contains(toHsv(colour)) ||
                    kRadarProbeBoxes[1].contains(toHsv(colour)) ||
                    kRadarProbeBoxes[2].contains(toHsv(colour)));
        for (const auto& [count, lit] :
             std::vector<std::pair<int, bool>>{{12, false}, {13, true}, {24, true}, {25, false}}) {
            base::Image s(300, 700);
            const base::Region p = radarProbe(kRadarRows[0], 0);
            for (int i = 0; i < count; ++i) s.setPixel(p.x + i % 11, p.y + i / 11, colour);
            EXPECT_EQ(radarProbeLit(s, p), lit) << count;
        }
    }
}

TEST(RadarProbe, TheHighestLitColumnGivesTheLength) {
    base::Image s(300, 700);
    EXPECT_EQ(radarLengthClass(s, kRadarRows[0]), 0);
    lengthMark(s, kRadarRows[0], 0);
    EXPECT_EQ(radarLengthClass(s, kRadarRows[0]), 3);
    lengthMark(s, kRadarRows[0], 2);
    EXPECT_EQ(radarLengthClass(s, kRadarRows[0]), 5);
}

TEST(RadarReading, NoLengthMarkReadsNothingButStillLooksForTheVariant) {
    ReaderRig rig;
    rig.useScript("999");
    rig.state.RadarDegeriTop = 55;
    sim::fillRegion(rig.screen(), base::Region{406, 505, 412, 511}, sim::palette::kVariantBlue);
    const emulator::RadarReading r = rig.readers.BalikRadarDegeriYeni();
    EXPECT_EQ(r.row, 0);
    EXPECT_FALSE(r.value.anyDigit());
    EXPECT_EQ(rig.state.RadarDegeriTop, 0);
    EXPECT_TRUE(rig.state.SiraDisiSeckin);
    EXPECT_TRUE(rig.scripted->seen.empty());
    EXPECT_EQ(rig.clock.now().time_since_epoch(), std::chrono::milliseconds(250));
}

TEST(RadarReading, AnOverlayWaitsThreeSecondsAndCapturesAgain) {
    ReaderRig rig;
    rig.useScript("321");
    lengthMark(rig.screen(), kRadarRows[0], 0);
    sim::fillRegion(rig.screen(), base::Region{50, 395, 61, 405},
                    base::Rgb{0, 87, 225});  // 110 pixels
    const emulator::RadarReading r = rig.readers.BalikRadarDegeriYeni();
    EXPECT_EQ(r.value.value, 321);
    EXPECT_EQ(rig.state.RadarDegeriTop, 321);
    EXPECT_EQ(rig.clock.now().time_since_epoch(), std::chrono::milliseconds(3250));
    EXPECT_EQ(rig.capture.captures, 3);
}

}  // namespace
}  // namespace brenvale::vision
