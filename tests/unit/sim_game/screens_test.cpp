// Each screen of the game, rendered, passes the screen tests that identify it and fails every
// other Cast-mode test.
#include <algorithm>
#include <cctype>
#include <set>
#include <span>
#include <vector>

#include "actions/resource_collection.h"
#include "actions/reward_popups.h"
#include "game_fixture.h"
#include "processes/cast/cast_screen_tests.h"
#include "sim/game/palette.h"
#include "vision/readers/reader_layout.h"
#include "vision/templates/catalogue.h"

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
    using GameTest::see;
    using GameTest::start;
    using GameTest::wait;
};

// A second game driven by the same table, beside the test's own.
class SecondGame final : public ScreensTest {
    void TestBody() override {}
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
    const base::Image working = see();
    for (const NamedTest& test : castScreenTests())
        EXPECT_EQ(test.holds(working), c.passes.contains(test.name))
            << c.name << " screen, test " << test.name << " (game on " << nameOf(game->screen())
            << ")";
}

bool samePixels(const base::Image& a, const base::Image& b, base::Region r) {
    r = base::clipRegion(r, a.width(), a.height());
    for (int y = r.y; y < r.y1; ++y)
        if (!std::equal(a.row(y) + r.x, a.row(y) + r.x1, b.row(y) + r.x)) return false;
    return true;
}

// Every region Cast and the routines it runs compare pictures in.
std::vector<base::Region> castTestRegions() {
    std::vector<base::Region> out;
    const auto add = [&](std::span<const vision::ScreenTest> table) {
        for (const vision::ScreenTest& t : table) out.push_back(t.region);
    };
    add(processes::kCastTests);
    add(actions::screens::kPowerSlots);
    add(actions::screens::kEventPowerSlots);
    add(actions::kRewardTests);
    add(actions::kResourceTests);
    out.push_back(processes::kNeedleInZone);
    for (const base::Region& r : processes::kSwipeZones) out.push_back(r);
    return out;
}

std::vector<actions::ColourCount> castCounts() {
    std::vector<actions::ColourCount> out(processes::kCastCounts.begin(),
                                          processes::kCastCounts.end());
    out.insert(out.end(), actions::kRewardCounts.begin(), actions::kRewardCounts.end());
    out.insert(out.end(), actions::kResourceCounts.begin(), actions::kResourceCounts.end());
    return out;
}

// Pixels that differ between the two pictures where either lies inside a box something counts.
int countedChanges(const base::Image& a, const base::Image& b) {
    std::vector<vision::HsvBox> counted(allBoxes().begin(), allBoxes().end());
    for (const actions::ColourCount& c : castCounts()) counted.push_back(c.box);
    for (const auto& box : vision::kRadarProbeBoxes) counted.push_back(box);
    for (const auto& box : vision::kRadarOverlayBoxes) counted.push_back(box);
    for (const auto& box : vision::kRadarVariantBoxes) counted.push_back(box);
    const auto inside = [&](base::Rgb c) {
        const vision::Hsv hsv = vision::toHsv(c);
        return std::any_of(counted.begin(), counted.end(),
                           [&](const vision::HsvBox& box) { return box.contains(hsv); });
    };
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const base::Rgb p = a.pixel(x, y);
            const base::Rgb q = b.pixel(x, y);
            if (!(p == q) && (inside(p) || inside(q))) ++n;
        }
    return n;
}

// The scene changes nothing the program reads: the same screen with and without it gives the same
// pixels wherever a picture is compared, the same similarity at every catalogue site and the same
// number for every colour count of Cast, and no pixel the scene changed lies in a counted box.
TEST_P(ScreensTest, TheSceneChangesNothingTheProgramReads) {
    const ScreenCase& c = GetParam();
    SecondGame bare;
    Scenario withScene;
    Scenario without;
    c.prepare(*this, withScene);
    c.prepare(bare, without);
    start(std::move(withScene));
    bare.start(std::move(without));
    bare.game->showScene(false);
    c.reach(*this);
    c.reach(bare);
    ASSERT_EQ(game->screen(), bare.game->screen());
    const base::Image seen = see();
    const base::Image plain = bare.see();
    EXPECT_FALSE(seen == plain) << c.name << ": no scene shows";

    for (const vision::ComparisonSite& site : vision::comparisonSites()) {
        EXPECT_TRUE(samePixels(seen, plain, site.region)) << c.name << ", " << site.picture;
        if (!pack().picture(site.picture).empty()) {
            EXPECT_EQ(similarityAt(seen, site.picture, site.region),
                      similarityAt(plain, site.picture, site.region))
                << c.name << ", " << site.picture;
        }
    }
    for (const base::Region r : castTestRegions())
        EXPECT_TRUE(samePixels(seen, plain, r))
            << c.name << ", region " << r.x << "," << r.y << "-" << r.x1 << "," << r.y1;
    for (const actions::ColourCount& count : castCounts())
        EXPECT_EQ(countAt(seen, count.region, count.box), countAt(plain, count.region, count.box))
            << c.name << ", " << count.name;
    EXPECT_EQ(countedChanges(seen, plain), 0) << c.name;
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
    const base::Image working = see();
    for (const vision::HsvBox& box : allBoxes())
        EXPECT_EQ(countAt(working, {1, 32, 1281, 752}, box), 0) << box.h1 << "-" << box.h2;
}

}  // namespace
}  // namespace brenvale::sim::testing
