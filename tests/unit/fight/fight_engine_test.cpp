#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "processes/fight/fight_modes.h"
#include "tests/unit/cast/cast_fixture.h"

namespace brenvale::cast_testing {
namespace {

using processes::FightMode;
using processes::swipeDrag;

// The four ways the processes word the swipe rule agree with the one rule on every combination.
TEST(SwipeRule, TheFourWordingsAgreeOnAllSixteenZoneCombinations) {
    // Later rules override earlier ones (Cast, Duel, Challenge with Radar).
    const auto overriding = [](bool a, bool b, bool c, bool d) {
        int level = 5;
        if (!a) level = 5;
        if (!a && b) level = 4;
        if (!b && c) level = 3;
        if (!c && d) level = 2;
        if (!d) level = 1;
        return level;
    };
    // The same without the first, empty rule (Duel, Challenge with Radar).
    const auto overridingShort = [](bool a, bool b, bool c, bool d) {
        int level = 5;
        if (!a && b) level = 4;
        if (!b && c) level = 3;
        if (!c && d) level = 2;
        if (!d) level = 1;
        return level;
    };
    // First failing zone from the right (Fishing Battle).
    const auto fromTheRight = [](bool a, bool b, bool c, bool d) {
        return !d ? 1 : !c ? 2 : !b ? 3 : !a ? 4 : 5;
    };
    for (int bits = 0; bits < 16; ++bits) {
        const bool z1 = bits & 1, z2 = bits & 2, z3 = bits & 4, z4 = bits & 8;
        SCOPED_TRACE(testing::Message() << z1 << z2 << z3 << z4);
        const int level = swipeDrag(z1, z2, z3, z4);
        EXPECT_EQ(overriding(z1, z2, z3, z4), level);
        EXPECT_EQ(overridingShort(z1, z2, z3, z4), level);
        EXPECT_EQ(fromTheRight(z1, z2, z3, z4), level);
    }
}

// Where a mode's fight shows on the scripted screen.
struct Look {
    std::string gauge;
    std::string otherGauge;  // a second gauge form that ends the swipe reel's wait; may be empty
    std::string light;       // empty: the gauge itself keeps the fight on
    std::string hold;        // the needle, or the bar probe's pixel
    int zoneRow = 120;
};

struct Row {
    const FightMode* mode;
    Look look;
};

const Look kLow{"fight gauge", "", "gauge light", "needle in zone", 120};
const Look kHigh{"gauge3", "", "light right", "needle high", 113};
const Look kEvent{"fight gauge", "gauge3", "light right", "needle high", 113};
const Look kBoss{"boss gauge", "", "", "bar probe", 0};

const Row kRows[] = {
    {&processes::kCastFight, kLow},
    {&processes::kDuelFight, kHigh},
    {&processes::kBossHuntFight, kBoss},
    {&processes::kFishingBattleFight, kHigh},
    {&processes::kGrandTournamentFight, kEvent},
    {&processes::kLuckyLuresFight, kEvent},
    {&processes::kChallengeRadarFight, kLow},
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.mode->name;
}

std::string rowName(const testing::TestParamInfo<Row>& info) {
    std::string name(info.param.mode->name);
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

enum class Bite { Hold, Swipe, Instant };

struct FightEngineTest : CastFixture, testing::WithParamInterface<Row> {
    std::optional<platform::Point> saved;
    platform::Point userPointer{};
    runtime::Instant fightStart{};
    bool started = false;
    int swipeLevel = 3;
    bool gaugeShows = true;
    std::string gaugeForm;  // the gauge shown in place of the look's; empty: the look's
    runtime::Duration inZoneFor = 800ms;
    runtime::Duration fightFor = 1500ms;

    void SetUp() override {
        CastFixture::SetUp();
        startedAsCast();
        static constexpr actions::SlotBinding kMore[] = {{"ImageEnV_BalikIbresi3", ""},
                                                         {"ImageEnV_BH_BalikIbresi", ""}};
        actions->bind(kMore);
        auto& s = *screen;
        s.definePicture("gauge3", "cxImageC1_BalikIbresi3", 620, 93);
        s.definePatch("light right", {408, 97, 418, 110}, {175, 195, 61, 81, 68, 88});
        s.definePicture("needle high", "cxImageC1_CastIbre2", 648, 113);
        s.definePicture("boss gauge", "cxImageC_BH_BalikIbresi", 387, 123);
        s.definePatch("boss bar", {600, 99, 641, 100}, {0, 3, 0, 3, 60, 97});
        s.definePatch("bar probe", {620, 112, 621, 113}, {0, 12, 0, 25, 6, 45});
        for (int z = 0; z < 4; ++z)
            s.definePicture("zone high " + std::to_string(z + 1), "cxImageC_KaydirmaliBalikIbre",
                            processes::kSwipeZones[static_cast<std::size_t>(z)].x, 113);
        userPointer = screen->cursor;
        auto& trace = app->mainForm().get<forms::MaskEdit>("cxMaskEdit7");
        trace.changed.connect([this, &trace] { labels.push_back(trace.text()); });
    }
    std::vector<std::string> labels;  // the step trace, in order

    [[nodiscard]] bool written(processes::Label label) const {
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    }

    [[nodiscard]] const FightMode& mode() const { return *GetParam().mode; }
    [[nodiscard]] const Look& look() const { return GetParam().look; }

    std::string zone(int z) const {
        return look().zoneRow == 113 ? "zone high " + std::to_string(z)
                                     : "zone " + std::to_string(z);
    }

    void showFight() {
        started = true;
        fightStart = rt.now();
        for (auto sign : {"strike button", "bite sign", "instant offer"}) screen->hide(sign);
        if (!gaugeShows) return;
        const std::string gauge = gaugeForm.empty() ? look().gauge : gaugeForm;
        screen->show(gauge);
        if (!look().light.empty()) screen->show(look().light);
        if (look().gauge == "boss gauge") screen->show("boss bar");
        screen->show(look().hold);
        for (int z = 1; z <= 4; ++z)
            if (z >= 6 - swipeLevel) screen->show(zone(z));
        rt.scheduleAfter(inZoneFor, [this] { screen->hide(look().hold); });
        rt.scheduleAfter(fightFor, [this, gauge] {
            for (const auto& sign : {gauge, look().light, std::string("boss bar")})
                screen->hide(sign);
            for (int z = 1; z <= 4; ++z) screen->hide(zone(z));
        });
    }

    // The bite shows; the fight starts at the strike (hold) or at the grab (swipe).
    void bite(Bite kind) {
        if (kind == Bite::Swipe) {
            screen->show("bite sign");
        } else {
            screen->show("strike button");
            if (kind == Bite::Instant) screen->show("instant offer");
        }
        screen->onPress = [this, kind](platform::Point p) {
            if (started) return;
            if (kind == Bite::Hold && p == platform::Point{1119, 628}) showFight();
            if (kind == Bite::Swipe && p == platform::Point{1175, 438}) showFight();
        };
    }

    processes::FightOutcome fight(bool fastClaim = false) {
        const processes::FightCall call{
            *actions, [] {}, 200ms, [] { return true; }, [fastClaim] { return fastClaim; }, saved};
        return processes::playFight(mode(), call);
    }

    [[nodiscard]] int downsAtReel() const {
        return static_cast<int>(
            std::count(screen->buttonLog.begin(), screen->buttonLog.end(), "down 1119,628"));
    }
    [[nodiscard]] int escapes() const {
        return static_cast<int>(
            std::count(screen->keysPressed.begin(), screen->keysPressed.end(), 27));
    }
};

// The needle (or the bar probe) in the zone for 800 ms: pressed once, let go when it leaves;
// a button the system let go of behind the program's back is pressed again at the next check only.
TEST_P(FightEngineTest, TheHoldReelHoldsInTheZoneAndPressesAgainOnlyWhenTheButtonCameUp) {
    for (const bool interfered : {false, true}) {
        SCOPED_TRACE(interfered);
        screen->buttonLog.clear();
        screen->gestures.clear();
        started = false;
        bite(Bite::Hold);
        std::optional<bool> heldInZone, heldOutOfZone;
        const auto strikeDone = screen->onPress;
        screen->onPress = [&](platform::Point p) {
            const bool wasStarted = started;
            strikeDone(p);
            if (wasStarted || !started) return;
            if (interfered)
                rt.scheduleAfter(300ms, [this] { screen->releaseBehindTheProgramsBack(); });
            rt.scheduleAfter(600ms, [&] { heldInZone = screen->pressed(); });
            rt.scheduleAfter(1100ms, [&] { heldOutOfZone = screen->pressed(); });
        };
        const auto out = fight();
        EXPECT_TRUE(out.strike);
        EXPECT_EQ(out.reel, processes::ReelPlayed::Hold);
        EXPECT_EQ(heldInZone, true);
        EXPECT_EQ(heldOutOfZone, false);
        // The strike, the hold, and the re-press after the button came up.
        EXPECT_EQ(downsAtReel(), interfered ? 3 : 2);
        EXPECT_EQ(screen->clicksAt(700, 300), mode().hold.close.taps);
        EXPECT_FALSE(screen->pressed());
        EXPECT_EQ(screen->cursor, userPointer);
    }
}

TEST_P(FightEngineTest, TheSwipeReelDragsByTheLevelTheZonesShow) {
    if (!mode().swipe.played) GTEST_SKIP() << "this mode plays no swipe reel";
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        screen->gestures.clear();
        started = false;
        swipeLevel = level;
        bite(Bite::Swipe);
        const auto out = fight();
        EXPECT_FALSE(out.strike);
        EXPECT_EQ(out.reel, processes::ReelPlayed::Swipe);
        const auto want = processes::swipeRow(level);
        const auto drag =
            std::find_if(screen->gestures.begin(), screen->gestures.end(), [](const Gesture& g) {
                return g.kind == Gesture::Kind::Drag && std::abs(g.at.y - g.to.y) == 15;
            });
        ASSERT_NE(drag, screen->gestures.end());
        EXPECT_EQ(drag->to.y, want.row);
        EXPECT_EQ(drag->to.y < drag->at.y, want.upwards);
        EXPECT_FALSE(screen->pressed());
        EXPECT_EQ(screen->cursor, userPointer);
    }
}

TEST_P(FightEngineTest, TheInstantCatchTapsTheOfferAndPlaysNoReel) {
    if (!mode().instant.offered) GTEST_SKIP() << "this mode has no instant catch";
    bite(Bite::Instant);
    const auto out = fight(/*fastClaim=*/true);
    EXPECT_TRUE(out.instant);
    EXPECT_EQ(out.reel, processes::ReelPlayed::None);
    EXPECT_EQ(screen->clicksAt(933, 674), 1);
    EXPECT_EQ(screen->clicksAt(700, 300), 3);
    EXPECT_EQ(screen->clicksAt(1119, 628), 0);
    EXPECT_EQ(escapes(), mode().instant.close.escapeOnFastClaim ? 1 : 0);
}

// A stop in any wait of the fight ends it with the button up and the pointer where it was.
TEST_P(FightEngineTest, AStopInEveryWaitLetsGoOfTheButton) {
    struct Case {
        const char* wait;
        Bite bite;
        bool gaugeShows;
        runtime::Duration stopAt;
        bool inTheClose = false;
    };
    const Case cases[] = {
        {"strike wait", Bite::Hold, true, 100ms},
        {"gauge wait after the strike", Bite::Hold, false, 2s},
        {"hold reel pass", Bite::Hold, true, 600ms},
        {"hold reel close", Bite::Hold, true, 1700ms, true},
        {"swipe handle grab", Bite::Swipe, true, 230ms},
        {"gauge wait after the grab", Bite::Swipe, false, 2s},
        {"swipe drags", Bite::Swipe, true, 800ms},
    };
    for (const auto& c : cases) {
        if (c.bite == Bite::Swipe && !mode().swipe.played) continue;
        if (c.inTheClose && mode().hold.close.settle.count() == 0) continue;
        SCOPED_TRACE(c.wait);
        started = false;
        gaugeShows = c.gaugeShows;
        fightFor = 1200ms;
        bite(c.bite);
        app->state().Durdur = true;
        rt.scheduleAfter(c.stopAt, [this] { app->state().Durdur = false; });
        // Unwound by the stop, or ended at a loop test that saw it: either way, let go.
        (void)runUntilStopped([this] { (void)fight(); });
        EXPECT_FALSE(screen->pressed());
        EXPECT_EQ(screen->cursor, userPointer);
        rt.pumpFor(5s);  // let the scripted fight run out before the next case
        for (auto sign : {"strike button", "bite sign"}) screen->hide(sign);
    }
}

// However the fight ends, the button is let go before the pointer moves anywhere but along the
// swipe handle's column: going back to the user's place, or to the catch card's taps, with the
// button still down would drag across the desktop.
TEST_P(FightEngineTest, EveryWayOutLetsGoOfTheButtonBeforeThePointerMoves) {
    struct Case {
        const char* end;
        Bite bite;
        bool gaugeShows = true;
        bool otherGauge = false;      // the look's second gauge form
        bool inZoneToTheEnd = false;  // the fight ends with the button held
    };
    const Case cases[] = {
        {"hold reel: the catch card, no gauge", Bite::Hold, false},
        {"hold reel: the fight ends while held", Bite::Hold, true, false, true},
        {"swipe reel: the catch card, no gauge", Bite::Swipe, false},
        {"swipe reel: the fight ends", Bite::Swipe},
        {"swipe reel: the gauge form that keeps no drags", Bite::Swipe, true, true},
    };
    for (const auto& c : cases) {
        if (c.bite == Bite::Swipe && !mode().swipe.played) continue;
        if (c.otherGauge && look().otherGauge.empty()) continue;
        // The boss gauge wait ends on the gauge only (or a stop, tested below).
        if (!c.gaugeShows && &mode() == &processes::kBossHuntFight) continue;
        SCOPED_TRACE(c.end);
        screen->heldMoves.clear();
        started = false;
        saved = userPointer;  // as an earlier reel left it
        gaugeShows = c.gaugeShows;
        gaugeForm = c.otherGauge ? look().otherGauge : "";
        inZoneFor = c.inZoneToTheEnd ? 3s : 800ms;
        bite(c.bite);
        if (!c.gaugeShows) rt.scheduleAfter(1s, [this] { screen->show("catch card"); });
        (void)fight();
        for (const auto& p : screen->heldMoves) EXPECT_EQ(p.x, 1175) << p.x << "," << p.y;
        EXPECT_FALSE(screen->pressed());
        EXPECT_EQ(screen->cursor, userPointer);
        rt.pumpFor(5s);
        for (auto sign : {"strike button", "bite sign", "catch card"}) screen->hide(sign);
    }
}

// A run's first fight has no P from an earlier reel: a catch without a reel leaves the pointer
// where the user has it, not at the screen's corner.
TEST_P(FightEngineTest, TheFirstFightWithoutAReelLeavesThePointerWhereTheUserHasIt) {
    if (mode().instant.offered) {
        bite(Bite::Instant);
        const auto out = fight();
        EXPECT_TRUE(out.instant);
        EXPECT_EQ(screen->cursor, userPointer);
    }
    if (mode().hold.closeWithoutGauge) {
        started = false;
        gaugeShows = false;
        bite(Bite::Hold);
        rt.scheduleAfter(1s, [this] { screen->show("catch card"); });
        const auto out = fight();
        EXPECT_FALSE(out.gaugeSeen);
        EXPECT_EQ(screen->cursor, userPointer);
    }
}

// A reel's label is written only when that reel follows: not before an instant catch's taps, not
// before the other reel, not when the mode plays no reel for the bite.
TEST_P(FightEngineTest, AReelsLabelIsWrittenOnlyWhenThatReelFollows) {
    const auto& l = mode().labels;
    for (const Bite b : {Bite::Hold, Bite::Swipe, Bite::Instant}) {
        if (b == Bite::Instant && !mode().instant.offered) continue;
        SCOPED_TRACE(static_cast<int>(b));
        started = false;
        labels.clear();
        bite(b);
        (void)fight();
        const bool hold = b == Bite::Hold;
        const bool swipe = b == Bite::Swipe && mode().swipe.played;
        const std::pair<processes::Label, bool> want[] = {
            {l.beforeHold, hold}, {l.beforeSwipe, swipe}, {l.beforeReel, hold || swipe}};
        for (const auto& [label, follows] : want) {
            if (label.empty()) continue;
            EXPECT_EQ(written(label), follows) << label;
        }
        rt.pumpFor(5s);
        for (auto sign : {"strike button", "bite sign", "instant offer"}) screen->hide(sign);
    }
}

// Challenge with Radar's hold reel writes each of its steps, the one at the gauge included, and
// its close's label also when the gauge never showed.
struct ChallengeRadarFightTest : FightEngineTest {};

TEST_P(ChallengeRadarFightTest, TheHoldReelWritesEveryStep) {
    bite(Bite::Hold);
    (void)fight();
    const std::vector<std::string> start(labels.begin(),
                                         labels.begin() + std::min<std::size_t>(6, labels.size()));
    EXPECT_EQ(start,
              (std::vector<std::string>{"cr_15", "cr_17", "cr_18", "cr_19", "cr_20", "cr_21"}));
    rt.pumpFor(5s);
    screen->hide("strike button");
    started = false;
    gaugeShows = false;
    labels.clear();
    bite(Bite::Hold);
    rt.scheduleAfter(1s, [this] { screen->show("catch card"); });
    (void)fight();
    EXPECT_EQ(labels, (std::vector<std::string>{"cr_15", "cr_17", "cr_18", "cr_24", "cr_28"}));
}

INSTANTIATE_TEST_SUITE_P(EveryMode, FightEngineTest, testing::ValuesIn(kRows), rowName);
INSTANTIATE_TEST_SUITE_P(OneMode, ChallengeRadarFightTest,
                         testing::Values(Row{&processes::kChallengeRadarFight, kLow}), rowName);

}  // namespace
}  // namespace brenvale::cast_testing
