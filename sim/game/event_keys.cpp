// The scenario keys of the event modes: the Grand Tournament and Lucky Lures.

#include <cstdio>

#include "sim/game/scenario_keys.h"

namespace brenvale::sim {

namespace {

template <typename T>
using Field = T& (*)(Scenario&);

template <typename T>
const T& read(Field<T> field, const Scenario& s) {
    return field(const_cast<Scenario&>(s));
}

std::string numberText(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

ScenarioKey eventSwitch(std::string name, std::string meaning, Field<bool> field) {
    return {std::move(name), std::move(meaning),
            [field](const Scenario& s) { return std::string(read(field, s) ? "on" : "off"); },
            [field](Scenario& s, std::string_view v) -> std::optional<std::string> {
                const auto b = readSwitch(v);
                if (!b) return "on or off is needed";
                field(s) = *b;
                return std::nullopt;
            }};
}

ScenarioKey eventWhole(std::string name, std::string meaning, Field<int> field, long long min,
                       long long max) {
    return {std::move(name), std::move(meaning),
            [field](const Scenario& s) { return std::to_string(read(field, s)); },
            [field, min, max](Scenario& s, std::string_view v) -> std::optional<std::string> {
                const auto n = readWhole(v);
                if (!n || *n < min || *n > max)
                    return "a whole number from " + std::to_string(min) + " to " +
                           std::to_string(max) + " is needed";
                field(s) = static_cast<int>(*n);
                return std::nullopt;
            }};
}

ScenarioKey eventLength(std::string name, std::string meaning, Field<Millis> field) {
    return {std::move(name), std::move(meaning),
            [field](const Scenario& s) { return lengthText(read(field, s)); },
            [field](Scenario& s, std::string_view v) -> std::optional<std::string> {
                const auto d = readLength(v);
                if (!d || d->count() == 0) return "a length such as 40s, 30m or 2h is needed";
                field(s) = *d;
                return std::nullopt;
            }};
}

ScenarioKey eventChance(std::string name, std::string meaning, Field<double> field) {
    return {std::move(name), std::move(meaning),
            [field](const Scenario& s) { return numberText(read(field, s)); },
            [field](Scenario& s, std::string_view v) -> std::optional<std::string> {
                const auto p = readNumber(v);
                if (!p || *p < 0 || *p > 1) return "a chance from 0 to 1 is needed";
                field(s) = *p;
                return std::nullopt;
            }};
}

// Items separated by commas, or "none".
std::vector<std::string_view> items(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty() || text == "none") return out;
    for (;;) {
        const auto comma = text.find(',');
        out.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return out;
        text.remove_prefix(comma + 1);
    }
}

constexpr std::array<std::string_view, 3> kBannerPlaces{"centre", "right", "left"};

}  // namespace

void addEventKeys(ScenarioKeys& keys) {
    using S = Scenario;
    keys.add(eventSwitch("tournament",
                         "the Grand Tournament event runs: its banner shows on the main screen",
                         [](S& s) -> bool& { return s.tournament.on; }));
    keys.add(eventWhole(
        "tournament_hearts", "hearts at the start, and the most there can be",
        [](S& s) -> int& { return s.tournament.hearts; }, 0, 20));
    keys.add(eventLength("tournament_heart_refill", "one heart comes back this often",
                         [](S& s) -> Millis& { return s.tournament.heartRefill; }));
    keys.add(eventWhole(
        "tournament_wins_needed", "games won that win the tournament",
        [](S& s) -> int& { return s.tournament.winsNeeded; }, 1, 50));
    keys.add(eventLength("tournament_next", "a won tournament makes way for a new one after this",
                         [](S& s) -> Millis& { return s.tournament.nextTournament; }));
    keys.add(eventChance("tournament_win_chance",
                         "chance that a game is won (a game without a kept fish is lost)",
                         [](S& s) -> double& { return s.tournament.winChance; }));
    keys.add({"tournament_results", "games planned before the draws (e.g. won,lost), or none",
              [](const S& s) {
                  std::string out;
                  for (const bool won : s.tournament.results)
                      out += (out.empty() ? "" : ",") + std::string(won ? "won" : "lost");
                  return out.empty() ? std::string("none") : out;
              },
              [](S& s, std::string_view v) -> std::optional<std::string> {
                  std::deque<bool> results;
                  for (const auto item : items(v)) {
                      if (item != "won" && item != "lost")
                          return "won and lost, separated by commas";
                      results.push_back(item == "won");
                  }
                  s.tournament.results = std::move(results);
                  return std::nullopt;
              }});
    keys.add(eventLength("tournament_round_length", "how long a game's round lasts",
                         [](S& s) -> Millis& { return s.tournament.roundLength; }));
    keys.add(eventLength("tournament_final_seconds", "the round's last stretch with its red sign",
                         [](S& s) -> Millis& { return s.tournament.finalSeconds; }));
    keys.add(eventChance("tournament_repeat_chance",
                         "chance that a lost game is offered again for its heart",
                         [](S& s) -> double& { return s.tournament.repeatChance; }));
    keys.add({"tournament_banner",
              "where the banner sits on the main screen: centre, right, left or drawn",
              [](const S& s) {
                  const int p = s.tournament.bannerPlace;
                  return std::string(p >= 0 && p <= 2 ? kBannerPlaces[static_cast<std::size_t>(p)]
                                                      : "drawn");
              },
              [](S& s, std::string_view v) -> std::optional<std::string> {
                  for (std::size_t i = 0; i < kBannerPlaces.size(); ++i)
                      if (v == kBannerPlaces[i]) {
                          s.tournament.bannerPlace = static_cast<int>(i);
                          return std::nullopt;
                      }
                  if (v != "drawn") return "centre, right, left or drawn is needed";
                  s.tournament.bannerPlace = -1;
                  return std::nullopt;
              }});
    keys.add(eventChance("tournament_offer_chance",
                         "chance of the special offer after leaving the tournament",
                         [](S& s) -> double& { return s.tournament.offerChance; }));
    keys.add(eventSwitch("tournament_bait_on", "the tournament's bait is equipped at the start",
                         [](S& s) -> bool& { return s.tournament.baitOn; }));

    keys.add(eventSwitch("lucky_lures",
                         "the Lucky Lures event runs: its entry shows on the main screen",
                         [](S& s) -> bool& { return s.luckyLures.on; }));
    keys.add({"lucky_lures_entry", "where the entry sits: 1 (bottom right), 2 (left) or drawn",
              [](const S& s) {
                  const int e = s.luckyLures.entryPlace;
                  return e == 1 || e == 2 ? std::to_string(e) : std::string("drawn");
              },
              [](S& s, std::string_view v) -> std::optional<std::string> {
                  if (v == "drawn") {
                      s.luckyLures.entryPlace = 0;
                  } else if (v == "1" || v == "2") {
                      s.luckyLures.entryPlace = v == "1" ? 1 : 2;
                  } else {
                      return "1, 2 or drawn is needed";
                  }
                  return std::nullopt;
              }});
    keys.add(eventWhole(
        "lucky_lures_attempts", "casts a visit gives",
        [](S& s) -> int& { return s.luckyLures.attempts; }, 1, 10));
    keys.add({"lucky_lures_tier_weights",
              "relative weights of the tier a visit can reach: tiers 0, 1, 2, 3",
              [](const S& s) {
                  std::string out;
                  for (const double w : s.luckyLures.tierWeights)
                      out += (out.empty() ? "" : ",") + numberText(w);
                  return out;
              },
              [](S& s, std::string_view v) -> std::optional<std::string> {
                  const auto parts = items(v);
                  std::array<double, 4> w{};
                  if (parts.size() != w.size()) return "4 numbers separated by commas are needed";
                  for (std::size_t i = 0; i < w.size(); ++i) {
                      const auto n = readNumber(parts[i]);
                      if (!n || *n < 0) return "4 numbers of 0 or more are needed";
                      w[i] = *n;
                  }
                  s.luckyLures.tierWeights = w;
                  return std::nullopt;
              }});
    keys.add({"lucky_lures_tiers", "tiers planned visit by visit before the draws, or none",
              [](const S& s) {
                  std::string out;
                  for (const int t : s.luckyLures.tiers)
                      out += (out.empty() ? "" : ",") + std::to_string(t);
                  return out.empty() ? std::string("none") : out;
              },
              [](S& s, std::string_view v) -> std::optional<std::string> {
                  std::deque<int> tiers;
                  for (const auto item : items(v)) {
                      const auto n = readWhole(item);
                      if (!n || *n < 0 || *n > 3) return "tiers 0 to 3 separated by commas";
                      tiers.push_back(static_cast<int>(*n));
                  }
                  s.luckyLures.tiers = std::move(tiers);
                  return std::nullopt;
              }});
    keys.add(eventChance("lucky_lures_panel_chance",
                         "chance that an attempt shows its pre-cast panel first",
                         [](S& s) -> double& { return s.luckyLures.panelChance; }));
    keys.add({"lucky_lures_powers_on",
              "powers of the attempt's cast screen on at the start (1, 2, 3, 5), or none",
              [](const S& s) {
                  static constexpr std::array<int, 4> kPower{1, 2, 3, 5};
                  std::string out;
                  for (std::size_t i = 0; i < kPower.size(); ++i)
                      if (s.luckyLures.powersOn[i])
                          out += (out.empty() ? "" : ",") + std::to_string(kPower[i]);
                  return out.empty() ? std::string("none") : out;
              },
              [](S& s, std::string_view v) -> std::optional<std::string> {
                  std::array<bool, 4> on{};
                  for (const auto item : items(v)) {
                      const auto n = readWhole(item);
                      if (!n || (*n != 1 && *n != 2 && *n != 3 && *n != 5))
                          return "powers 1, 2, 3 and 5 separated by commas, or none";
                      on[static_cast<std::size_t>(*n == 5 ? 3 : *n - 1)] = true;
                  }
                  s.luckyLures.powersOn = on;
                  return std::nullopt;
              }});
    keys.add(eventSwitch("lucky_lures_start_top_tier",
                         "the first visit opens with the top tier already reached",
                         [](S& s) -> bool& { return s.luckyLures.startAtTopTier; }));
}

}  // namespace brenvale::sim
