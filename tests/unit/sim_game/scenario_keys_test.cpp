#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "sim/game/scenario_keys.h"
#include "sim/game/trouble_keys.h"

namespace brenvale::sim {
namespace {

using namespace std::chrono_literals;

// Everything the keys can say about a scenario, as they say it.
std::vector<std::string> shown(const ScenarioKeys& keys, const Scenario& s) {
    std::vector<std::string> out;
    for (const auto& k : keys.all()) out.push_back(k.name + "=" + k.show(s));
    return out;
}

TEST(ScenarioKeys, EachKeySetsWhatItSays) {
    const auto keys = scenarioKeys();
    struct Case {
        const char* assignment;
        std::function<bool(const Scenario&)> took;
    };
    const Case cases[] = {
        {"bite_delay_ms=100-200",
         [](const Scenario& s) { return s.biteDelayMs.min == 100 && s.biteDelayMs.max == 200; }},
        {"fight_weights=0,1,0,0,0",
         [](const Scenario& s) { return s.fightWeights[0] == 0 && s.fightWeights[1] == 1; }},
        {"line_tension_limit=3s", [](const Scenario& s) { return s.lineTensionLimit == 3s; }},
        {"popup_first_open=0.5",
         [](const Scenario& s) {
             return s.popupChances[static_cast<std::size_t>(PopupKind::FirstOpen)] == 0.5;
         }},
        {"powers_on=1,4",
         [](const Scenario& s) { return s.powersOn[0] && s.powersOn[3] && !s.powersOn[1]; }},
        {"start_popups=gift,first_open",
         [](const Scenario& s) {
             return s.startPopups == std::vector{PopupKind::Gift, PopupKind::FirstOpen};
         }},
        {"freezes=20m,2h+40s",
         [](const Scenario& s) {
             return s.freezes.size() == 2 && s.freezes[0].at == 20min && !s.freezes[0].length &&
                    s.freezes[1].at == 2h && s.freezes[1].length == 40s;
         }},
        {"fight_model=boss_hunt",
         [](const Scenario& s) { return s.fightModel == FightModel::BossHunt; }},
        {"bait_look=grey", [](const Scenario& s) { return s.baitLook == BaitLook::Grey; }},
        {"duel_win_chance=0.25", [](const Scenario& s) { return s.duel.winChance == 0.25; }},
        {"duel_results=won,lost",
         [](const Scenario& s) {
             return s.duel.results == std::deque<bool>{true, false};
         }},
        {"duel_length=90s", [](const Scenario& s) { return s.duel.matchLength == 90s; }},
        {"duel_trophies=2000", [](const Scenario& s) { return s.duel.trophies == 2000; }},
        {"duel_wide_layout=on", [](const Scenario& s) { return s.duel.wideLayout; }},
        {"duel_task_wins=0,1,2,3,4,5,6",
         [](const Scenario& s) {
             return s.duel.taskWinsNeeded[0] == 0 && s.duel.taskWinsNeeded[6] == 6;
         }},
        {"duel_cards=epic*,rare,common;legendary,mythical*,rare",
         [](const Scenario& s) {
             return s.duel.cards.size() == 2 && s.duel.cards[0][0].fishClass == FishClass::Epic &&
                    s.duel.cards[0][0].licensed && !s.duel.cards[0][1].licensed &&
                    s.duel.cards[1][1].fishClass == FishClass::Mythical &&
                    s.duel.cards[1][1].licensed;
         }},
        {"duel_class_weights=0,0,1,0,0",
         [](const Scenario& s) {
             return s.duel.classWeights[2] == 1 && s.duel.classWeights[0] == 0;
         }},
        {"hunt_attempts=3", [](const Scenario& s) { return s.hunt.attempts == 3; }},
        {"hunt_hold_zone=12-25",
         [](const Scenario& s) {
             return s.hunt.holdZonePercent && s.hunt.holdZonePercent->min == 12 &&
                    s.hunt.holdZonePercent->max == 25;
         }},
        {"hunt_bar_sweep=20ms", [](const Scenario& s) { return s.hunt.barSweepStep == 20ms; }},
        {"tournament=on", [](const Scenario& s) { return s.tournament.on; }},
        {"tournament_hearts=3", [](const Scenario& s) { return s.tournament.hearts == 3; }},
        {"tournament_results=won,lost,won",
         [](const Scenario& s) {
             return s.tournament.results == std::deque<bool>{true, false, true};
         }},
        {"tournament_round_length=90s",
         [](const Scenario& s) { return s.tournament.roundLength == 90s; }},
        {"tournament_banner=left", [](const Scenario& s) { return s.tournament.bannerPlace == 2; }},
        {"lucky_lures_tier_weights=0,0,1,1",
         [](const Scenario& s) {
             return s.luckyLures.tierWeights == std::array<double, 4>{0, 0, 1, 1};
         }},
        {"lucky_lures_tiers=3,0",
         [](const Scenario& s) {
             return s.luckyLures.tiers == std::deque<int>{3, 0};
         }},
        {"lucky_lures_powers_on=2,5",
         [](const Scenario& s) {
             return s.luckyLures.powersOn == std::array<bool, 4>{false, true, false, true};
         }},
        {"lucky_lures_entry=2", [](const Scenario& s) { return s.luckyLures.entryPlace == 2; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assignment);
        Scenario s;
        EXPECT_EQ(keys.apply(s, c.assignment), std::nullopt);
        EXPECT_TRUE(c.took(s));
    }
}

// What a key shows is what it takes back: the help's defaults can be pasted as they are.
TEST(ScenarioKeys, EveryKeyTakesBackWhatItShows) {
    const auto keys = scenarioKeys();
    Scenario told;
    told.freezes = {{90min, 40s}};
    told.crashes = {3h};
    told.startPopups = {PopupKind::Offer};
    told.powersOn[2] = true;
    told.duel.results = {true, false};
    told.duel.cards = {
        {{{FishClass::Epic, true}, {FishClass::Rare, false}, {FishClass::Common, false}}}};
    for (const auto& assignment : shown(keys, told)) {
        Scenario s;
        EXPECT_EQ(keys.apply(s, assignment), std::nullopt) << assignment;
    }
    Scenario copy;
    for (const auto& assignment : shown(keys, told)) (void)keys.apply(copy, assignment);
    EXPECT_EQ(shown(keys, copy), shown(keys, told));
}

TEST(ScenarioKeys, BadInputSaysWhatWasWantedAndChangesNothing) {
    const auto keys = scenarioKeys();
    for (const char* bad :
         {"bite_delay_ms=soon", "bite_delay_ms=9-3", "fight_weights=1,2", "popup_gift=2",
          "no_such_key=1", "no equals sign", "powers_on=7", "freezes=later", "fight_model=tennis",
          "=1", "duel_results=won,draw", "duel_cards=epic,rare", "duel_cards=epic,rare,gold",
          "duel_task_wins=1,2,3", "duel_class_weights=0,0,0,0,0", "duel_first_task_row=90",
          "duel_length=0s", "hunt_hold_zone=30-200", "tournament_results=draw",
          "tournament_hearts=21", "tournament_banner=up", "lucky_lures_tiers=4",
          "lucky_lures_powers_on=4", "lucky_lures_tier_weights=1,1",
          // Numbers whose milliseconds do not fit, and intervals too short to mean anything.
          "crashes=222222222222222222s", "freezes=9223372036854775807m", "strike_window=745h",
          "freeze_every=999ms", "crash_every=0"}) {
        SCOPED_TRACE(bad);
        Scenario s;
        const auto before = shown(keys, s);
        const auto error = keys.apply(s, bad);
        ASSERT_TRUE(error.has_value());
        EXPECT_FALSE(error->empty());
        EXPECT_EQ(shown(keys, s), before);
    }
}

TEST(ScenarioKeys, LengthsUpToAMonthReadAndLongerOnesAreRefusedNotWrapped) {
    EXPECT_EQ(parseGameDuration("744h"), std::chrono::hours(744));
    EXPECT_EQ(parseGameDuration("2678400"), std::chrono::hours(744));
    for (const char* bad : {"745h", "2678401", "222222222222222222s", "9223372036854775807ms"})
        EXPECT_EQ(parseGameDuration(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace brenvale::sim
