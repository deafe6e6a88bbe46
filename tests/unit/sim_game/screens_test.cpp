// Each screen of the game, rendered, passes the screen tests that identify it and fails every
// other Cast-mode test.
#include <cctype>
#include <set>

#include "game_fixture.h"
#include "sim/game/palette.h"

namespace brenvale::sim::testing {
namespace {

struct ScreenCase {
    const char* name;
    std::function<void(GameTest&, Scenario&)> prepare;  // before the game starts
    std::function<void(GameTest&)> reach;               // drives the game there
    std::set<std::string> passes;
};

CatchPlan planned(FightKind fight, FightKind reel = FightKind::HoldReel) {
    CatchPlan p;
    p.fight = fight;
    p.reel = reel;
    p.biteDelay = Millis{1000};
    p.stars = 12;
    p.fishClass = FishClass::Epic;
    p.score = 4321;
    return p;
}

class ScreensTest : public GameTest, public ::testing::WithParamInterface<ScreenCase> {
public:
    // Lets the table's lambdas reach the fixture's helpers.
    using GameTest::click;
    using GameTest::game;
    using GameTest::press;
    using GameTest::wait;
};

void none(GameTest&, Scenario&) {}
void stay(GameTest&) {}

auto popupCase(const char* name, PopupKind kind, std::set<std::string> passes) {
    return ScreenCase{name, none,
                      [kind](GameTest& g) { static_cast<ScreensTest&>(g).game->showPopup(kind); },
                      std::move(passes)};
}

auto script(CatchPlan plan) {
    return [plan](GameTest&, Scenario& s) { s.script.push_back(plan); };
}

constexpr platform::Point kCast{1154, 704};

TEST_P(ScreensTest, PassesItsOwnTestsAndNoOther) {
    const ScreenCase& c = GetParam();
    Scenario scenario;
    c.prepare(*this, scenario);
    start(std::move(scenario));
    c.reach(*this);
    const vision::Image working = see();
    for (const NamedTest& test : castScreenTests())
        EXPECT_EQ(test.holds(working), c.passes.contains(test.name))
            << c.name << " screen, test " << test.name << " (game on " << nameOf(game->screen())
            << ")";
}

auto& T(GameTest& g) {
    return static_cast<ScreensTest&>(g);
}

INSTANTIATE_TEST_SUITE_P(
    Cast, ScreensTest,
    ::testing::Values(
        ScreenCase{"fishing", none, stay, {"fishing screen", "corner"}},
        ScreenCase{"fishing, powers on, event layout, bait on",
                   [](GameTest&, Scenario& s) {
                       s.eventLayout = true;
                       s.powersOn = {true, true, true, true, true, true};
                       s.baitOn = true;
                       s.baitLook = BaitLook::Grey;
                   },
                   stay,
                   {"fishing screen", "corner", "bait on"}},
        ScreenCase{"line out", none, [](GameTest& g) { T(g).click(kCast); }, {"corner"}},
        ScreenCase{"radar",
                   [](GameTest&, Scenario& s) {
                       s.powersOn[3] = true;
                       s.radarScript.push_back({{1234, false}, {567, true}});
                   },
                   [](GameTest& g) {
                       T(g).click(kCast);
                       T(g).wait(Millis{1600});
                   },
                   {"radar release"}},
        ScreenCase{"bite, strike button",
                   script(planned(FightKind::HoldReel)),
                   [](GameTest& g) {
                       T(g).click(kCast);
                       T(g).wait(Millis{1100});
                   },
                   {"strike button"}},
        ScreenCase{"bite, swipe marker",
                   script(planned(FightKind::SwipeReel, FightKind::SwipeReel)),
                   [](GameTest& g) {
                       T(g).click(kCast);
                       T(g).wait(Millis{1100});
                   },
                   {"bite sign"}},
        ScreenCase{"instant-catch offer",
                   script(planned(FightKind::InstantOffer)),
                   [](GameTest& g) {
                       T(g).click(kCast);
                       T(g).wait(Millis{1100});
                   },
                   {"strike button", "instant offer"}},
        ScreenCase{"hold fight",
                   script(planned(FightKind::HoldReel)),
                   [](GameTest& g) {
                       T(g).click(kCast);
                       T(g).wait(Millis{1100});
                       T(g).click({1119, 628});
                   },
                   {"fight gauge", "gauge light"}},
        ScreenCase{"swipe fight",
                   script(planned(FightKind::SwipeReel, FightKind::SwipeReel)),
                   [](GameTest& g) {
                       T(g).click(kCast);
                       T(g).wait(Millis{1100});
                       T(g).press({1175, 438});
                   },
                   {"fight gauge", "gauge light"}},
        ScreenCase{"catch card",
                   script(planned(FightKind::InstantOffer)),
                   [](GameTest& g) {
                       T(g).click(kCast);
                       T(g).wait(Millis{1100});
                       T(g).click({933, 674});
                       T(g).wait(Millis{500});
                   },
                   {"catch card", "keep button"}},
        ScreenCase{"catch card with multi-hook arrow",
                   [](GameTest&, Scenario& s) {
                       CatchPlan p = planned(FightKind::InstantOffer);
                       p.multiHook = true;
                       s.script.push_back(p);
                   },
                   [](GameTest& g) {
                       T(g).click(kCast);
                       T(g).wait(Millis{1100});
                       T(g).click({933, 674});
                       T(g).wait(Millis{500});
                   },
                   {"catch card", "keep button", "multi-hook arrow"}},
        ScreenCase{"broken line",
                   script(planned(FightKind::LineBreak)),
                   [](GameTest& g) {
                       T(g).click(kCast);
                       T(g).wait(Millis{1100});
                       T(g).click({1119, 628});
                       T(g).wait(Millis{3200});
                   },
                   {"broken line"}},
        ScreenCase{
            "loose line", none, [](GameTest& g) { T(g).game->showLooseLine(); }, {"loose line"}},
        ScreenCase{"hunt",
                   [](GameTest&, Scenario& s) { s.startOnHuntScreen = true; },
                   stay,
                   {"hunt screen"}},
        ScreenCase{"green pack",
                   none,
                   [](GameTest& g) { T(g).game->showGreenPack(); },
                   {"fishing screen", "corner", "green pack"}},
        ScreenCase{"reward screen",
                   none,
                   [](GameTest& g) {
                       T(g).game->showGreenPack();
                       T(g).click({800, 685});
                       T(g).wait(Millis{1600});
                   },
                   {"reward screen", "claim all"}},
        ScreenCase{"resources ready (red only)",
                   [](GameTest&, Scenario& s) { s.resourceSign = ResourceSign::RedCount; },
                   [](GameTest& g) { T(g).game->showResourcesReady(); },
                   {"fishing screen", "corner", "resources ready"}},
        ScreenCase{"build dialog",
                   none,
                   [](GameTest& g) {
                       T(g).game->showResourcesReady();
                       T(g).click({926, 647});
                       T(g).wait(Millis{1100});
                   },
                   {"build dialog"}},
        popupCase("gift", PopupKind::Gift, {"gift"}),
        popupCase("offer", PopupKind::Offer, {"offer"}),
        popupCase("red corner offer", PopupKind::RedCornerOffer, {"offer", "red corner"}),
        popupCase("boss fight", PopupKind::BossFight, {"boss fight"}),
        popupCase("green bar", PopupKind::GreenBar, {"green bar"}),
        popupCase("first-open", PopupKind::FirstOpen, {"first-open"}),
        popupCase("quick claim", PopupKind::QuickClaim, {"quick claim"}),
        popupCase("quick claim, blue bar", PopupKind::QuickClaimBlueBar,
                  {"quick claim", "blue bar", "blue strip"}),
        popupCase("claim all", PopupKind::ClaimAll, {"claim all"}),
        popupCase("green panel", PopupKind::GreenPanel, {"green panel A"}),
        popupCase("blue strip", PopupKind::BlueStrip, {"blue strip"}),
        popupCase("dark strip", PopupKind::DarkStrip, {"dark strip"}),
        popupCase("yellow banner", PopupKind::YellowBanner, {"yellow banner"}),
        popupCase("take button", PopupKind::TakeButton, {"take button"})),
    [](const ::testing::TestParamInfo<ScreenCase>& param) {
        std::string name;
        for (const char ch : std::string(param.param.name))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(Palette, EveryColourLiesInsideItsBox) {
    for (const vision::HsvBox& box : allBoxes())
        EXPECT_TRUE(box.contains(vision::toHsv(colourIn(box))))
            << box.h1 << "-" << box.h2 << " " << box.s1 << "-" << box.s2;
}

class SeaTest : public GameTest {};

TEST_F(SeaTest, TheBareSeaLiesOutsideEveryBox) {
    Scenario s;
    s.script.push_back(planned(FightKind::InstantOffer));
    start(s);
    click(kCast);
    wait(Millis{1100});
    click({933, 674});  // the fish is landing: nothing but the sea shows
    ASSERT_EQ(game->screen(), Screen::Landing);
    const vision::Image working = see();
    for (const vision::HsvBox& box : allBoxes())
        EXPECT_EQ(countAt(working, {1, 32, 1281, 752}, box), 0) << box.h1 << "-" << box.h2;
}

}  // namespace
}  // namespace brenvale::sim::testing
