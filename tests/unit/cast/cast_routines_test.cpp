#include <gtest/gtest.h>

#include "actions/shared_options.h"
#include "actions/trap_toggle.h"
#include "processes/cast/cast_options.h"
#include "processes/cast/cast_process.h"
#include "tests/unit/cast/cast_fixture.h"

namespace brenvale::cast_testing {
namespace {

using processes::swipeDrag;

TEST(SwipeDrag, LaterRulesOverrideEarlierOnes) {
    struct Case {
        bool z1, z2, z3, z4;
        int drag;
    };
    const Case cases[] = {
        {false, false, false, false, 1}, {true, true, true, true, 5},
        {false, true, true, true, 4},    {true, false, true, true, 3},
        {true, true, false, true, 2},    {true, true, true, false, 1},
        {false, true, false, false, 1},  {false, false, true, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.z1 << c.z2 << c.z3 << c.z4);
        EXPECT_EQ(swipeDrag(c.z1, c.z2, c.z3, c.z4), c.drag);
    }
    EXPECT_EQ(processes::swipeRow(1).row, 635);
    EXPECT_FALSE(processes::swipeRow(1).upwards);
    EXPECT_EQ(processes::swipeRow(5).row, 325);
    EXPECT_TRUE(processes::swipeRow(5).upwards);
}

TEST(CounterText, AddsOneAfterThePrefix) {
    EXPECT_EQ(actions::incrementedCounterText("11 star : 0", "11 star : "), "11 star : 1");
    EXPECT_EQ(actions::incrementedCounterText("14 star : 41", "14 star : "), "14 star : 42");
    EXPECT_EQ(actions::incrementedCounterText("garbled", "12 star : "), "12 star : 1");
}

// ---- option handlers ----------------------------------------------------------------------------

struct CastOptionsTest : CastFixture {};

TEST_F(CastOptionsTest, UseRadarTradesThePowerGuardForTheRadarOptions) {
    control("cxCheckBox66").setChecked(true);
    control("cxCheckBox37").setChecked(true);
    EXPECT_FALSE(control("cxCheckBox1").checked());
    EXPECT_TRUE(control("cxCheckBox38").checked());
    EXPECT_TRUE(control("cxCheckBox38").enabled());
    EXPECT_TRUE(control<forms::MaskEdit>("cxMaskEdit36").enabled());
    EXPECT_TRUE(control("cxCheckBox66").enabled());
    EXPECT_FALSE(control("cxCheckBox66").checked());

    control("cxCheckBox37").setChecked(false);
    EXPECT_TRUE(control("cxCheckBox1").checked());
    EXPECT_FALSE(control<forms::MaskEdit>("cxMaskEdit37").enabled());
    EXPECT_FALSE(control("cxCheckBox38").enabled());
}

TEST_F(CastOptionsTest, FastClaimClearsAndLocksTheStopsThatNeedTheCard) {
    control("cxCheckBox62").setChecked(true);
    control<forms::ComboBox>("cxComboBox5").setItemIndex(1);
    control<forms::MaskEdit>("cxMaskEdit2").setText("7");
    control("cxCheckBox41").setChecked(true);
    EXPECT_FALSE(control("cxCheckBox62").checked());
    EXPECT_FALSE(control("cxCheckBox62").enabled());
    EXPECT_EQ(control<forms::ComboBox>("cxComboBox5").itemIndex(), 0);
    EXPECT_FALSE(control<forms::ComboBox>("cxComboBox5").enabled());
    EXPECT_EQ(control<forms::MaskEdit>("cxMaskEdit2").text(), "");
    control("cxCheckBox41").setChecked(false);
    EXPECT_TRUE(control("cxCheckBox62").enabled());
}

TEST_F(CastOptionsTest, CountListsEmptyTheirEditAndEnableItForASpecifiedNumber) {
    control<forms::ComboBox>("cxComboBox2").setItemIndex(1);
    control<forms::MaskEdit>("cxMaskEdit2").setNumber(5);
    EXPECT_TRUE(control<forms::MaskEdit>("cxMaskEdit2").enabled());
    control<forms::ComboBox>("cxComboBox2").setItemIndex(0);
    EXPECT_EQ(control<forms::MaskEdit>("cxMaskEdit2").text(), "");
    EXPECT_FALSE(control<forms::MaskEdit>("cxMaskEdit2").enabled());
}

TEST_F(CastOptionsTest, OneStarBoxAtATime) {
    control("cxCheckBox60").setChecked(true);
    control("cxCheckBox63").setChecked(true);
    EXPECT_FALSE(control("cxCheckBox60").checked());
    EXPECT_TRUE(control("cxCheckBox63").checked());
}

// ---- reward pop-ups -----------------------------------------------------------------------------

struct RoutinesTest : CastFixture {
    void SetUp() override {
        CastFixture::SetUp();
        makeCast();
        startedAsCast();
    }
};

TEST_F(RoutinesTest, RewardPopupCollectClicksWhereThePanelsSay) {
    struct Case {
        const char* what;
        std::vector<std::string> signs;
        std::vector<platform::Point> clicks;
    };
    const Case cases[] = {
        {"nothing shows", {"fishing corner"}, {}},
        {"line broke first", {"broken line", "quick claim", "green panel A"}, {}},
        {"quick claim", {"quick claim"}, {{1150, 647}}},
        {"quick claim with a blue bar", {"quick claim", "blue bar"}, {{1133, 701}}},
        {"green panel", {"green panel A"}, {{1089, 629}}},
        {"green panel behind an offer", {"green panel A", "red corner"}, {}},
        {"green panel over the fishing screen", {"green panel A", "fishing corner"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto s : {"fishing corner", "broken line", "quick claim", "green panel A", "blue bar",
                       "red corner"})
            screen->hide(s);
        for (const auto& s : c.signs) screen->show(s);
        screen->gestures.clear();
        actions::RewardPopups(*actions).RewardPopupCollect();
        std::vector<platform::Point> clicked;
        for (const auto& g : screen->gestures) clicked.push_back(g.at);
        EXPECT_EQ(clicked, c.clicks);
    }
}

TEST_F(RoutinesTest, GreenPackOpenWaitsForTheRewardScreenUntilStopped) {
    screen->show("green pack");
    rt.scheduleAfter(5min, [this] { app->button("cxButton3").click(); });
    EXPECT_TRUE(runUntilStopped([this] { actions::RewardPopups(*actions).GreenPackOpen(); }));
    EXPECT_EQ(screen->clicksAt(800, 685), 1);
    EXPECT_EQ(control<forms::MaskEdit>(app::main_controls::StepTrace).text(), "yesil_1");
    EXPECT_GE(rt.now().time_since_epoch(), 5min);
}

// ---- bait ---------------------------------------------------------------------------------------

TEST_F(RoutinesTest, TuzakKapatAcOpensTheListAndTakesTheBaitOff) {
    screen->show("bait line");
    screen->show("bait button");
    screen->onGesture = [this](const Gesture& g) {
        if (g.at == platform::Point{1043, 468}) screen->show("bait entry 3");
        if (g.at == platform::Point{781, 471}) {
            for (auto s : {"bait entry 3", "bait button"}) screen->hide(s);
        }
    };
    actions::TrapToggle(*actions).TuzakKapatAc("CAST");
    EXPECT_EQ(screen->clicksAt(1043, 468), 1);
    EXPECT_EQ(screen->clicksAt(781, 471), 1);
    EXPECT_EQ(screen->gestures.size(), 2u);
}

TEST_F(RoutinesTest, TuzakKapatAcLeavesAnUnequippedOrUnknownBaitAlone) {
    screen->show("bait line");  // the line without a lit button: no bait on
    actions::TrapToggle(*actions).TuzakKapatAc("CAST");
    const auto before = rt.now();
    screen->show("bait button");
    actions::TrapToggle(*actions).TuzakKapatAc("FISH");
    EXPECT_TRUE(screen->gestures.empty());
    EXPECT_EQ(rt.now(), before);  // an unknown kind returns without the final wait
}

// The battle's bait button has no line: its yellow count alone says a bait is on, 31 pixels of
// it, while a list entry in use still needs 41.
TEST_F(RoutinesTest, TuzakKapatAcSeesTheBattlesBaitFrom31YellowPixels) {
    struct Case {
        int buttonPixels;
        bool takenOff;
    };
    for (const Case c : {Case{30, false}, Case{31, true}, Case{40, true}}) {
        SCOPED_TRACE(c.buttonPixels);
        screen->gestures.clear();
        screen->definePatch("fb bait button", {991, 523, 1011, 544}, actions::kBaitYellow,
                            c.buttonPixels);
        // An entry lit as little as the button does not count as the one in use.
        screen->definePatch("fb entry 2 faint", {649, 523, 670, 544}, actions::kBaitYellow, 40);
        screen->definePatch("fb entry 3", {729, 523, 750, 544}, actions::kBaitYellow);
        screen->show("fb bait button");
        screen->onGesture = [this](const Gesture& g) {
            if (g.at == platform::Point{1011, 544})
                for (auto s : {"fb entry 2 faint", "fb entry 3"}) screen->show(s);
            if (g.at == platform::Point{750, 544})
                for (auto s : {"fb entry 2 faint", "fb entry 3", "fb bait button"}) screen->hide(s);
        };
        actions::TrapToggle(*actions).TuzakKapatAc("FB");
        EXPECT_EQ(screen->clicksAt(1011, 544), c.takenOff ? 1 : 0);
        EXPECT_EQ(screen->clicksAt(670, 544), 0);
        EXPECT_EQ(screen->clicksAt(750, 544), c.takenOff ? 1 : 0);
        screen->hide("fb bait button");
    }
}

TEST(BaitScreens, EveryCallerKindHasItsScreen) {
    for (auto kind : {"CAST", "DUEL", "GT", "FB"}) EXPECT_NE(actions::baitScreenFor(kind), nullptr);
    EXPECT_EQ(actions::baitScreenFor("cast"), nullptr);
    EXPECT_EQ(actions::baitScreenFor("DUEL")->entryCount, 10);
    EXPECT_FALSE(actions::baitScreenFor("FB")->baitLine.has_value());
}

// ---- resources ----------------------------------------------------------------------------------

TEST_F(RoutinesTest, KaynakToplaGoesOnTheRedBadgeAlone) {
    screen->show("fishing corner");
    resources->KaynakTopla();
    EXPECT_TRUE(screen->gestures.empty());

    screen->show("resources red");
    resources->KaynakTopla();
    std::vector<platform::Point> clicked;
    for (const auto& g : screen->gestures) clicked.push_back(g.at);
    EXPECT_EQ(clicked, (std::vector<platform::Point>{{926, 647}, {724, 604}, {985, 613}}));
}

TEST_F(RoutinesTest, KaynakToplaDoesNothingAwayFromTheCastScreen) {
    screen->show("resources red");
    resources->KaynakTopla();
    EXPECT_TRUE(screen->gestures.empty());
}

TEST_F(RoutinesTest, EveryCastTemplateBinds) {
    for (const auto& b : actions::screens::kCastBindings)
        EXPECT_NE(library.slot(b.slot), nullptr) << b.slot;
}

}  // namespace
}  // namespace brenvale::cast_testing
