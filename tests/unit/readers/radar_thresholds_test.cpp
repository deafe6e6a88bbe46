#include "emulator/readers/radar_thresholds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "reader_fixture.h"

namespace brenvale::vision {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        std::int64_t n, d, expected;
    };
    for (const Case c : {Case{5, 2, 2}, Case{7, 2, 4}, Case{1, 2, 0}, Case{3, 2, 2},
                         Case{250, 100, 2}, Case{350, 100, 4}, Case{251, 100, 3}, Case{249, 100, 2},
                         Case{-5, 2, -2}, Case{-7, 2, -4}, Case{9, 3, 3}})
        EXPECT_EQ(roundHalfEven(c.n, c.d), c.expected) << c.n << '/' << c.d;
}

TEST(ReducedByFraction, RecordLessItsPercentage) {
    struct Case {
        int value;
        const char* caption;
        int expected;
    };
    for (const Case c :
         {Case{1000, "%-0.10", 900}, Case{1000, "%-0.00", 1000}, Case{50, "%-0.02", 49},
          Case{125, "%-0.02", 123}, Case{175, "%-0.02", 171}, Case{1000, "%-0,10", 900},
          Case{0, "%-0.25", 0}, Case{2050, "%-0.25", 1538}, Case{10, "%-0.05", 10},
          Case{30, "%-0.05", 28}}) {
        const auto f = parsePercentCaption(c.caption);
        ASSERT_TRUE(f) << c.caption;
        EXPECT_EQ(reducedByFraction(c.value, *f), c.expected) << c.value << ' ' << c.caption;
    }
}

TEST(ParsePercentCaption, RefusesWhatIsNotAPercentageItem) {
    for (const char* bad : {"", "0.10", "%-", "%-.", "%-0.1.0", "%-x", "% -0.10", "%-0.10 "})
        EXPECT_FALSE(parsePercentCaption(bad)) << bad;
    EXPECT_EQ(parsePercentCaption("%-0.10"), (DecimalFraction{10, 100}));
}

// The Fishing Battle's five rounds and the challenge's six classes, with a scripted record.
struct ThresholdRig : testing::ReaderRig {
    ThresholdRig() {
        for (int i = 0; i < 5; ++i) {
            combos.push_back(std::make_unique<forms::ComboBox>(
                "cxComboBox_FishRecord_R" + std::to_string(i + 1),
                std::vector<std::string>{"%-0.00", "%-0.05", "%-0.10"}, 2));
            edits.push_back(std::make_unique<forms::MaskEdit>("radarTopValue"));
        }
        for (int i = 0; i < 6; ++i) {
            classCombos.push_back(
                std::make_unique<forms::ComboBox>("cxComboBox_FishRecordDusurulecek",
                                                  std::vector<std::string>{"%-0.00", "%-0.02"}, 1));
            classEdits.push_back(std::make_unique<forms::MaskEdit>("cxMaskE_RadarTopValue"));
        }
    }
    emulator::RadarThresholds thresholds() {
        auto r = [&](std::size_t i) {
            return emulator::FbRoundRecordControls{*combos[i], *edits[i]};
        };
        auto c = [&](std::size_t i) {
            return emulator::ClassRecordControls{*classCombos[i], *classEdits[i]};
        };
        return emulator::RadarThresholds(
            emulator::ThresholdParts{readers,
                                     state,
                                     {r(0), r(1), r(2), r(3), r(4)},
                                     {c(0), c(1), c(2), c(3), c(4), c(5)},
                                     [this] { ++updates; }});
    }
    std::vector<std::unique_ptr<forms::ComboBox>> combos, classCombos;
    std::vector<std::unique_ptr<forms::MaskEdit>> edits, classEdits;
    int updates = 0;
};

TEST(FbRadarRecordThreshold, WritesTheRoundsRadarTopValue) {
    ThresholdRig rig;
    rig.useScript("1000");
    sim::fillRegion(rig.screen(), kFishRecordLower, sim::palette::kRecordPanel);
    rig.capture.ResimYakala();
    rig.combos[2]->setItemIndex(0);  // round 3: "%-0.00"
    emulator::RadarThresholds t = rig.thresholds();
    EXPECT_EQ(t.FbRadarRecordThreshold("1"), 900);
    EXPECT_EQ(rig.edits[0]->text(), "900");
    EXPECT_EQ(t.FbRadarRecordThreshold("3"), 1000);
    EXPECT_EQ(rig.edits[2]->text(), "1000");
    EXPECT_EQ(rig.edits[1]->text(), "");
    EXPECT_THROW((void)t.FbRadarRecordThreshold("6"), std::invalid_argument);
    EXPECT_THROW((void)t.FbRadarRecordThreshold(""), std::invalid_argument);
}

// A record that cannot be read (no record area, or no digits in it) must not turn the round's
// threshold into 0, which would accept every fish: the saved value stays.
TEST(FbRadarRecordThreshold, AnUnreadableRecordLeavesTheRoundsValue) {
    for (const bool panel : {false, true}) {
        SCOPED_TRACE(panel);
        ThresholdRig rig;
        rig.useScript(panel ? "--" : "1000");
        if (panel) sim::fillRegion(rig.screen(), kFishRecordLower, sim::palette::kRecordPanel);
        rig.capture.ResimYakala();
        rig.edits[1]->setText("4500");
        emulator::RadarThresholds t = rig.thresholds();
        EXPECT_EQ(t.FbRadarRecordThreshold("2"), std::nullopt);
        EXPECT_EQ(rig.edits[1]->text(), "4500");
    }
}

TEST(RadarClassRecordThreshold, WritesTheClassThenUpdatesTheFishValues) {
    ThresholdRig rig;
    rig.state.KapismaBalikDegeriYakalanan = 125;
    emulator::RadarThresholds t = rig.thresholds();
    const std::vector<std::string> classes{"common",   "rare",      "epic",
                                           "mythical", "legendary", "special"};
    for (std::size_t i = 0; i < classes.size(); ++i) {
        EXPECT_EQ(t.RadarClassRecordThreshold(classes[i]), 123);
        EXPECT_EQ(rig.classEdits[i]->text(), "123");
    }
    EXPECT_EQ(rig.updates, 6);
    EXPECT_THROW((void)t.RadarClassRecordThreshold("Rare"), std::invalid_argument);
    EXPECT_EQ(rig.updates, 6);
}

TEST(RadarClassRecordThreshold, AListWithNoItemChosenTakesNothingOff) {
    ThresholdRig rig;
    rig.state.KapismaBalikDegeriYakalanan = 125;
    rig.classCombos[0]->setItemIndex(-1);
    emulator::RadarThresholds t = rig.thresholds();
    EXPECT_EQ(t.RadarClassRecordThreshold("common"), 125);
    EXPECT_EQ(rig.classEdits[0]->text(), "125");
}

TEST(RadarClassRecordThreshold, AnUnreadRecordLeavesTheThresholdAsItWas) {
    ThresholdRig rig;
    rig.classEdits[2]->setNumber(480);
    emulator::RadarThresholds t = rig.thresholds();
    EXPECT_EQ(t.RadarClassRecordThreshold("epic"), 480);
    EXPECT_EQ(rig.classEdits[2]->text(), "480");
    EXPECT_EQ(rig.updates, 0);
}

}  // namespace
}  // namespace brenvale::vision
