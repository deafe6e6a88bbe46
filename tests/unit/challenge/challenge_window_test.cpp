#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/windows.h"
#include "forms/controls.h"
#include "forms/table_grid.h"
#include "processes/challenge/challenge_window.h"

namespace brenvale::processes {
namespace {

using forms::CheckBox;
using forms::ComboBox;
using forms::MaskEdit;

struct ChallengeWindow : ::testing::Test {
    std::vector<std::unique_ptr<forms::Form>> windows = app::createWindows();
    forms::Form& w = find();
    forms::Form& find() {
        for (auto& f : windows)
            if (f->name() == "TFmKapisma") return *f;
        throw std::logic_error("no TFmKapisma");
    }
    void SetUp() override { connectChallengeWindowHandlers(w); }
    bool enabled(const char* n) { return w.get(n).enabled(); }
    bool on(const char* n) { return w.get<CheckBox>(n).checked(); }
};

TEST_F(ChallengeWindow, DontChooseFishEmptiesAndDisablesTheFishChoice) {
    w.get<ComboBox>("cxComboBox3").setItemIndex(4);
    w.get<CheckBox>("cxCheckBox2").setChecked(true);
    w.get<ComboBox>("cxRadioGroup2").setItemIndex(0);
    EXPECT_EQ(w.get<ComboBox>("cxComboBox3").itemIndex(), 0);
    EXPECT_FALSE(on("cxCheckBox2"));
    for (const char* n : {"cxComboBox2", "cxComboBox3", "cxCheckBox2", "cxButton2"})
        EXPECT_FALSE(enabled(n)) << n;
    w.get<ComboBox>("cxRadioGroup2").setItemIndex(1);
    for (const char* n : {"cxComboBox2", "cxComboBox3", "cxCheckBox2", "cxButton2"})
        EXPECT_TRUE(enabled(n)) << n;
}

TEST_F(ChallengeWindow, ANonZeroFishCountEmptiesTheOtherList) {
    w.get<ComboBox>("cxComboBox2").setItemIndex(3);
    w.get<ComboBox>("cxComboBox3").setItemIndex(2);
    EXPECT_EQ(w.get<ComboBox>("cxComboBox2").itemIndex(), 0);
    w.get<ComboBox>("cxComboBox2").setItemIndex(5);
    EXPECT_EQ(w.get<ComboBox>("cxComboBox3").itemIndex(), 0);
}

TEST_F(ChallengeWindow, CastRunsAndFastClaimEnableThePowersAndEndOptions) {
    struct Case {
        const char* runs;
        bool fastClaim;
        bool powers;
        bool endOptions;
    };
    for (const Case c : {Case{"0", false, false, false}, Case{"3", false, true, true},
                         Case{"3", true, true, false}}) {
        SCOPED_TRACE(std::string(c.runs) + (c.fastClaim ? " fast claim" : ""));
        w.get<CheckBox>("cxCheckBox41").setChecked(c.fastClaim);
        w.get<MaskEdit>("cxMaskEdit2").setText(c.runs);
        EXPECT_EQ(enabled("cxCheck_R1_P1"), c.powers);
        EXPECT_EQ(enabled("cxCheck_R1_P6"), c.powers);
        EXPECT_EQ(enabled("cxCheckBox60"), c.endOptions);
        EXPECT_EQ(enabled("cxMaskEdit1"), c.endOptions);
    }
    w.get<CheckBox>("cxCheckBox41").setChecked(false);
    w.get<MaskEdit>("cxMaskEdit1").setNumber(900);
    w.get<CheckBox>("cxCheckBox41").setChecked(true);  // Fast Claim clears the end options
    EXPECT_EQ(w.get<MaskEdit>("cxMaskEdit1").text(), "0");
}

TEST_F(ChallengeWindow, OneStarOptionAtMostAndANewIntervalRestartsTheCount) {
    w.get<MaskEdit>("cxMaskEdit2").setNumber(2);
    w.get<CheckBox>("cxCheckBox61").setChecked(true);
    w.get<CheckBox>("cxCheckBox63").setChecked(true);
    EXPECT_FALSE(on("cxCheckBox61"));
    EXPECT_TRUE(on("cxCheckBox63"));
    w.get<MaskEdit>("cxMaskEdit5").setNumber(200);
    w.get<MaskEdit>("cxMaskEdit4").setNumber(3);
    EXPECT_EQ(w.get<MaskEdit>("cxMaskEdit5").text(), "0");
}

TEST_F(ChallengeWindow, HasItsTitleTheCaptionsOfItsPowersAndItsStarHeading) {
    EXPECT_EQ(w.caption(), "Challenge Settings");
    const std::pair<const char*, const char*> labels[] = {
        {"cxCheck_R1_P1Label", "Power 1 :"},
        {"cxCheck_R1_P2Label", "Power 2 :"},
        {"cxCheck_R1_P3Label", "Power 3 :"},
        {"cxCheck_R1_P5Label", "Power 5 :"},
        {"cxCheck_R1_P6Label", "Power 6 :"},
        {"challengeStarLabel", "When the specified star value fish is caught."}};
    for (const auto& [name, caption] : labels)
        EXPECT_EQ(w.get<forms::Label>(name).caption(), caption) << name;
    // The heading goes with the star options: on with the cast runs, off with Fast Claim.
    EXPECT_FALSE(enabled("challengeStarLabel"));
    w.get<MaskEdit>("cxMaskEdit2").setNumber(2);
    EXPECT_TRUE(enabled("challengeStarLabel"));
    w.get<CheckBox>("cxCheckBox41").setChecked(true);
    EXPECT_FALSE(enabled("challengeStarLabel"));
}

// Each arrow counts one click more on its list's side, never "0", and stops at the last item;
// the other list goes back to "0" as when the user picks a count.
TEST_F(ChallengeWindow, TheArrowButtonsCountOneClickMore) {
    struct Case {
        const char* arrow;
        const char* list;
        const char* other;
        int before;
        int after;
    };
    for (const Case c : {Case{"cxButton3", "cxComboBox2", "cxComboBox3", 0, 1},
                         Case{"cxButton3", "cxComboBox2", "cxComboBox3", 5, 6},
                         Case{"cxButton3", "cxComboBox2", "cxComboBox3", -1, 1},
                         Case{"cxButton3", "cxComboBox2", "cxComboBox3", 30, 30},
                         Case{"cxButton4", "cxComboBox3", "cxComboBox2", 0, 1},
                         Case{"cxButton4", "cxComboBox3", "cxComboBox2", 29, 30}}) {
        SCOPED_TRACE(std::string(c.arrow) + " from " + std::to_string(c.before));
        w.get<ComboBox>(c.other).setItemIndex(4);
        w.get<ComboBox>(c.list).setItemIndex(c.before);
        w.get<forms::Button>(c.arrow).click();
        EXPECT_EQ(w.get<ComboBox>(c.list).itemIndex(), c.after);
        EXPECT_EQ(w.get<ComboBox>(c.other).itemIndex(), 0);
    }
}

TEST_F(ChallengeWindow, ResetPutsEveryOptionBackAndEmptiesThePlaceTable) {
    const std::string builtInterval = w.get<MaskEdit>("cxMaskEdit4").text();
    EXPECT_EQ(builtInterval, std::to_string(kChallengeRecheckMinutes));
    w.get<MaskEdit>("cxMaskEdit4").setNumber(0);
    w.get<ComboBox>("cxRadioGroup2").setItemIndex(0);
    w.get<MaskEdit>("cxMaskEdit2").setNumber(3);
    w.get<CheckBox>("cxCheck_R1_P2").setChecked(true);
    w.get<CheckBox>("cxCheckBox62").setChecked(true);
    w.get<MaskEdit>("cxMaskEdit1").setNumber(700);
    w.get<MaskEdit>("cxMaskEdit5").setNumber(90);
    auto& grid = w.get<forms::TableGrid>("cxGridKapisma");
    grid.edit([](forms::Table& t) { t.set(t.append(), "Time", forms::Value{"10:00:00"}); });
    int timerStops = 0;
    ChallengeWindowReset(w, [&timerStops] { ++timerStops; });
    EXPECT_EQ(w.get<ComboBox>("cxRadioGroup2").text(), "Challenge Fish");
    EXPECT_TRUE(enabled("cxComboBox2"));
    EXPECT_EQ(w.get<MaskEdit>("cxMaskEdit2").text(), "0");
    EXPECT_FALSE(on("cxCheck_R1_P2"));
    EXPECT_FALSE(enabled("cxCheck_R1_P2"));
    EXPECT_FALSE(on("cxCheckBox62"));
    EXPECT_EQ(w.get<MaskEdit>("cxMaskEdit1").text(), "0");
    EXPECT_EQ(w.get<MaskEdit>("cxMaskEdit4").text(), builtInterval);  // not 0: hidden, not re-set
    EXPECT_EQ(w.get<MaskEdit>("cxMaskEdit5").text(), "0");
    EXPECT_EQ(grid.table().recordCount(), 0u);
    EXPECT_EQ(timerStops, 1);
}

}  // namespace
}  // namespace brenvale::processes
