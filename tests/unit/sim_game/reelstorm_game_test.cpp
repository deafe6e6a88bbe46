#include <array>
#include <chrono>
#include <cstdio>

#include "sim/game/palette.h"
#include "tests/support/case_name.h"

#include "game_fixture.h"

namespace brenvale::sim::testing {
namespace {

constexpr platform::Point kCast{1154, 704};
constexpr platform::Point kReel{1119, 628};
constexpr platform::Point kKeep{328, 690};

CatchPlan planned(FightKind fight, int stars, FishClass cls, int score) {
    CatchPlan p;
    p.fight = fight;
    p.reel = fight == FightKind::SwipeReel ? FightKind::SwipeReel : FightKind::HoldReel;
    p.biteDelay = Millis{1500};
    p.stars = stars;
    p.fishClass = cls;
    p.score = score;
    return p;
}

class GameFlow : public GameTest {
protected:
    // Holds the reel button while the needle shows in the zone, as the program does, until the
    // gauge light goes out. Gives the number of presses.
    int holdReel() {
        bool held = false;
        int presses = 0;
        for (int round = 0; round < 3000 && sees("gauge light"); ++round) {
            const bool inZone = sees("needle in zone");
            if (inZone && !held) {
                press(kReel);
                ++presses;
            }
            if (!inZone && held) release(kReel);
            held = inZone;
            wait(Millis{20});
        }
        if (held) release(kReel);
        return presses;
    }

