#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "reader_fixture.h"

namespace brenvale::vision {
namespace {

using testing::FakeSlots;
using testing::ReaderRig;

// ---- One digit ---------------------------------------------------------------------------------

TEST(MatchDigit, TheLowerDigitWinsWhenTwoMatch) {
    const base::Image& one = testing::packLibrary().picture("cxImage_Numara1");
    FakeSlots slots;
    slots.slots["ImageEnView201"] = one;
    slots.slots["ImageEnView207"] = one;  // "7" looks just like "1" here
    EXPECT_EQ(matchDigit(one, slots), "1");
}

TEST(MatchDigit, NothingAboveTheThresholdIsNoDigit) {
    FakeSlots slots;
    base::Image digit(21, 32, base::Rgb{0, 0, 0});
    slots.slots["ImageEnView203"] = digit;
    // 10 % of the pixels white: similarity 0.9, which is not above 0.9.
    base::Image cut = digit;
    for (int i = 0; i < 21 * 32 / 10 + 1; ++i)
        cut.setPixel(i % 21, i / 21, base::Rgb{255, 255, 255});
    EXPECT_EQ(matchDigit(cut, slots), "");
    EXPECT_EQ(matchDigit(digit, slots), "3");
    EXPECT_EQ(matchDigit(base::Image{}, slots), "");
}

// ---- Placements --------------------------------------------------------------------------------

// Digits standing at given cell x positions; every cell read is logged.
struct CellScript {
    std::map<int, std::string> digitAtX;
    std::vector<int> tried;
    std::string operator()(base::Region cell) {
        tried.push_back(cell.x);
        const auto it = digitAtX.find(cell.x);
        return it == digitAtX.end() ? std::string{} : it->second;
    }
};

TEST(ReadScoreCells, AThreeDigitScoreAt247IsReadByPlacementC) {
    CellScript script{{{247, "3"}, {269, "0"}, {291, "5"}}, {}};
    EXPECT_EQ(readScoreCells(std::ref(script)), "305");
    // A's first cell and B's first cell, each with both retries, then C's three cells.
    const std::vector<int> expected{236, 237, 235, 225, 226, 224, 247, 269, 291};
    EXPECT_EQ(script.tried, expected);
}

TEST(ReadScoreCells, AnEmptyLaterCellAddsNothingAndTheRestAreStillRead) {
    CellScript script{{{236, "9"}, {280, "4"}}, {}};
    EXPECT_EQ(readScoreCells(std::ref(script)), "94");
    EXPECT_EQ(script.tried.back(), 301);  // the fourth cell's last retry: 302 - 1
}

TEST(ReadScoreCells, NothingAnywhereIsEmpty) {
    CellScript script;
    EXPECT_EQ(readScoreCells(std::ref(script)), "");
    EXPECT_EQ(script.tried.size(), 9u);  // three first cells, three tries each
}

// ---- CatchScoreRead on painted catch cards
// -------------------------------------------------------

struct ScoreCase {
    const char* name;
    const char* score;
    std::optional<int> firstCellX;
    int offsetX;
    const char* expected;
};

class CatchScoreOnCards : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(CatchScoreOnCards, ReadsTheDigitsFromOneFrame) {
    const ScoreCase& c = GetParam();
    ReaderRig rig;
    sim::paintCatchCard(rig.screen(), rig.library,
                        sim::CatchCard{5, "Rare", c.score, c.firstCellX, c.offsetX});
    std::string score = "stale";
    const bool read = rig.readers.CatchScoreRead(score);
    EXPECT_EQ(score, c.expected);
    EXPECT_EQ(read, std::string(c.expected) != "0");
    EXPECT_EQ(rig.capture.captures, 2);  // the card test, then the one frame of the digits
}

INSTANTIATE_TEST_SUITE_P(
    Placements, CatchScoreOnCards,
    ::testing::Values(ScoreCase{"FourDigitsOnPlacementA", "1234", std::nullopt, 0, "1234"},
                      ScoreCase{"FourDigitsOnePixelRight", "5678", 236, 1, "5678"},
                      ScoreCase{"FourDigitsOnePixelLeft", "9012", 236, -1, "9012"},
                      ScoreCase{"FiveDigitsOnPlacementB", "56789", std::nullopt, 0, "56789"},
                      ScoreCase{"ThreeDigitsAt247ByPlacementC", "305", 247, 0, "305"},
                      ScoreCase{"OneDigitByPlacementC", "7", std::nullopt, 0, "7"},
                      ScoreCase{"ThreeDigitsOnPlacementA", "480", 236, 0, "480"},
                      ScoreCase{"TwoPixelsOffIsNotFound", "1234", 236, 2, "0"},
                      ScoreCase{"ACardWithoutAScore", "", std::nullopt, 0, "0"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(CatchScoreRead, NoCatchCardGivesZeroWithoutComparingDigits) {
    ReaderRig rig;
    std::string score = "stale";
    EXPECT_FALSE(rig.readers.CatchScoreRead(score));
    EXPECT_EQ(score, "0");
    EXPECT_EQ(rig.capture.captures, 1);  // only the card test's capture
    for (const std::string_view slot : kDigitSlots) EXPECT_EQ(rig.library.slot(slot), nullptr);
}

TEST(CatchScoreRead, AHiddenDigitIsSkipped) {
    ReaderRig rig;
    sim::paintCatchCard(rig.screen(), rig.library, sim::CatchCard{5, "Rare", "1234", {}, 0});
    sim::fillRegion(rig.screen(), base::Region{280, 492, 301, 524},
                    base::Rgb{200, 200, 200});  // the "3"
    std::string score;
    EXPECT_TRUE(rig.readers.CatchScoreRead(score));
    EXPECT_EQ(score, "124");
}

TEST(ResimKiyaslaRakam, NeverCaptures) {
    ReaderRig rig;
    sim::paintCatchCard(rig.screen(), rig.library, sim::CatchCard{0, "-", "8", 247, 0});
    for (std::size_t d = 0; d < kDigitSlots.size(); ++d)
        rig.library.bind(kDigitPictures[d], kDigitSlots[d]);
    rig.capture.ResimYakala();
    EXPECT_EQ(rig.readers.ResimKiyaslaRakam(247, 492, 268, 524, true), "8");
    EXPECT_EQ(rig.capture.captures, 1);
}

}  // namespace
}  // namespace brenvale::vision
