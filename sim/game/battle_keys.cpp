// The battle mode's rows of the scenario switchboard.
#include <cstdio>
#include <string>

#include "sim/game/scenario_keys.h"

namespace brenvale::sim {

namespace {

using Battle = BattleScenario;

std::string chanceText(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

ScenarioKey switchRow(std::string name, std::string meaning, bool Battle::*m) {
    return {std::move(name), std::move(meaning),
            [m](const Scenario& s) { return std::string(s.battle.*m ? "on" : "off"); },
            [m](Scenario& s, std::string_view v) -> std::optional<std::string> {
                const auto b = readSwitch(v);
                if (!b) return "on or off is needed";
                s.battle.*m = *b;
                return std::nullopt;
            }};
}

ScenarioKey chanceRow(std::string name, std::string meaning, double Battle::*m) {
    return {std::move(name), std::move(meaning),
            [m](const Scenario& s) { return chanceText(s.battle.*m); },
            [m](Scenario& s, std::string_view v) -> std::optional<std::string> {
                const auto p = readNumber(v);
                if (!p || *p < 0 || *p > 1) return "a chance from 0 to 1 is needed";
                s.battle.*m = *p;
                return std::nullopt;
            }};
}

ScenarioKey lengthRow(std::string name, std::string meaning, Millis Battle::*m) {
    return {std::move(name), std::move(meaning),
            [m](const Scenario& s) { return lengthText(s.battle.*m); },
            [m](Scenario& s, std::string_view v) -> std::optional<std::string> {
                const auto d = readLength(v);
                if (!d || d->count() <= 0) return "a length such as 90s or 2m is needed";
                s.battle.*m = *d;
                return std::nullopt;
            }};
}

}  // namespace

void addBattleKeys(ScenarioKeys& keys) {
    keys.add(switchRow("battle_lobby", "the fishing screen shows the Fishing Battle button",
                       &Battle::lobby));
    keys.add({"battle_places",
              "places of the next battles, in order (1, 2, 3; 0: lost), e.g. 1,0,3, or none",
              [](const Scenario& s) {
                  std::string out;
                  for (const int p : s.battle.places)
                      out += (out.empty() ? "" : ",") + std::to_string(p);
                  return out.empty() ? std::string("none") : out;
              },
              [](Scenario& s, std::string_view v) -> std::optional<std::string> {
                  std::deque<int> places;
                  if (v != "none") {
                      for (std::size_t at = 0; at <= v.size();) {
                          const auto comma = v.find(',', at);
                          const auto part =
                              v.substr(at, comma == std::string_view::npos ? std::string_view::npos
                                                                           : comma - at);
                          const auto n = readWhole(part);
                          if (!n || *n < 0 || *n > 3)
                              return "places 0 to 3 separated by commas, or none, are needed";
                          places.push_back(static_cast<int>(*n));
                          if (comma == std::string_view::npos) break;
                          at = comma + 1;
                      }
                  }
                  s.battle.places = std::move(places);
                  return std::nullopt;
              }});
    keys.add({"battle_place_weights", "relative weights of place 1, 2, 3 and a lost battle",
              [](const Scenario& s) {
                  std::string out;
                  for (const double w : s.battle.placeWeights)
                      out += (out.empty() ? "" : ",") + chanceText(w);
                  return out;
              },
              [](Scenario& s, std::string_view v) -> std::optional<std::string> {
                  std::array<double, 4> w{};
                  std::size_t i = 0;
                  std::size_t at = 0;
                  for (; i < w.size(); ++i) {
                      const auto comma = v.find(',', at);
                      const auto n = readNumber(v.substr(at, comma == std::string_view::npos
                                                                 ? std::string_view::npos
                                                                 : comma - at));
                      if (!n || *n < 0) break;
                      w[i] = *n;
                      if (comma == std::string_view::npos) {
                          ++i;
                          break;
                      }
                      at = comma + 1;
                  }
                  if (i != w.size() || v.find(',', at) != std::string_view::npos)
                      return "4 numbers of 0 or more, separated by commas, are needed";
                  s.battle.placeWeights = w;
                  return std::nullopt;
              }});
    keys.add(lengthRow("battle_matchmaking", "how long matchmaking takes", &Battle::matchmaking));
    keys.add(lengthRow("battle_round_length", "how long each of the five rounds lasts",
                       &Battle::roundLength));
    keys.add(lengthRow("battle_round_break", "the pause between two rounds", &Battle::roundBreak));
    keys.add(chanceRow("battle_winning_chance",
                       "chance, round by round, that the player leads (the winning mark)",
                       &Battle::winningChance));
    keys.add(switchRow("battle_event_layout", "the battle's power bar shows its event layout",
                       &Battle::eventLayout));
    keys.add(switchRow("battle_basic_rod", "the basic rod is in use (its mark shows)",
                       &Battle::basicRod));
    keys.add({"battle_record", "the player's record for the battle fish beside the radar",
              [](const Scenario& s) { return std::to_string(s.battle.record); },
              [](Scenario& s, std::string_view v) -> std::optional<std::string> {
                  const auto n = readWhole(v);
                  if (!n || *n < 0 || *n > 9'999'999)
                      return "a whole number from 0 to 9999999 is needed";
                  s.battle.record = static_cast<int>(*n);
                  return std::nullopt;
              }});
    keys.add(switchRow("battle_record_shown", "the record shows beside the radar list",
                       &Battle::recordShown));
    keys.add(chanceRow("battle_score_chance", "chance that the result screen shows the score",
                       &Battle::scoreChance));
    keys.add(chanceRow("battle_large_reward_chance",
                       "chance of the reward screen's large layout after a lost battle",
                       &Battle::largeRewardChance));
}

}  // namespace brenvale::sim
