// The readers on screens the simulated game paints: numbers drawn with DejaVu, read back by
// Tesseract through the readers, exactly as the processes will read them.
#include <gtest/gtest.h>

#include "tests/support/case_name.h"

#include <string>
#include <vector>

#include "reader_fixture.h"
#include "vision/hsv.h"
#include "vision/pixel_count.h"

namespace brenvale::vision {
namespace {

using testing::ReaderRig;

// ---- The palette lands in the boxes the readers count ------------------------------------------

TEST(Palette, EveryColourIsInsideItsBox) {
    struct Case {
        const char* name;
        base::Rgb colour;
        HsvBox box;
    };
    std::vector<Case> cases{
        {"length mark", sim::palette::kLengthMark, kRadarProbeBoxes[0]},
        {"variant gold", sim::palette::kVariantGold, kRadarVariantBoxes[0]},
        {"variant blue", sim::palette::kVariantBlue, kRadarVariantBoxes[1]},
        {"record", sim::palette::kRecordPanel, kFishRecordBox},
        {"empty star", sim::palette::kStarEmpty, kEmptyStarBox},
        {"clock", sim::palette::kClock, kClockBox},
    };
    for (std::size_t i = 0; i < kCatchClasses.size(); ++i)
        cases.push_back(
            {kCatchClasses[i].name.data(), sim::palette::kClassBands[i], kCatchClasses[i].box});
    for (const Case& c : cases) {
        const Hsv h = toHsv(c.colour);
        EXPECT_TRUE(c.box.contains(h)) << c.name << " is " << h.h << ' ' << h.s << ' ' << h.v;
    }
    // The backgrounds and the radar's value colour are counted by nothing the readers look for.
    for (const base::Rgb plain :
         {sim::palette::kPanel, sim::palette::kCard, sim::palette::kRadarValue,
          sim::palette::kClockBar, sim::palette::kStarLit}) {
        const Hsv h = toHsv(plain);
        for (const HsvBox& box : kRadarProbeBoxes) EXPECT_FALSE(box.contains(h));
        for (const HsvBox& box : kRadarOverlayBoxes) EXPECT_FALSE(box.contains(h));
        EXPECT_FALSE(kEmptyStarBox.contains(h));
        EXPECT_FALSE(kClockBox.contains(h));
    }
}

// ---- Catch card: stars and class ---------------------------------------------------------------

struct StarClassCase {
    int stars;
    const char* fishClass;
};

class StarsAndClassOnCards : public ::testing::TestWithParam<StarClassCase> {};

TEST_P(StarsAndClassOnCards, AreReadBack) {
    const StarClassCase& c = GetParam();
    ReaderRig rig;
    sim::paintCatchCard(rig.screen(), rig.library,
                        sim::CatchCard{c.stars, c.fishClass, "812", std::nullopt, 0});
    const emulator::CatchStarClass r = rig.readers.CatchStarClassRead();
    EXPECT_TRUE(r.cardShown);
    EXPECT_EQ(r.stars, c.stars);
    EXPECT_EQ(r.fishClass, c.fishClass);
    EXPECT_EQ(rig.state.BalikYildiz, c.stars);
    EXPECT_EQ(rig.state.BalikSinifi, c.fishClass);
}

INSTANTIATE_TEST_SUITE_P(Cards, StarsAndClassOnCards,
                         ::testing::Values(StarClassCase{0, "-"}, StarClassCase{1, "Common"},
                                           StarClassCase{5, "Rare"}, StarClassCase{7, "Epic"},
                                           StarClassCase{10, "Mythical"},
                                           StarClassCase{14, "Legendary"},
                                           StarClassCase{15, "Special"}),
                         ::brenvale::testsupport::CaseName{});

TEST(StarsAndClass, PlaceFifteenLitAboveAnEmptyFourteenStillGivesFifteen) {
    ReaderRig rig;
    sim::paintCatchCard(rig.screen(), rig.library, sim::CatchCard{3, "Epic", "", std::nullopt, 0});
    sim::fillRegion(rig.screen(), kStarPlaces[14], sim::palette::kStarLit);
    EXPECT_EQ(rig.readers.CatchStarClassRead().stars, 15);
}

TEST(StarsAndClass, NoCardGivesZeroAndDash) {
    ReaderRig rig;
    rig.state.BalikYildiz = 9;
    rig.state.BalikSinifi = "Rare";
    const emulator::CatchStarClass r = rig.readers.CatchStarClassRead();
    EXPECT_FALSE(r.cardShown);
    EXPECT_EQ(rig.state.BalikYildiz, 0);
    EXPECT_EQ(rig.state.BalikSinifi, "-");
}

// ---- OCR readers on rendered numbers -----------------------------------------------------------

struct RadarCase {
    std::vector<sim::RadarEntry> rows;
    int row;
    int lengthClass;
    int value;
    bool variant;
};

class RadarOnRenderedLists : public ::testing::TestWithParam<RadarCase> {};

TEST_P(RadarOnRenderedLists, TopValueAndVariant) {
    REQUIRE_TESSERACT();
    const RadarCase& c = GetParam();
    ReaderRig rig;
    rig.state.OCR = testing::tesseract();
    sim::paintRadarList(rig.screen(), testing::fonts(), c.rows);
    const emulator::RadarReading r = rig.readers.BalikRadarDegeriYeni();
    EXPECT_EQ(r.row, c.row);
    EXPECT_EQ(r.lengthClass, c.lengthClass);
    EXPECT_EQ(r.value.value, c.value);
    EXPECT_EQ(rig.state.RadarDegeriTop, c.value);
    EXPECT_EQ(rig.state.SiraDisiSeckin, c.variant);
}

using sim::RadarEntry;
using sim::VariantMark;
INSTANTIATE_TEST_SUITE_P(
    Lists, RadarOnRenderedLists,
    ::testing::Values(RadarCase{{{482}}, 1, 3, 482, false},
                      RadarCase{{{7315, VariantMark::Gold}, {118}}, 1, 4, 7315, true},
                      RadarCase{{{60218}, {3391}, {907, VariantMark::Blue}}, 1, 5, 60218, true},
                      RadarCase{{{100}, {2004}}, 1, 3, 100, false},
                      RadarCase{{{56}}, 1, 3, 56, false}),
    ::brenvale::testsupport::CaseName{});

TEST(RadarOnRenderedLists, WithRowOneMissingRowTwoIsRead) {
    REQUIRE_TESSERACT();
    ReaderRig rig;
    rig.state.OCR = testing::tesseract();
    sim::paintRadarList(rig.screen(), testing::fonts(), {{555}, {8760}, {43210}});
    sim::fillRegion(rig.screen(), base::Region{100, 390, 260, 430}, sim::palette::kPanel);
    const emulator::RadarReading r = rig.readers.BalikRadarDegeriYeni();
    EXPECT_EQ(r.row, 2);
    EXPECT_EQ(r.value.value, 8760);
}

class FishRecordRendered : public ::testing::TestWithParam<std::pair<int, sim::FishRecordPlace>> {};

TEST_P(FishRecordRendered, IsRead) {
    REQUIRE_TESSERACT();
    const auto [record, place] = GetParam();
    ReaderRig rig;
    rig.state.OCR = testing::tesseract();
    sim::paintFishRecord(rig.screen(), testing::fonts(), record, place);
    rig.capture.ResimYakala();
    const DigitReading r = rig.readers.FB_FishRecord();
    EXPECT_EQ(r.value, record);
    EXPECT_EQ(rig.state.FBBalikRecorDegeri, record);
}

INSTANTIATE_TEST_SUITE_P(Records, FishRecordRendered,
                         ::testing::Values(std::pair{1000, sim::FishRecordPlace::Lower},
                                           std::pair{7, sim::FishRecordPlace::Lower},
                                           std::pair{48213, sim::FishRecordPlace::Upper},
                                           std::pair{906, sim::FishRecordPlace::Upper}),
                         ::brenvale::testsupport::CaseName{});

class TrophiesRendered : public ::testing::TestWithParam<int> {};

TEST_P(TrophiesRendered, AreRead) {
    REQUIRE_TESSERACT();
    ReaderRig rig;
    rig.state.OCR = testing::tesseract();
    sim::paintTrophyCount(rig.screen(), testing::fonts(), GetParam());
    const DigitReading r = rig.readers.KupaDegeriYeni();
    EXPECT_TRUE(r.anyDigit());
    EXPECT_EQ(r.value, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Counts, TrophiesRendered, ::testing::Values(0, 30, 815, 4096, 12345),
                         ::brenvale::testsupport::CaseName{});

class ChallengeRecordRendered : public ::testing::TestWithParam<int> {};

TEST_P(ChallengeRecordRendered, IsRead) {
    REQUIRE_TESSERACT();
    ReaderRig rig;
    rig.state.OCR = testing::tesseract();
    sim::paintChallengeRecord(rig.screen(), testing::fonts(), GetParam());
    EXPECT_EQ(rig.readers.KapismaRekorBalikDegeri().value, GetParam());
    EXPECT_EQ(rig.state.KapismaBalikDegeriYakalanan, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Records, ChallengeRecordRendered, ::testing::Values(9, 250, 1375, 20480),
                         ::brenvale::testsupport::CaseName{});

struct ClockCase {
    int minutes;
    int iconX;
};

class ChallengeClockRendered : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ChallengeClockRendered, IsRead) {
    REQUIRE_TESSERACT();
    const ClockCase& c = GetParam();
    ReaderRig rig;
    rig.state.OCR = testing::tesseract();
    sim::paintChallengeClock(rig.screen(), testing::fonts(), c.minutes, c.iconX);
    EXPECT_EQ(rig.readers.KapismaKalanSureDegeri().value, c.minutes);
    EXPECT_EQ(rig.state.KapismaKalanSure, c.minutes);
}

INSTANTIATE_TEST_SUITE_P(Clocks, ChallengeClockRendered,
                         ::testing::Values(ClockCase{45, 1010}, ClockCase{7, 960},
                                           ClockCase{12, 1100}, ClockCase{59, 1140},
                                           ClockCase{30, 1010}),
                         ::brenvale::testsupport::CaseName{});

}  // namespace
}  // namespace brenvale::vision
