#include "processes/challenge/radar_top_values.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/windows.h"
#include "forms/controls.h"

namespace brenvale::processes {
namespace {

using forms::ComboBox;
using forms::MaskEdit;
using forms::RadioButton;

struct RadarTopValues : ::testing::Test {
    forms::Form f{"TFmMain"};
    int recordWindowShown = 0;
    void SetUp() override {
        app::buildMainForm(f);
        connectChallengeRadarOptionHandlers(f, [this] { ++recordWindowShown; });
    }
    MaskEdit& edit(const std::string& n) { return f.get<MaskEdit>(n); }
    std::array<long long, 6> fishValues() {
        std::array<long long, 6> out{};
        for (std::size_t i = 0; i < kChallengeClasses.size(); ++i)
            out[i] = edit(fishValueEdit(kChallengeClasses[i])).numberOr(-1);
        return out;
    }
};

TEST_F(RadarTopValues, FishCaughtValuesFollowTheThresholdsTheModeAndThePercentage) {
    struct Case {
        const char* radio;
        int castCount;  // list index: "1" is 0
        int percent;    // list index: "%-0.01" is 0
        long long single;
        std::array<long long, 6> classes;
        std::array<long long, 6> expected;
    };
    const Case cases[] = {
        // One threshold for all: T less round-half-even(T x f).
        {"cxRadioBtnRadarTopValue", 2, 1, 50, {}, {49, 49, 49, 49, 49, 49}},
        {"cxRadioBtnRadarTopValue", 2, 1, 125, {}, {123, 123, 123, 123, 123, 123}},
        {"cxRadioBtnRadarTopValue", 2, 1, 175, {}, {171, 171, 171, 171, 171, 171}},
        {"cxRadioBtnRadarTopValue", 9, 9, 1000, {}, {900, 900, 900, 900, 900, 900}},
        // "CAST Count" "1": every value 0 whatever the thresholds.
        {"cxRadioBtnRadarTopValue", 0, 1, 1000, {}, {0, 0, 0, 0, 0, 0}},
        // Per class: a class at 0 keeps its value (0 after the radio's reset).
        {"cxRadioBtnRadarTopValueFishClass",
         3,
         1,
         0,
         {50, 0, 125, 175, 0, 1000},
         {49, 0, 123, 171, 0, 980}},
        {"cxRadioBtnRadarTopValueFishRecord",
         3,
         9,
         0,
         {1000, 0, 0, 0, 0, 10},
         {900, 0, 0, 0, 0, 9}},
    };
    for (const Case& c : cases) {
        f.get<RadioButton>("cxRadioBtnRadarTopValueFishRecord").setChecked(true);
        f.get<RadioButton>(c.radio).setChecked(true);
        f.get<ComboBox>("cxComboBox_CastCount").setItemIndex(c.castCount);
        f.get<ComboBox>("cxComboBox33").setItemIndex(c.percent);
        edit("cxMaskE_RadarTopValue").setNumber(c.single);
        for (std::size_t i = 0; i < kChallengeClasses.size(); ++i)
            edit(radarTopValueEdit(kChallengeClasses[i])).setNumber(c.classes[i]);
        EXPECT_EQ(fishValues(), c.expected) << c.radio << " single " << c.single;
    }
}

TEST_F(RadarTopValues, CastCountResetsThePercentageAndEnablesItOnlyAboveOne) {
    auto& count = f.get<ComboBox>("cxComboBox_CastCount");
    auto& percent = f.get<ComboBox>("cxComboBox33");
    edit("cxMaskE_RadarTopValue").setNumber(50);
    count.setItemIndex(4);
    percent.setItemIndex(9);
    EXPECT_EQ(fishValues()[0], 45);
    count.setItemIndex(2);
    EXPECT_EQ(percent.itemIndex(), 1);
    EXPECT_TRUE(percent.enabled());
    EXPECT_TRUE(f.get("cxLabel124").enabled());
    EXPECT_EQ(fishValues()[0], 49);
    count.setItemIndex(0);
    EXPECT_EQ(percent.itemIndex(), 1);
    EXPECT_FALSE(percent.enabled());
    EXPECT_FALSE(f.get("cxLabel124").enabled());
    EXPECT_EQ(fishValues(), (std::array<long long, 6>{}));
}

TEST_F(RadarTopValues, EachRadioPutsEverythingBackToZeroAndSetsItsEnabling) {
    struct Case {
        const char* radio;
        bool single, labels, classes;
    };
    f.get<ComboBox>("cxComboBox_CastCount").setItemIndex(2);
    for (const Case c : {Case{"cxRadioBtnRadarTopValueFishClass", false, true, true},
                         Case{"cxRadioBtnRadarTopValueFishRecord", false, true, false},
                         Case{"cxRadioBtnRadarTopValue", true, false, false}}) {
        edit("cxMaskE_RadarTopValue").setNumber(70);
        for (const auto cls : kChallengeClasses) {
            edit(radarTopValueEdit(cls)).setNumber(80);
            edit(fishValueEdit(cls)).setNumber(90);
        }
        f.get<RadioButton>(c.radio).setChecked(true);
        EXPECT_EQ(edit("cxMaskE_RadarTopValue").numberOr(-1), 0) << c.radio;
        EXPECT_EQ(fishValues(), (std::array<long long, 6>{})) << c.radio;
        EXPECT_EQ(f.get("cxMaskE_RadarTopValue").enabled(), c.single) << c.radio;
        for (const auto cls : kChallengeClasses) {
            EXPECT_EQ(edit(radarTopValueEdit(cls)).numberOr(-1), 0) << c.radio;
            EXPECT_EQ(f.get(radarTopValueEdit(cls)).enabled(), c.classes) << c.radio;
            EXPECT_EQ(f.get("challengeClassLabel" + std::string(cls)).enabled(), c.labels);
        }
    }
    // Only the user's click on "by Fish Record" shows the fish record window.
    EXPECT_EQ(recordWindowShown, 0);
    f.get<RadioButton>("cxRadioBtnRadarTopValueFishRecord").mouseUp.emit();
    EXPECT_EQ(recordWindowShown, 1);
}

}  // namespace
}  // namespace brenvale::processes
