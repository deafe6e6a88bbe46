// The scenario switchboard's rows for the trophy count that Duel and Cup Drop read (whether a
// duel's count can be read), so that the hand-overs between them can be played with a reader that
// misses now and then.

#include <cstdio>

#include "sim/game/scenario_keys.h"

namespace brenvale::sim {

namespace {

using Error = std::optional<std::string>;

std::string chanceText(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

void addTrophyReadingKeys(ScenarioKeys& keys) {
    keys.add({"duel_trophies_unreadable_chance",
              "chance that a duel's trophy count shows no digits a reader can read",
              [](const Scenario& s) { return chanceText(s.duel.trophiesUnreadableChance); },
              [](Scenario& s, std::string_view v) -> Error {
                  const auto p = readNumber(v);
                  if (!p || *p < 0 || *p > 1) return "a chance from 0 to 1 is needed";
                  s.duel.trophiesUnreadableChance = *p;
                  return std::nullopt;
              }});
    keys.add({"duel_trophies_readable_by_duel",
              "the first duels' trophy counts before the chance: on (readable) or off, "
              "separated by commas (e.g. on,off,on), or none",
              [](const Scenario& s) {
                  std::string out;
                  for (const bool on : s.duel.trophiesReadableByDuel)
                      out += (out.empty() ? "" : ",") + std::string(on ? "on" : "off");
                  return out.empty() ? std::string("none") : out;
              },
              [](Scenario& s, std::string_view v) -> Error {
                  std::deque<bool> planned;
                  if (v != "none") {
                      for (;;) {
                          const auto comma = v.find(',');
                          const auto on = readSwitch(v.substr(0, comma));
                          if (!on) return "on and off separated by commas, or none, are needed";
                          planned.push_back(*on);
                          if (comma == std::string_view::npos) break;
                          v.remove_prefix(comma + 1);
                      }
                  }
                  s.duel.trophiesReadableByDuel = std::move(planned);
                  return std::nullopt;
              }});
}

}  // namespace brenvale::sim
