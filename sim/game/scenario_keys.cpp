#include "sim/game/scenario_keys.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>

#include "sim/game/trouble_keys.h"

namespace brenvale::sim {

namespace {

std::string_view trimmed(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

std::vector<std::string_view> split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    if (trimmed(text).empty()) return parts;
    for (;;) {
        const auto at = text.find(by);
        parts.push_back(trimmed(text.substr(0, at)));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

std::string numberText(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string rangeText(IntRange r) {
    return r.min == r.max ? std::to_string(r.min)
                          : std::to_string(r.min) + "-" + std::to_string(r.max);
}

template <std::size_t N>
std::string weightsText(const std::array<double, N>& w) {
    std::string out;
    for (const double v : w) out += (out.empty() ? "" : ",") + numberText(v);
    return out;
}

// A row for an array of weights or chances, written as N numbers separated by commas.
template <std::size_t N>
ScenarioKey numbersKey(std::string name, std::string meaning,
                       std::array<double, N> Scenario::*member) {
    return {std::move(name), std::move(meaning),
            [member](const Scenario& s) { return weightsText(s.*member); },
            [member](Scenario& s, std::string_view v) -> std::optional<std::string> {
                const auto parts = split(v, ',');
                std::array<double, N> out{};
                bool good = parts.size() == N;
                for (std::size_t i = 0; good && i < N; ++i) {
                    const auto n = readNumber(parts[i]);
                    good = n && *n >= 0;
                    if (good) out[i] = *n;
                }
                if (!good)
                    return std::to_string(N) +
                           " numbers of 0 or more, separated by commas, are needed";
                s.*member = out;
                return std::nullopt;
            }};
}

std::string popupKeyName(PopupKind kind) {
    std::string name(nameOf(kind));
    std::replace(name.begin(), name.end(), ' ', '_');
    std::replace(name.begin(), name.end(), '-', '_');
    return "popup_" + name;
}

std::optional<PopupKind> popupNamed(std::string_view name) {
    for (int k = 0; k < kPopupKindCount; ++k) {
        const auto kind = static_cast<PopupKind>(k);
        if (popupKeyName(kind).substr(6) == name) return kind;
    }
    return std::nullopt;
}

}  // namespace

// ---- readers ----------------------------------------------------------------------------------

std::optional<long long> readWhole(std::string_view text) {
    text = trimmed(text);
    long long v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<double> readNumber(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return std::nullopt;
    // from_chars for double is not everywhere yet; istringstream reads the C locale's numbers.
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    double v = 0;
    in >> v;
    if (!in || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return v;
}

std::optional<bool> readSwitch(std::string_view text) {
    text = trimmed(text);
    if (text == "1" || text == "on" || text == "true" || text == "yes") return true;
    if (text == "0" || text == "off" || text == "false" || text == "no") return false;
    return std::nullopt;
}

std::optional<Millis> readLength(std::string_view text) {
    text = trimmed(text);
    struct Unit {
        std::string_view suffix;
        long long ms;
    };
    static constexpr Unit kUnits[] = {{"ms", 1}, {"s", 1000}, {"m", 60'000}, {"h", 3'600'000}};
    for (const auto& u : kUnits) {
        if (text.size() <= u.suffix.size() || !text.ends_with(u.suffix)) continue;
        const auto n = readWhole(text.substr(0, text.size() - u.suffix.size()));
        // "5ms" also ends with "s": only the unit whose number reads wins.
        if (n && *n >= 0 && *n <= kLongestGameLength.count() / u.ms) return Millis{*n * u.ms};
    }
    const auto n = readWhole(text);
    if (n && *n >= 0 && *n <= kLongestGameLength.count()) return Millis{*n};
    return std::nullopt;
}

std::optional<IntRange> readRange(std::string_view text) {
    text = trimmed(text);
    // The dash of a range, not a minus sign in front of the first number.
    const auto dash = text.find('-', 1);
    if (dash == std::string_view::npos) {
        const auto v = readWhole(text);
        if (!v) return std::nullopt;
        return IntRange{static_cast<int>(*v), static_cast<int>(*v)};
    }
    const auto a = readWhole(text.substr(0, dash));
    const auto b = readWhole(text.substr(dash + 1));
    if (!a || !b || *a > *b) return std::nullopt;
    return IntRange{static_cast<int>(*a), static_cast<int>(*b)};
}

std::string lengthText(Millis length) {
    const long long ms = length.count();
    if (ms != 0 && ms % 3'600'000 == 0) return std::to_string(ms / 3'600'000) + "h";
    if (ms != 0 && ms % 60'000 == 0) return std::to_string(ms / 60'000) + "m";
    if (ms != 0 && ms % 1000 == 0) return std::to_string(ms / 1000) + "s";
    return std::to_string(ms) + "ms";
}

// ---- row makers -------------------------------------------------------------------------------

ScenarioKey rangeKey(std::string name, std::string meaning, IntRange Scenario::*member) {
    return {std::move(name), std::move(meaning),
            [member](const Scenario& s) { return rangeText(s.*member); },
            [member](Scenario& s, std::string_view v) -> std::optional<std::string> {
                const auto r = readRange(v);
                if (!r) return "a whole number or a range MIN-MAX is needed";
                s.*member = *r;
                return std::nullopt;
            }};
}

ScenarioKey lengthKey(std::string name, std::string meaning, Millis Scenario::*member) {
    return {std::move(name), std::move(meaning),
            [member](const Scenario& s) { return lengthText(s.*member); },
            [member](Scenario& s, std::string_view v) -> std::optional<std::string> {
                const auto d = readLength(v);
                if (!d) return "a length such as 250ms, 40s, 30m or 2h is needed";
                s.*member = *d;
                return std::nullopt;
            }};
}

ScenarioKey chanceKey(std::string name, std::string meaning, double Scenario::*member) {
    return {std::move(name), std::move(meaning),
            [member](const Scenario& s) { return numberText(s.*member); },
            [member](Scenario& s, std::string_view v) -> std::optional<std::string> {
                const auto p = readNumber(v);
                if (!p || *p < 0 || *p > 1) return "a chance from 0 to 1 is needed";
                s.*member = *p;
                return std::nullopt;
            }};
}

ScenarioKey switchKey(std::string name, std::string meaning, bool Scenario::*member) {
    return {std::move(name), std::move(meaning),
            [member](const Scenario& s) { return std::string(s.*member ? "on" : "off"); },
            [member](Scenario& s, std::string_view v) -> std::optional<std::string> {
                const auto b = readSwitch(v);
                if (!b) return "on or off is needed";
                s.*member = *b;
                return std::nullopt;
            }};
}

ScenarioKey wholeKey(std::string name, std::string meaning, int Scenario::*member, long long min,
                     long long max) {
    return {std::move(name), std::move(meaning),
            [member](const Scenario& s) { return std::to_string(s.*member); },
            [member, min, max](Scenario& s, std::string_view v) -> std::optional<std::string> {
                const auto n = readWhole(v);
                if (!n || *n < min || *n > max)
                    return "a whole number from " + std::to_string(min) + " to " +
                           std::to_string(max) + " is needed";
                s.*member = static_cast<int>(*n);
                return std::nullopt;
            }};
}

// ---- the registry -----------------------------------------------------------------------------

void ScenarioKeys::add(ScenarioKey key) {
    keys_.push_back(std::move(key));
}

const ScenarioKey* ScenarioKeys::find(std::string_view name) const {
    for (const auto& k : keys_)
        if (k.name == name) return &k;
    return nullptr;
}

std::optional<std::string> ScenarioKeys::apply(Scenario& scenario,
                                               std::string_view assignment) const {
    const auto eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0)
        return "--game needs KEY=VALUE, not '" + std::string(assignment) + "'";
    const auto name = assignment.substr(0, eq);
    const auto value = assignment.substr(eq + 1);
    const ScenarioKey* key = find(name);
    if (key == nullptr)
        return "--game: there is no key '" + std::string(name) +
               "' (brenvale-cli run --help lists them)";
    Scenario changed = scenario;
    if (auto error = key->set(changed, value))
        return "--game " + std::string(name) + ": " + *error + ", not '" + std::string(value) + "'";
    scenario = std::move(changed);
    return std::nullopt;
}

std::string ScenarioKeys::help(const Scenario& defaults) const {
    std::size_t nameWidth = 0;
    std::size_t valueWidth = 0;
    std::vector<std::string> values;
    for (const auto& k : keys_) {
        values.push_back(k.defaultText.empty() ? k.show(defaults) : k.defaultText);
        nameWidth = std::max(nameWidth, k.name.size());
        valueWidth = std::max(valueWidth, std::min<std::size_t>(values.back().size(), 24));
    }
    std::string out;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        std::string line = "  " + keys_[i].name;
        line.append(nameWidth + 2 - keys_[i].name.size(), ' ');
        line += values[i];
        if (values[i].size() < valueWidth + 2)
            line.append(valueWidth + 2 - values[i].size(), ' ');
        else
            line += "  ";
        out += line + keys_[i].meaning + '\n';
    }
    return out;
}

// ---- ordinary fishing -------------------------------------------------------------------------

void addFishingKeys(ScenarioKeys& keys) {
    keys.add(rangeKey("bite_delay_ms", "milliseconds from the cast to the bite",
                      &Scenario::biteDelayMs));
    keys.add(numbersKey("fight_weights",
                        "relative weights of hold reel, swipe reel, instant offer, line break, "
                        "escape",
                        &Scenario::fightWeights));
    keys.add(rangeKey("fight_work_ms", "reeling work a fight needs (ms held in zone)",
                      &Scenario::fightWorkMs));
    keys.add(rangeKey("needle_in_zone_ms", "how long the needle stays in the zone",
                      &Scenario::needleInZoneMs));
    keys.add(rangeKey("needle_out_of_zone_ms", "how long the needle stays out of the zone",
                      &Scenario::needleOutOfZoneMs));
    keys.add(lengthKey("line_tension_limit", "held out of the zone this long snaps the line",
                       &Scenario::lineTensionLimit));
    keys.add(rangeKey("swipe_shift_ms", "how long the swipe zones stay before they move",
                      &Scenario::swipeShiftMs));
    keys.add(lengthKey("swipe_drag_work", "reeling work one right drag earns",
                       &Scenario::swipeDragWork));
    keys.add(lengthKey("strike_window", "a bite nobody strikes goes away after this",
                       &Scenario::strikeWindow));
    keys.add(lengthKey("fight_timeout", "a fight nobody finishes goes away after this",
                       &Scenario::fightTimeout));
    keys.add({"fight_model",
              "whose fight the game shows (gauge, light, needle, zones or bar): cast, duel, "
              "boss_hunt, fishing_battle or event",
              [](const Scenario& s) { return std::string(lookOf(s.fightModel).name); },
              [](Scenario& s, std::string_view v) -> std::optional<std::string> {
                  for (std::size_t i = 0; i < kFightLooks.size(); ++i)
                      if (kFightLooks[i].name == v) {
                          s.fightModel = static_cast<FightModel>(i);
                          return std::nullopt;
                      }
                  return "cast, duel, boss_hunt, fishing_battle or event is needed";
              }});
    keys.add(wholeKey("strike_button_pixels", "strike button pixels painted at a hold bite",
                      &Scenario::strikeButtonPixels, 0, 6400));
    keys.add(chanceKey("cast_fail_chance", "chance that a cast does not go out",
                       &Scenario::castFailChance));

    keys.add(
        numbersKey("star_weights", "relative weights of 1 to 15 stars", &Scenario::starWeights));
    keys.add(numbersKey("class_weights",
                        "relative weights of Common, Rare, Epic, Mythical, Legendary, Special",
                        &Scenario::classWeights));
    keys.add(rangeKey("score", "catch score", &Scenario::score));
    keys.add(chanceKey("multi_hook_chance", "chance of the multi-hook arrow on a catch card",
                       &Scenario::multiHookChance));
    keys.add(lengthKey("multi_hook_shown", "how long the multi-hook arrow shows",
                       &Scenario::multiHookShown));

    keys.add(rangeKey("radar_value", "radar values", &Scenario::radarValue));
    keys.add(rangeKey("radar_rows", "rows of a radar list", &Scenario::radarRows));
    keys.add(chanceKey("variant_chance", "chance that a radar row is a variant fish",
                       &Scenario::variantChance));
    keys.add(lengthKey("radar_linger", "the radar list stays this long before the bite delay",
                       &Scenario::radarLinger));

    for (int k = 0; k < kPopupKindCount; ++k) {
        const auto kind = static_cast<PopupKind>(k);
        const auto i = static_cast<std::size_t>(k);
        keys.add({popupKeyName(kind),
                  "chance of the " + std::string(nameOf(kind)) + " pop-up after a kept fish",
                  [i](const Scenario& s) { return numberText(s.popupChances[i]); },
                  [i](Scenario& s, std::string_view v) -> std::optional<std::string> {
                      const auto p = readNumber(v);
                      if (!p || *p < 0 || *p > 1) return "a chance from 0 to 1 is needed";
                      s.popupChances[i] = *p;
                      return std::nullopt;
                  }});
    }
    keys.add(chanceKey("green_pack_chance", "chance of a green pack after a kept fish",
                       &Scenario::greenPackChance));
    keys.add(chanceKey("resources_chance", "chance that resources are ready after a kept fish",
                       &Scenario::resourcesChance));
    keys.add({"resource_sign", "how ready resources show: picture, red or both",
              [](const Scenario& s) {
                  return std::string(s.resourceSign == ResourceSign::Picture    ? "picture"
                                     : s.resourceSign == ResourceSign::RedCount ? "red"
                                                                                : "both");
              },
              [](Scenario& s, std::string_view v) -> std::optional<std::string> {
                  if (v == "picture")
                      s.resourceSign = ResourceSign::Picture;
                  else if (v == "red")
                      s.resourceSign = ResourceSign::RedCount;
                  else if (v == "both")
                      s.resourceSign = ResourceSign::Both;
                  else
                      return "picture, red or both is needed";
                  return std::nullopt;
              }});
    keys.add(switchKey("build_dialog", "collecting resources opens the production dialog",
                       &Scenario::buildDialog));

    keys.add(switchKey("start_on_hunt_screen", "the game starts on the Boss Hunt page",
                       &Scenario::startOnHuntScreen));
    keys.add(
        switchKey("event_layout", "the power bar shows its event layout", &Scenario::eventLayout));
    keys.add({"powers_on", "power slots switched on at the start (e.g. 1,4), or none",
              [](const Scenario& s) {
                  std::string out;
                  for (std::size_t i = 0; i < s.powersOn.size(); ++i)
                      if (s.powersOn[i]) out += (out.empty() ? "" : ",") + std::to_string(i + 1);
                  return out.empty() ? std::string("none") : out;
              },
              [](Scenario& s, std::string_view v) -> std::optional<std::string> {
                  std::array<bool, 6> on{};
                  if (trimmed(v) != "none")
                      for (const auto part : split(v, ',')) {
                          const auto n = readWhole(part);
                          if (!n || *n < 1 || *n > 6)
                              return "slots 1 to 6 separated by commas, "
                                     "or none, are needed";
                          on[static_cast<std::size_t>(*n - 1)] = true;
                      }
                  s.powersOn = on;
                  return std::nullopt;
              }});
    keys.add(switchKey("bait_on", "a bait is equipped at the start", &Scenario::baitOn));
    keys.add({"bait_look", "how the bait button shows an equipped bait: white or grey",
              [](const Scenario& s) {
                  return std::string(s.baitLook == BaitLook::White ? "white" : "grey");
              },
              [](Scenario& s, std::string_view v) -> std::optional<std::string> {
                  if (v == "white")
                      s.baitLook = BaitLook::White;
                  else if (v == "grey")
                      s.baitLook = BaitLook::Grey;
                  else
                      return "white or grey is needed";
                  return std::nullopt;
              }});
    keys.add(wholeKey("bait_entry", "the bait list entry the equipped bait highlights",
                      &Scenario::baitEntry, 0, 4));
    keys.add({"start_popups", "pop-ups showing at the start (e.g. gift,offer), or none",
              [](const Scenario& s) {
                  std::string out;
                  for (const PopupKind k : s.startPopups)
                      out += (out.empty() ? "" : ",") + popupKeyName(k).substr(6);
                  return out.empty() ? std::string("none") : out;
              },
              [](Scenario& s, std::string_view v) -> std::optional<std::string> {
                  std::vector<PopupKind> kinds;
                  if (trimmed(v) != "none")
                      for (const auto part : split(v, ',')) {
                          const auto kind = popupNamed(part);
                          if (!kind) return "pop-up names as in the popup_ keys are needed";
                          kinds.push_back(*kind);
                      }
                  s.startPopups = std::move(kinds);
                  return std::nullopt;
              }});

    keys.add({"freezes",
              "when the game freezes, from its start: AT or AT+LENGTH, separated by commas "
              "(no length: until the app restarts), or none; by default about one every two "
              "hours, drawn from the seed",
              [](const Scenario& s) {
                  std::string out;
                  for (const Freeze& f : s.freezes)
                      out += (out.empty() ? "" : ",") + lengthText(f.at) +
                             (f.length ? "+" + lengthText(*f.length) : "");
                  return out.empty() ? std::string("none") : out;
              },
              [](Scenario& s, std::string_view v) -> std::optional<std::string> {
                  std::vector<Freeze> freezes;
                  if (trimmed(v) != "none")
                      for (const auto part : split(v, ',')) {
                          const auto plus = part.find('+');
                          const auto at = readLength(part.substr(0, plus));
                          std::optional<Millis> length;
                          if (plus != std::string_view::npos)
                              length = readLength(part.substr(plus + 1));
                          if (!at || (plus != std::string_view::npos && !length))
                              return "times such as 20m or 2h+40s are needed";
                          freezes.push_back({*at, length});
                      }
                  s.freezes = std::move(freezes);
                  return std::nullopt;
              },
              "seed-drawn"});
    keys.add({"crashes", "when the app closes, from the game's start (e.g. 30m,2h), or none",
              [](const Scenario& s) {
                  std::string out;
                  for (const Millis at : s.crashes)
                      out += (out.empty() ? "" : ",") + lengthText(at);
                  return out.empty() ? std::string("none") : out;
              },
              [](Scenario& s, std::string_view v) -> std::optional<std::string> {
                  std::vector<Millis> crashes;
                  if (trimmed(v) != "none")
                      for (const auto part : split(v, ',')) {
                          const auto at = readLength(part);
                          if (!at) return "times such as 30m or 2h are needed";
                          crashes.push_back(*at);
                      }
                  s.crashes = std::move(crashes);
                  return std::nullopt;
              }});
}

ScenarioKeys scenarioKeys(Millis runLength) {
    ScenarioKeys keys;
    addFishingKeys(keys);
    addBattleKeys(keys);
    addTroubleKeys(keys, runLength);
    addDuelKeys(keys);
    addBossHuntKeys(keys);
    addEventKeys(keys);
    addChallengeKeys(keys);
    addWindowKeys(keys);
    return keys;
}

}  // namespace brenvale::sim
