#include <gtest/gtest.h>

#include "game_fixture.h"
#include "platform/sim/game_surface.h"
#include "sim/game/scenario_keys.h"

namespace brenvale::sim::testing {
namespace {

using namespace std::chrono_literals;
using base::Region;
using platform::Point;

constexpr Region kSignRegion{272, 59, 287, 69};
constexpr Region kPremiumRegion{406, 59, 421, 69};
constexpr Region kWaitRegion{770, 70, 790, 90};
constexpr Region kRewardRegion{15, 150, 35, 170};
constexpr Region kFishScreenRegion{1243, 64, 1253, 74};
constexpr Region kRankRegion{264, 71, 278, 91};
constexpr Region kListMystery{730, 560, 780, 580};
constexpr Region kEnteredMystery{1130, 470, 1195, 488};
constexpr vision::HsvBox kMystery{235, 245, 60, 70, 44, 54};

class ChallengeGame : public GameTest {
protected:
    void startWith(ChallengeScenario c) {
        c.on = true;
        Scenario s;
        s.challenge = c;
        start(s);
    }
    [[nodiscard]] bool at(std::string_view picture, Region r, double threshold = 0.98) const {
        return similarityAt(see(), picture, r) > threshold;
    }
    void openFishList() {
        click({321, 81});
        ASSERT_TRUE(at("cxImageC_KapismaEkraniBeklet", kWaitRegion, 0.99));
        click({1023, 400});
        wait(1s);
        ASSERT_TRUE(at("cxImageC_BalikEkraniX", kFishScreenRegion, 0.99));
    }
    [[nodiscard]] int lastEvent(ChallengeEventKind kind) const {
        const auto& events = game->challenge().events();
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->kind == kind) return it->place;
        return -1;
    }
};

TEST_F(ChallengeGame, TheClockRunsOutAndTheEndSignShowsWhereTheGameDrawsIt) {
    for (const bool premium : {false, true}) {
        SCOPED_TRACE(premium ? "premium" : "normal");
        startWith({.length = 10min, .premium = premium});
        EXPECT_TRUE(at("cxImageC_KapismaBasladi", kSignRegion));
        wait(9min);
        EXPECT_FALSE(game->challenge().ended());
        wait(1min + 1s);
        EXPECT_TRUE(game->challenge().ended());
        EXPECT_FALSE(at("cxImageC_KapismaBasladi", kSignRegion));
        EXPECT_EQ(at("cxImageC_KapismaBitti", kSignRegion), !premium);
        EXPECT_EQ(at("cxImageC_KapismaBittiVip", kPremiumRegion, 0.99), premium);
    }
}

TEST_F(ChallengeGame, EnteringWithTheArrowsTheScrollAndTheMysteryFish) {
    struct Case {
        const char* name;
        std::vector<Point> presses;  // on the fish list, in order
        bool scroll;
        int fish;
    };
    const Case cases[] = {
        {"two left", {{656, 646}, {656, 646}}, false, 1},
        {"one right", {{848, 646}}, false, 4},
        {"scrolled, then two right", {{848, 646}, {848, 646}}, true, 2},
        {"left past the first", {{656, 646}, {656, 646}, {656, 646}, {656, 646}}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWith({.place = 4, .fishCount = 8, .firstFish = 3, .mysteryFish = 2});
        openFishList();
        if (c.scroll) {
            press({684, 629});
            game->pointerMove(platform::sim::gameFromWorking({700, 629}));
            release({1000, 629});
        }
        for (const Point p : c.presses) {
            click(p);
            wait(2s);
        }
        EXPECT_EQ(game->challenge().fishInView(), c.fish);
        EXPECT_EQ(countAt(see(), kListMystery, kMystery) > 5, c.fish == 2);
        click({1220, 80});
        EXPECT_TRUE(holds("fishing screen", see()));
        EXPECT_TRUE(game->challenge().entered());
        EXPECT_EQ(game->challenge().enteredFish(), c.fish);
        EXPECT_TRUE(at("cxImageC1_Kapisma4", kRankRegion, 0.99));
        EXPECT_EQ(countAt(see(), kEnteredMystery, kMystery) > 5, c.fish == 2);
    }
}

TEST_F(ChallengeGame, RankMarkShowsOnlyInTheTopTen) {
    startWith({.place = 12});
    openFishList();
    click({1220, 80});
    for (int n = 1; n <= 10; ++n)
        EXPECT_FALSE(at("cxImageC1_Kapisma" + std::to_string(n), kRankRegion, 0.99)) << n;
    game->challenge().setPlace(10);
    game->showScene(true);  // repaint
    wait(1min);
    EXPECT_TRUE(at("cxImageC1_Kapisma10", kRankRegion, 0.99));
}

TEST_F(ChallengeGame, PlaceAndRewardScreensThenTheNextChallengeRuns) {
    for (const bool premium : {false, true}) {
        SCOPED_TRACE(premium ? "premium" : "normal");
        startWith({.length = 5min, .place = 3, .premium = premium});
        openFishList();
        click({1220, 80});
        wait(5min);
        ASSERT_TRUE(game->challenge().ended());
        click(premium ? Point{451, 81} : Point{321, 81});
        EXPECT_TRUE(at("cxImageC_KapismaEkraniBeklet", kWaitRegion, 0.99));
        EXPECT_EQ(lastEvent(ChallengeEventKind::Placed), 3);
        click({971, 691});
        wait(1s);
        click({971, 691});  // the second press finds the reward screen and does nothing
        EXPECT_TRUE(at("cxImageC_OdulAlmaEkraniBeklet", kRewardRegion, 0.95));
        EXPECT_TRUE(at("cxImageC_QuickClaimYeni", {1050, 660, 1065, 665}));
        click({1150, 647});
        EXPECT_TRUE(holds("fishing screen", see()));
        EXPECT_EQ(lastEvent(ChallengeEventKind::Claimed), 3);
        EXPECT_FALSE(game->challenge().ended());
        EXPECT_FALSE(game->challenge().entered());
        EXPECT_TRUE(at("cxImageC_KapismaBasladi", kSignRegion));
    }
}

TEST(ChallengeKeys, SetTheChallengeAndRefuseBadValues) {
    const ScenarioKeys keys = scenarioKeys();
    Scenario s;
    for (const char* a : {"challenge=on", "challenge_length=45m", "challenge_place=12",
                          "challenge_premium=on", "challenge_fish=5", "challenge_mystery=1"})
        EXPECT_EQ(keys.apply(s, a), std::nullopt) << a;
    EXPECT_TRUE(s.challenge.on);
    EXPECT_EQ(s.challenge.length, 45min);
    EXPECT_EQ(s.challenge.place, 12);
    EXPECT_TRUE(s.challenge.premium);
    EXPECT_EQ(s.challenge.fishCount, 5);
    EXPECT_EQ(s.challenge.mysteryFish, 1);
    for (const char* a : {"challenge_place=0", "challenge_length=soon", "challenge_premium=2"})
        EXPECT_NE(keys.apply(s, a), std::nullopt) << a;
    EXPECT_EQ(s.challenge.place, 12);
}

}  // namespace
}  // namespace brenvale::sim::testing
