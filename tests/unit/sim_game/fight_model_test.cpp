#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "sim/game/palette.h"
#include "tests/unit/sim_game/game_fixture.h"
#include "vision/bar_probe.h"

namespace brenvale::sim::testing {
namespace {

using FightModelTest = GameTest;

// Every mode's hold fight shows its gauge, light and needle (or the Boss Hunt bar) where that
// mode's process looks for them.
TEST_F(FightModelTest, EachModeShowsItsFightWhereItsProcessLooks) {
    for (std::size_t m = 0; m < kFightLooks.size(); ++m) {
        const FightLook& look = kFightLooks[m];
        SCOPED_TRACE(std::string(look.name));
        Scenario s;
        s.fightModel = static_cast<FightModel>(m);
        CatchPlan plan;
        plan.biteDelay = Millis{1000};
        s.script.push_back(plan);
        s.needleOutOfZoneMs = {300, 300};
        s.needleInZoneMs = {5000, 5000};
        s.fightWorkMs = {60000, 60000};
        start(s);
        click({1154, 704});
        wait(Millis{1100});
        click({1119, 628});  // the strike
        wait(Millis{400});   // the needle is in the zone after 300 ms
        const base::Image img = see();
        const base::Image& gauge = pack().picture(look.gaugePicture);
        EXPECT_GT(similarityAt(img, look.gaugePicture,
                               {look.gaugeAt.x, look.gaugeAt.y, look.gaugeAt.x + gauge.width(),
                                look.gaugeAt.y + gauge.height()}),
                  0.95);
        if (!look.light.empty()) {
            EXPECT_GE(countAt(img, look.light, boxes::kGaugeLight), 16);
        }
        if (look.bar) {
            EXPECT_TRUE(vision::probeBar(img, vision::kBossHuntBar));
        } else {
            double best = 0;
            for (int n = 1; n <= 4; ++n)
                best =
                    std::max(best, similarityAt(img, "cxImageC1_CastIbre" + std::to_string(n),
                                                {648, look.needleRow, 658, look.needleRow + 10}));
            EXPECT_GT(best, 0.8);
        }
    }
}

// A duel match shows the duel's own fight, whatever the ordinary fishing shows.
TEST_F(FightModelTest, ADuelMatchShowsTheDuelsFight) {
    Scenario s;
    s.fightModel = FightModel::BossHunt;
    CatchPlan plan;
    plan.biteDelay = Millis{1000};
    s.script.push_back(plan);
    s.needleOutOfZoneMs = {300, 300};
    s.needleInZoneMs = {5000, 5000};
    s.fightWorkMs = {60000, 60000};
    start(s);
    click({106, 704});  // the duel entry
    wait(s.duel.matchmaking + Millis{100});
    click({380, 430});  // the first fish card
    wait(Millis{1600});
    ASSERT_TRUE(game->duel().inMatch());
    click({1154, 704});
    wait(Millis{1100});
    click({1119, 628});
    wait(Millis{400});
    const base::Image img = see();
    const FightLook& duel = lookOf(FightModel::Duel);
    const base::Image& gauge = pack().picture(duel.gaugePicture);
    EXPECT_GT(similarityAt(img, duel.gaugePicture,
                           {duel.gaugeAt.x, duel.gaugeAt.y, duel.gaugeAt.x + gauge.width(),
                            duel.gaugeAt.y + gauge.height()}),
              0.95);
    EXPECT_GE(countAt(img, duel.light, boxes::kGaugeLight), 16);
    EXPECT_FALSE(vision::probeBar(img, vision::kBossHuntBar));
}

}  // namespace
}  // namespace brenvale::sim::testing