    // The swipe rules: lit zones from the right pick the drag; drags end on their row.
    void swipeReel(int offset) {
        constexpr std::array<std::pair<int, bool>, 5> drags{
            {{635, false}, {570, false}, {465, true}, {395, true}, {325, true}}};
        for (int round = 0; round < 3000 && sees("fight gauge"); ++round) {
            const base::Image w = see();
            std::array<bool, 4> on{};
            const std::array<int, 4> xs{590, 623, 665, 700};
            for (std::size_t z = 0; z < 4; ++z)
                on[z] = similarityAt(w, "cxImageC_KaydirmaliBalikIbre",
                                     {xs[z], 120, xs[z] + 10, 130}) > 0.6;
            int drag = 5;
            if (!on[0]) drag = 5;
            if (!on[0] && on[1]) drag = 4;
            if (!on[1] && on[2]) drag = 3;
            if (!on[2] && on[3]) drag = 2;
            if (!on[3]) drag = 1;
            const auto [row, up] = drags[static_cast<std::size_t>(drag - 1)];
            const int y = row + offset;
            press({1175, up ? y + 15 : y - 15});
            for (int k = 14; k >= 0; --k) {
                wait(Millis{10});
                game->pointerMove(platform::sim::gameFromWorking({1175, up ? y + k : y - k}));
            }
            release({1175, y});
            wait(Millis{10});
        }
    }
};

TEST_F(GameFlow, CastBiteStrikeHoldReelCatchCardKeep) {
    Scenario s;
    s.script.push_back(planned(FightKind::HoldReel, 12, FishClass::Legendary, 4821));
    s.fightWorkMs = {1500, 1500};
    start(s);

    click(kCast);
    wait(Millis{100});
    click(kCast);  // the program clicks twice; the second one finds the line out
    EXPECT_FALSE(sees("fishing screen"));
    wait(Millis{1500});
    ASSERT_TRUE(sees("strike button"));
    click(kReel);
    ASSERT_TRUE(sees("fight gauge"));
    EXPECT_GT(holdReel(), 0);
    EXPECT_EQ(game->log().count(GameEventKind::FightWon), 1);
    for (int i = 0; i < 30 && !sees("catch card"); ++i) wait(Millis{100});
    ASSERT_TRUE(sees("catch card"));
    const CardReading card = readCard(see());
    EXPECT_EQ(card.stars, 12);
    EXPECT_EQ(card.fishClass, "Legendary");
    EXPECT_EQ(card.score, "4821");

    click(kKeep);
    EXPECT_TRUE(sees("fishing screen"));
    ASSERT_EQ(game->log().kept().size(), 1u);
    EXPECT_EQ(game->log().kept()[0], (LandedFish{12, FishClass::Legendary, 4821}));
}

TEST_F(GameFlow, LettingGoOfTheReelWinsNothingAndHoldingOutOfZoneBreaksTheLine) {
    Scenario s;
    s.script.push_back(planned(FightKind::HoldReel, 5, FishClass::Common, 100));
    s.lineTensionLimit = Millis{2000};
    s.fightWorkMs = {60000, 60000};
    start(s);
    click(kCast);
    wait(Millis{1500});
    click(kReel);
    press(kReel);  // held through everything
    wait(Millis{20000});
    EXPECT_EQ(game->screen(), Screen::BrokenLine);
    EXPECT_TRUE(sees("broken line"));
    EXPECT_EQ(game->log().count(GameEventKind::LineBroke), 1);
    click({1249, 76});
    EXPECT_TRUE(sees("fishing screen"));
}

class SwipeFlow : public GameFlow, public ::testing::WithParamInterface<int> {};

TEST_P(SwipeFlow, DragsByTheZonesLandTheFish) {
    Scenario s;
    s.script.push_back(planned(FightKind::SwipeReel, 14, FishClass::Rare, 98765));
    start(s);
    click(kCast);
    wait(Millis{1500});
    ASSERT_TRUE(sees("bite sign"));
    press({1175, 438});
    game->pointerMove(platform::sim::gameFromWorking({1175, 458}));
    wait(Millis{100});
    ASSERT_TRUE(sees("fight gauge"));
    swipeReel(GetParam());
    EXPECT_EQ(game->log().count(GameEventKind::FightWon), 1);
    wait(Millis{1500});
    const CardReading card = readCard(see());
    EXPECT_EQ(card.stars, 14);
    EXPECT_EQ(card.fishClass, "Rare");
    EXPECT_EQ(card.score, "98765");
}

// BlueStacks drags on the rows, the other emulators 9 pixels higher.
INSTANTIATE_TEST_SUITE_P(Offsets, SwipeFlow, ::testing::Values(0, -9),
                         ::brenvale::testsupport::CaseName{});

TEST_F(GameFlow, InstantCatchThenEscapeKeepsTheFish) {
    Scenario s;
    s.script.push_back(planned(FightKind::InstantOffer, 3, FishClass::Special, 57));
    start(s);
    click(kCast);
    wait(Millis{1500});
    ASSERT_TRUE(sees("instant offer"));
    click({933, 674});
    wait(Millis{500});
    ASSERT_TRUE(sees("catch card"));
    EXPECT_EQ(readCard(see()).score, "57");
    game->keyDown(27);
    EXPECT_TRUE(sees("fishing screen"));
    EXPECT_EQ(game->log().kept().size(), 1u);
}

TEST_F(GameFlow, AnUnstruckBiteGetsAway) {
    Scenario s;
    s.script.push_back(planned(FightKind::HoldReel, 3, FishClass::Common, 57));
    start(s);
    click(kCast);
    wait(Millis{1500 + 10000 + 100});
    EXPECT_EQ(game->screen(), Screen::Fishing);
    EXPECT_EQ(game->log().count(GameEventKind::FishEscaped), 1);
    EXPECT_TRUE(game->log().kept().empty());
}

TEST_F(GameFlow, RadarRerollShowsANewListAndPowersToggleAtTheirCorners) {
    Scenario s;
    s.radarScript = {{{321, false}}, {{45678, true}}};
    start(s);
    click({1071, 392});  // slot 4's corner: radar on
    EXPECT_TRUE(game->powerOn(4));
    EXPECT_GT(similarityAt(see(), "cxImageC_PowerCast4", {1055, 382, 1071, 392}), 0.93);
    click(kCast);
    wait(Millis{1600});
    ASSERT_TRUE(sees("radar release"));
    EXPECT_EQ(game->radarRows()[0].value, 321);
    click({172, 706});
    EXPECT_FALSE(sees("radar release"));
    wait(Millis{1100});
    ASSERT_TRUE(sees("radar release"));
    EXPECT_EQ(game->radarRows()[0].value, 45678);
    // The length mark of a five-digit value lights probe column 3; the variant mark shows.
    const base::Image w = see();
    EXPECT_GT(countAt(w, {145, 397, 157, 422}, boxes::kRadarWhite), 12);
    EXPECT_LT(countAt(w, {145, 397, 157, 422}, boxes::kRadarWhite), 25);
    EXPECT_LE(countAt(w, {127, 397, 139, 422}, boxes::kRadarWhite), 12);
    EXPECT_GT(countAt(w, {400, 386, 421, 427}, boxes::kVariantMark), 8);
}

TEST_F(GameFlow, BaitComesOffThroughItsList) {
    Scenario s;
    s.baitOn = true;
    s.baitEntry = 2;
    start(s);
    ASSERT_TRUE(sees("bait on"));
    click({1043, 468});
    EXPECT_GE(countAt(see(), {755, 470, 780, 492}, boxes::kBaitYellow), 31);
    click({781, 471});
    EXPECT_FALSE(sees("bait on"));
    EXPECT_EQ(game->log().count(GameEventKind::BaitRemoved), 1);
}

struct CloseCase {
    PopupKind kind;
    platform::Point close;
};

class PopupClose : public GameTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(PopupClose, ItsCloseClickBringsBackTheFishingScreen) {
    start();
    game->showPopup(GetParam().kind);
    EXPECT_FALSE(sees("fishing screen"));
    EXPECT_FALSE(sees("corner"));
    click({640, 200});  // nowhere in particular
    ASSERT_TRUE(game->popup().has_value());
    click(GetParam().close, {-3, 6});
    EXPECT_FALSE(game->popup().has_value());
    EXPECT_TRUE(sees("fishing screen"));
    EXPECT_TRUE(sees("corner"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PopupClose,
                         ::testing::Values(CloseCase{PopupKind::Gift, {1082, 146}},
                                           CloseCase{PopupKind::Offer, {1239, 77}},
                                           CloseCase{PopupKind::RedCornerOffer, {1239, 77}},
                                           CloseCase{PopupKind::BossFight, {641, 579}},
                                           CloseCase{PopupKind::GreenBar, {612, 330}},
                                           CloseCase{PopupKind::FirstOpen, {1189, 115}},
                                           CloseCase{PopupKind::QuickClaim, {1150, 647}},
                                           CloseCase{PopupKind::QuickClaimBlueBar, {1133, 701}},
                                           CloseCase{PopupKind::ClaimAll, {1091, 704}},
                                           CloseCase{PopupKind::GreenPanel, {1089, 629}},
                                           CloseCase{PopupKind::BlueStrip, {1133, 701}},
                                           CloseCase{PopupKind::DarkStrip, {1133, 701}},
                                           CloseCase{PopupKind::YellowBanner, {1179, 636}},
                                           CloseCase{PopupKind::TakeButton, {728, 705}}),
                         ::brenvale::testsupport::CaseName{});

TEST_F(GameFlow, QuickClaimWithTheBlueBarIgnoresTheOtherButton) {
    start();
    game->showPopup(PopupKind::QuickClaimBlueBar);
    click({1150, 647});
    EXPECT_TRUE(game->popup().has_value());
    click({1133, 701});
    EXPECT_FALSE(game->popup().has_value());
}

TEST_F(GameFlow, GreenPackLeadsToTheRewardScreenAndBack) {
    start();
    game->showGreenPack();
    click({800, 685});
    wait(Millis{1600});
    ASSERT_TRUE(sees("reward screen"));
    click({1091, 704});
    EXPECT_TRUE(sees("fishing screen"));
    EXPECT_FALSE(sees("green pack"));
}

TEST_F(GameFlow, AFreezeStopsReactingAndChangingUntilTheAppRestarts) {
    Scenario s;
    s.freezes.push_back({Millis{1000}, std::nullopt});
    start(s);
    wait(Millis{1500});
    ASSERT_TRUE(game->frozen());
    const base::Image before = game->render();
    click(kCast);
    game->showPopup(PopupKind::Gift);  // the game's own doings stop showing too
    wait(Millis{60000});
    EXPECT_EQ(game->render(), before);
    EXPECT_EQ(game->log().count(GameEventKind::Cast), 0);

    game->restartApp();
    EXPECT_FALSE(sees("fishing screen"));
    wait(Millis{8100});
    EXPECT_TRUE(sees("first-open"));
    click({1189, 115});
    EXPECT_TRUE(sees("fishing screen"));
}

TEST_F(GameFlow, AFreezeWithALengthEndsOnTheFishingScreen) {
    Scenario s;
    s.script.push_back(planned(FightKind::HoldReel, 5, FishClass::Common, 100));
    s.freezes.push_back({Millis{2000}, Millis{30000}});
    start(s);
    click(kCast);
    wait(Millis{2000});
    EXPECT_TRUE(game->frozen());  // froze while the line was out
    wait(Millis{31000});
    EXPECT_FALSE(game->frozen());
    EXPECT_TRUE(sees("fishing screen"));
}

TEST_F(GameFlow, ACrashShowsTheHomeScreenUntilTheIconIsTapped) {
    Scenario s;
    s.crashes.push_back(Millis{500});
    start(s);
    wait(Millis{600});
    EXPECT_EQ(game->screen(), Screen::Home);
    for (const NamedTest& t : castScreenTests()) EXPECT_FALSE(t.holds(see())) << t.name;
    click({134, 280}, {0, 0});
    wait(Millis{8100});
    EXPECT_TRUE(sees("first-open"));
    EXPECT_EQ(game->log().count(GameEventKind::Relaunch), 1);
}

// Not a pass/fail figure (machines differ): prints what a capture of the game costs.
TEST_F(GameFlow, ARenderIsCheap) {
    start();
    constexpr int kRenders = 200;
    std::size_t sink = 0;
    auto perRender = [&](bool change) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kRenders; ++i) {
            if (change) click({1071, 392});  // a power toggles: the picture changes
            sink += game->render().pixels().size();
        }
        const auto t1 = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::micro>(t1 - t0).count() / kRenders;
    };
    const double still = perRender(false);
    const double changing = perRender(true);
    RecordProperty("us_per_render_unchanged", std::to_string(still));
    RecordProperty("us_per_render_changed", std::to_string(changing));
    std::printf("render: %.0f us unchanged, %.0f us after a change (1280x720)\n", still, changing);
    EXPECT_EQ(sink, std::size_t{2 * kRenders} * 1280 * 720);
}

}  // namespace
}  // namespace brenvale::sim::testing
