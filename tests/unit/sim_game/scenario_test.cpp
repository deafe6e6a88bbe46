#include <gtest/gtest.h>

#include "game_fixture.h"
#include "sim/game/scenario.h"

namespace brenvale::sim::testing {
namespace {

std::vector<std::string> draws(std::uint64_t seed) {
    Scenario s;
    s.seed = seed;
    Dice dice(s.seed);
    std::vector<std::string> out;
    for (int i = 0; i < 50; ++i) {
        const CatchPlan p = drawCatch(s, dice);
        out.push_back(std::string(nameOf(p.fight)) + " " + std::to_string(p.stars) + " " +
                      std::string(nameOf(p.fishClass)) + " " + std::to_string(p.score) + " " +
                      std::to_string(p.biteDelay.count()));
    }
    return out;
}

TEST(Scenario, TheSameSeedDrawsTheSameCatches) {
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
}

TEST(Scenario, DrawsStayInsideTheirRanges) {
    Scenario s;
    s.score = {500, 600};
    s.biteDelayMs = {100, 100};
    s.starWeights = {};
    s.starWeights[11] = 1;  // only 12 stars
    Dice dice(3);
    for (int i = 0; i < 200; ++i) {
        const CatchPlan p = drawCatch(s, dice);
        EXPECT_GE(p.score, 500);
        EXPECT_LE(p.score, 600);
        EXPECT_EQ(p.biteDelay, Millis{100});
        EXPECT_EQ(p.stars, 12);
    }
}

TEST(Scenario, TheScriptComesFirst) {
    Scenario s;
    CatchPlan planned;
    planned.score = 31337;
    s.script.push_back(planned);
    Dice dice(1);
    EXPECT_EQ(drawCatch(s, dice).score, 31337);
    EXPECT_TRUE(s.script.empty());
}

TEST(GameLogFormat, OneJsonObjectPerLine) {
    GameLog log;
    log.add({Millis{1500}, GameEventKind::Cast, {}, std::nullopt});
    log.add({Millis{9000}, GameEventKind::CatchKept, {}, LandedFish{12, FishClass::Epic, 4321}});
    log.add({Millis{9100}, GameEventKind::PopupShown, "say \"hi\"", std::nullopt});
    EXPECT_EQ(log.jsonLines(),
              "{\"t\":1500,\"event\":\"cast\"}\n"
              "{\"t\":9000,\"event\":\"catch kept\",\"stars\":12,\"class\":\"Epic\","
              "\"score\":4321}\n"
              "{\"t\":9100,\"event\":\"popup shown\",\"detail\":\"say \\\"hi\\\"\"}\n");
}

// A simple player: casts, strikes, holds the reel while the needle is in the zone, keeps the
// fish, closes pop-ups with Escape. Gives the game's log after `length` of play.
std::string play(std::uint64_t seed, Millis length) {
    runtime::VirtualRuntime rt;
    Scenario s;
    s.seed = seed;
    s.fightWeights = {1, 0, 0, 0.2, 0.2};
    s.popupChances[static_cast<std::size_t>(PopupKind::Gift)] = 0.3;
    ReelstormGame game(rt, pack(), s);
    auto at = [](platform::Point p) { return platform::sim::gameFromWorking(p); };
    while (rt.now().time_since_epoch() < length) {
        if (game.popup()) game.keyDown(27);
        switch (game.screen()) {
            case Screen::Fishing:
                game.pointerDown(at({1154, 704}));
                game.pointerUp(at({1154, 704}));
                break;
            case Screen::Bite:
                game.pointerDown(at({1119, 628}));
                game.pointerUp(at({1119, 628}));
                break;
            case Screen::HoldFight:
                if (game.needleInZone() && !game.holding()) game.pointerDown(at({1119, 628}));
                if (!game.needleInZone() && game.holding()) game.pointerUp(at({1119, 628}));
                break;
            case Screen::CatchCard:
                game.pointerDown(at({328, 690}));
                game.pointerUp(at({328, 690}));
                break;
            case Screen::BrokenLine:
                game.pointerDown(at({1249, 76}));
                game.pointerUp(at({1249, 76}));
                break;
            default:
                break;
        }
        rt.advance(Millis{50});
    }
    return game.log().jsonLines();
}

TEST(Scenario, AGameRunIsTheSameForTheSameSeed) {
    const std::string a = play(11, Millis{10 * 60 * 1000});
    EXPECT_EQ(a, play(11, Millis{10 * 60 * 1000}));
    EXPECT_NE(a, play(12, Millis{10 * 60 * 1000}));
    EXPECT_NE(a.find("catch kept"), std::string::npos);
}

}  // namespace
}  // namespace brenvale::sim::testing
