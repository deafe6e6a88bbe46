#include <gtest/gtest.h>

#include <algorithm>

#include "tests/unit/cast/cast_fixture.h"
#include "tests/unit/cast/pond.h"

namespace brenvale::cast_testing {
namespace {

struct CastProcessTest : CastFixture {
    std::unique_ptr<Pond> pond;

    void SetUp() override {
        CastFixture::SetUp();
        makeCast();
        pond = std::make_unique<Pond>(rt, *screen);
        // No pop-up or bait handling unless a test asks for it.
        control("cxCheckBoxBaitCast").setChecked(false);
        control("cxCheckBox58").setChecked(false);
    }

    void passes(int n) {
        control<forms::ComboBox>("cxComboBox2").setItemIndex(1);
        control<forms::MaskEdit>("cxMaskEdit2").setNumber(n);
    }
    void stopAt(runtime::Duration d) {
        rt.scheduleAfter(d, [this] { app->button("cxButton3").click(); });
    }
    void start() { app->startButton(app::StartButton::Cast).click(); }
    [[nodiscard]] std::string status() { return control<forms::StatusBar>("dxStatusBar3").text(); }
    [[nodiscard]] int downsAt(int x, int y) const {
        const std::string want = "down " + std::to_string(x) + "," + std::to_string(y);
        return static_cast<int>(
            std::count(screen->buttonLog.begin(), screen->buttonLog.end(), want));
    }
};

TEST_F(CastProcessTest, SpecifiedNumberThreeCastsThreeTimesThenStopsOnTheFourthPass) {
    passes(3);
    control("cxCheckBox1").setChecked(false);
    start();
    EXPECT_EQ(pond->casts, 3);
    EXPECT_EQ(records.rows.size(), 3u);
    EXPECT_TRUE(control("cxCheckBox1").checked());
    EXPECT_EQ(control<forms::ComboBox>("cxComboBox2").itemIndex(), 0);
    // Emptied by the list going back to "Endless", and not counted down past that.
    EXPECT_EQ(control<forms::MaskEdit>("cxMaskEdit2").text(), "");
    EXPECT_EQ(status(), "READY");
    EXPECT_FALSE(app->state().CastIslemi);
}

TEST_F(CastProcessTest, AFinishedRunLeavesTheWatchdogOff) {
    passes(1);
    start();
    EXPECT_EQ(pond->casts, 1);
    EXPECT_FALSE(app->timer("TmBalikTakip").enabled());
    rt.advance(5min);
    EXPECT_FALSE(app->timer("TmRestart").enabled());
}

TEST_F(CastProcessTest, WithoutTheFishingScreenPictureTheStartSaysWhatIsMissingAndDoesNotRun) {
    library.setPicture("cxImage_Cast", base::Image{});
    start();
    EXPECT_EQ(pond->casts, 0);
    ASSERT_FALSE(dialogs.messages().empty());
    EXPECT_NE(dialogs.messages().back().request.text.find("cxImage_Cast"), std::string::npos);
    EXPECT_EQ(status(), "READY");
    EXPECT_FALSE(app->state().CastIslemi);
}

TEST_F(CastProcessTest, SpecifiedNumberWithAnEmptyEditRunsUntilStopped) {
    control<forms::ComboBox>("cxComboBox2").setItemIndex(1);
    stopAt(10min);
    start();
    EXPECT_GT(pond->casts, 10);
    EXPECT_EQ(control<forms::ComboBox>("cxComboBox2").itemIndex(), 1);
}

struct StarCase {
    std::uint8_t stars;
    std::vector<int> counted;
    bool stops;
};

TEST_F(CastProcessTest, StarStopsCountAndStopAsTheBoxesSay) {
    const StarCase cases[] = {{12, {11, 12}, true}, {14, {14}, false}, {13, {11, 12, 13}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stars));
        records.counted.clear();
        records.rows.clear();
        pond->casts = 0;
        readers->card.stars = c.stars;
        passes(2);
        control("cxCheckBox60").setChecked(true);  // "11"
        start();
        // A star stop ends the run after the first fish, before the pass count does.
        EXPECT_EQ(pond->casts, c.stops ? 1 : 2);
        EXPECT_EQ(records.rows.size(), c.stops ? 1u : 2u);
        EXPECT_EQ(records.counted.size(), c.counted.size() * records.rows.size());
        EXPECT_TRUE(std::equal(c.counted.begin(), c.counted.end(), records.counted.begin()));
    }
}

TEST_F(CastProcessTest, ScoreStopFiresAtEquality) {
    readers->card.score = "500";
    control<forms::ComboBox>("cxComboBox5").setItemIndex(1);
    control<forms::MaskEdit>("cxMaskEdit3").setNumber(500);
    control("cxCheckBox1").setChecked(false);
    stopAt(1h);
    start();
    EXPECT_EQ(records.rows.size(), 1u);
    EXPECT_EQ(records.rows[0].Score, 500);
    EXPECT_EQ(control<forms::ComboBox>("cxComboBox5").itemIndex(), 0);
    EXPECT_TRUE(control("cxCheckBox1").checked());
    EXPECT_LT(rt.now().time_since_epoch(), 1h);
}

TEST_F(CastProcessTest, FastClaimClosesTheCardWithEscapeAndReadsNothing) {
    control("cxCheckBox41").setChecked(true);
    passes(2);
    start();
    EXPECT_EQ(pond->casts, 2);
    EXPECT_EQ(pond->keeps, 2);
    EXPECT_EQ(readers->starReads + readers->scoreReads, 0);
    EXPECT_TRUE(records.rows.empty());
    EXPECT_EQ(std::count(screen->keysPressed.begin(), screen->keysPressed.end(), 27), 2);
}

TEST_F(CastProcessTest, StrikeCountOfExactly1500EndsTheBiteWaitButRunsTheSwipeReel) {
    pond->fight = Fight::Swipe1500;
    passes(1);
    start();
    EXPECT_EQ(records.rows.size(), 1u);
    EXPECT_GT(screen->drags(), 0);
    EXPECT_EQ(screen->clicksAt(1119, 628), 0);
}

TEST_F(CastProcessTest, InstantCatchTapsTheOfferAndRunsNoReel) {
    pond->fight = Fight::Instant;
    control("cxCheckBox17").setChecked(true);
    passes(1);
    start();
    EXPECT_EQ(screen->clicksAt(933, 674), 1);
    EXPECT_EQ(screen->clicksAt(1119, 628), 0);
    EXPECT_EQ(screen->drags(), 0);
    EXPECT_EQ(records.rows.size(), 1u);
}

TEST_F(CastProcessTest, AFishThatGotAwayIsNotRecorded) {
    pond->escapes = true;
    readers->card.stars = 12;
    control("cxCheckBox60").setChecked(true);
    passes(2);
    start();
    EXPECT_EQ(pond->casts, 2);
    EXPECT_TRUE(records.rows.empty());
    EXPECT_TRUE(records.counted.empty());
    EXPECT_EQ(readers->scoreReads, 0);
}

TEST_F(CastProcessTest, StopAfterTheCatchEndsTheRunAfterOneFish) {
    control(app::main_controls::StopAfterCatch).setChecked(true);
    stopAt(1h);
    start();
    EXPECT_EQ(pond->casts, 1);
    EXPECT_EQ(records.rows.size(), 1u);
    EXPECT_FALSE(control(app::main_controls::StopAfterCatch).checked());
    EXPECT_EQ(status(), "READY");
    EXPECT_LT(rt.now().time_since_epoch(), 1h);
}

TEST_F(CastProcessTest, AStopInTheMiddleOfAHoldReelLetsGoOfTheButtonAndPutsThePointerBack) {
    pond->fightFor = 10min;
    const platform::Point userPointer = screen->cursor;
    stopAt(60s);
    start();
    EXPECT_GE(downsAt(1119, 628), 2);  // the strike, then the hold
    EXPECT_FALSE(screen->pressed());
    EXPECT_EQ(screen->cursor, userPointer);
    EXPECT_FALSE(app->state().CastIslemi);
}

TEST_F(CastProcessTest, TheHoldReelPressesAgainOnlyWhenTheSystemReportsTheButtonUp) {
    for (bool interfered : {false, true}) {
        SCOPED_TRACE(interfered);
        screen->buttonLog.clear();
        passes(1);
        if (interfered) {
            // Shortly after the hold starts, the button comes up without the program knowing.
            screen->onPress = [this](platform::Point p) {
                if (p == platform::Point{1119, 628} && downsAt(1119, 628) == 2)
                    rt.scheduleAfter(100ms, [this] { screen->releaseBehindTheProgramsBack(); });
            };
        }
        start();
        EXPECT_EQ(downsAt(1119, 628), interfered ? 3 : 2);
    }
}

TEST_F(CastProcessTest, TheHoldReelClosesTheCardEvenWhenTheGaugeNeverShowed) {
    pond->cardWithoutGauge = true;
    control("cxCheckBox41").setChecked(true);
    passes(1);
    start();
    EXPECT_EQ(screen->clicksAt(700, 300), 3);
    EXPECT_EQ(std::count(screen->keysPressed.begin(), screen->keysPressed.end(), 27), 1);
    EXPECT_EQ(pond->keeps, 1);
}

TEST_F(CastProcessTest, UseRadarRerollsUntilTheStartsRunOut) {
    pond->radar = true;
    pond->biteAfter = 20s;
    readers->radar = {{10, false}, {20, false}};
    control("cxCheckBox37").setChecked(true);
    control<forms::MaskEdit>("cxMaskEdit36").setNumber(2);
    control<forms::MaskEdit>("cxMaskEdit37").setNumber(100);
    passes(1);
    start();
    EXPECT_EQ(pond->rerolls, 2);
    EXPECT_EQ(readers->radarReads, 2);
    EXPECT_EQ(control<forms::MaskEdit>("cxMaskEdit36").text(), "0");
    EXPECT_EQ(app->mainForm().get("cxLabel80").caption(), "Radar value top : 20");
}

TEST_F(CastProcessTest, CatchVariantsKeepsAVariantFishWithoutARoll) {
    pond->radar = true;
    pond->biteAfter = 20s;
    readers->radar = {{10, true}};
    control("cxCheckBox37").setChecked(true);
    control("cxCheckBox66").setChecked(true);
    control<forms::MaskEdit>("cxMaskEdit36").setNumber(3);
    control<forms::MaskEdit>("cxMaskEdit37").setNumber(100);
    passes(1);
    start();
    EXPECT_EQ(pond->rerolls, 0);
    EXPECT_EQ(readers->radarReads, 1);
    EXPECT_EQ(control<forms::MaskEdit>("cxMaskEdit36").text(), "2");
}

TEST_F(CastProcessTest, TheHuntScreenAtTheStartHandsOverToBossHunt) {
    screen->show("hunt screen");
    passes(0);
    start();
    EXPECT_EQ(bossHunts, 1);
}

TEST_F(CastProcessTest, TheWatchdogStopsAFrozenGameAfter120SecondsWithoutAKick) {
    pond->freezeAfterCast = true;
    control("cxCheckBox6").setChecked(true);  // "Restart is active."
    stopAt(1h);
    start();
    EXPECT_EQ(pond->casts, 1);
    EXPECT_TRUE(app->timer("TmRestart").enabled());
    EXPECT_FALSE(app->state().CastIslemi);
    EXPECT_LT(rt.now().time_since_epoch(), 3min);
    EXPECT_GT(rt.now().time_since_epoch(), 2min);
}

}  // namespace
}  // namespace brenvale::cast_testing
