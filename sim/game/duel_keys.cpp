// The duel mode's rows of the scenario switchboard: how duels end, the trophies, the event page's
// tasks and the fish cards.

#include <cstdio>

#include "sim/game/scenario_keys.h"

namespace brenvale::sim {

namespace {

using Error = std::optional<std::string>;

std::string decimal(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::vector<std::string_view> parts(std::string_view text, char by) {
    std::vector<std::string_view> out;
    for (;;) {
        const auto at = text.find(by);
        std::string_view part = text.substr(0, at);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        out.push_back(part);
        if (at == std::string_view::npos) return out;
        text.remove_prefix(at + 1);
    }
}

constexpr std::array<std::string_view, 5> kClassNames{"common", "rare", "epic", "mythical",
                                                      "legendary"};

std::optional<FishClass> classNamed(std::string_view name) {
    for (std::size_t i = 0; i < kClassNames.size(); ++i)
        if (kClassNames[i] == name) return static_cast<FishClass>(i);
    return std::nullopt;
}

// A card as the key writes it: the class, with a star for a licensed fish ("epic*").
std::string cardText(const DuelCard& c) {
    const auto i = static_cast<std::size_t>(c.fishClass);
    return std::string(i < kClassNames.size() ? kClassNames[i] : "?") + (c.licensed ? "*" : "");
}

// Rows over one value of the duel's scenario.
template <typename T>
ScenarioKey duelKey(std::string name, std::string meaning, T DuelScenario::*member,
                    std::function<std::string(const T&)> show,
                    std::function<Error(T&, std::string_view)> set) {
    return {std::move(name), std::move(meaning),
            [member, show](const Scenario& s) { return show(s.duel.*member); },
            [member, set](Scenario& s, std::string_view v) { return set(s.duel.*member, v); }};
}

ScenarioKey duelChance(std::string name, std::string meaning, double DuelScenario::*member) {
    return duelKey<double>(std::move(name), std::move(meaning), member, decimal,
                           [](double& d, std::string_view v) -> Error {
                               const auto p = readNumber(v);
                               if (!p || *p < 0 || *p > 1) return "a chance from 0 to 1 is needed";
                               d = *p;
                               return std::nullopt;
                           });
}

ScenarioKey duelLength(std::string name, std::string meaning, Millis DuelScenario::*member) {
    return duelKey<Millis>(std::move(name), std::move(meaning), member, lengthText,
                           [](Millis& d, std::string_view v) -> Error {
                               const auto l = readLength(v);
                               if (!l || l->count() == 0)
                                   return "a length such as 500ms, 4s or 2m is needed";
                               d = *l;
                               return std::nullopt;
                           });
}

ScenarioKey duelSwitch(std::string name, std::string meaning, bool DuelScenario::*member) {
    return duelKey<bool>(
        std::move(name), std::move(meaning), member,
        [](const bool& b) { return std::string(b ? "on" : "off"); },
        [](bool& d, std::string_view v) -> Error {
            const auto b = readSwitch(v);
            if (!b) return "on or off is needed";
            d = *b;
            return std::nullopt;
        });
}

ScenarioKey duelWhole(std::string name, std::string meaning, int DuelScenario::*member, int min,
                      int max) {
    return duelKey<int>(
        std::move(name), std::move(meaning), member, [](const int& n) { return std::to_string(n); },
        [min, max](int& d, std::string_view v) -> Error {
            const auto n = readWhole(v);
            if (!n || *n < min || *n > max)
                return "a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                       " is needed";
            d = static_cast<int>(*n);
            return std::nullopt;
        });
}

}  // namespace

void addDuelKeys(ScenarioKeys& keys) {
    keys.add(duelChance("duel_win_chance",
                        "chance that the player wins a duel (a duel without a kept fish is lost)",
                        &DuelScenario::winChance));
    keys.add(duelKey<std::deque<bool>>(
        "duel_results", "the first duels' outcomes before the draws (e.g. won,lost), or none",
        &DuelScenario::results,
        [](const std::deque<bool>& r) {
            std::string out;
            for (const bool won : r)
                out += (out.empty() ? "" : ",") + std::string(won ? "won" : "lost");
            return out.empty() ? std::string("none") : out;
        },
        [](std::deque<bool>& d, std::string_view v) -> Error {
            std::deque<bool> r;
            if (v != "none")
                for (const auto part : parts(v, ',')) {
                    if (part != "won" && part != "lost")
                        return "won and lost separated by commas, or none, are needed";
                    r.push_back(part == "won");
                }
            d = std::move(r);
            return std::nullopt;
        }));
    keys.add(duelLength("duel_matchmaking", "how long matchmaking takes before the fish cards",
                        &DuelScenario::matchmaking));
    keys.add(duelLength("duel_length", "how long a duel lasts", &DuelScenario::matchLength));
    keys.add(duelLength("duel_end_phase",
                        "the last stretch of a duel, when the leave button shows at the top",
                        &DuelScenario::endPhase));
    keys.add(duelWhole("duel_trophies", "the player's trophy count at the start",
                       &DuelScenario::trophies, 0, 99999));
    keys.add(duelSwitch("duel_trophies_readable", "the trophy count shows digits a reader can read",
                        &DuelScenario::trophiesReadable));
    keys.add(duelKey<std::deque<bool>>(
        "duel_trophies_readable_by_duel",
        "the first duels' trophy counts before the chance below: on (readable) or off, separated "
        "by commas (e.g. on,off,on), or none",
        &DuelScenario::trophiesReadableByDuel,
        [](const std::deque<bool>& r) {
            std::string out;
            for (const bool on : r)
                out += (out.empty() ? "" : ",") + std::string(on ? "on" : "off");
            return out.empty() ? std::string("none") : out;
        },
        [](std::deque<bool>& d, std::string_view v) -> Error {
            std::deque<bool> r;
            if (v != "none")
                for (const auto part : parts(v, ',')) {
                    const auto on = readSwitch(part);
                    if (!on) return "on and off separated by commas, or none, are needed";
                    r.push_back(*on);
                }
            d = std::move(r);
            return std::nullopt;
        }));
    keys.add(duelChance("duel_trophies_unreadable_chance",
                        "chance that a duel's trophy count shows no digits a reader can read",
                        &DuelScenario::trophiesUnreadableChance));
    keys.add(duelSwitch("duel_hook_in_end_phase", "the hook indicator shows in the end phase",
                        &DuelScenario::hookInEndPhase));
    keys.add(duelSwitch("duel_start_on_event_page", "the game starts on the event page",
                        &DuelScenario::startOnEventPage));
    keys.add(duelSwitch("duel_wide_layout", "the event page shows its wide layout of task rows",
                        &DuelScenario::wideLayout));
    keys.add(duelWhole("duel_first_task_row", "the image row of the event page's first task",
                       &DuelScenario::firstTaskRow, 100, 150));
    keys.add(duelKey<std::array<int, 7>>(
        "duel_task_wins", "won duels each of the 7 tasks wants (0: done already)",
        &DuelScenario::taskWinsNeeded,
        [](const std::array<int, 7>& w) {
            std::string out;
            for (const int n : w) out += (out.empty() ? "" : ",") + std::to_string(n);
            return out;
        },
        [](std::array<int, 7>& d, std::string_view v) -> Error {
            const auto p = parts(v, ',');
            std::array<int, 7> w{};
            for (std::size_t i = 0; i < p.size() && p.size() == w.size(); ++i) {
                const auto n = readWhole(p[i]);
                if (!n || *n < 0 || *n > 999) return "7 whole numbers from 0 to 999 are needed";
                w[i] = static_cast<int>(*n);
            }
            if (p.size() != w.size()) return "7 whole numbers from 0 to 999 are needed";
            d = w;
            return std::nullopt;
        }));
    keys.add(duelKey<std::deque<std::array<DuelCard, 3>>>(
        "duel_cards",
        "the first duels' fish cards before the draws: three classes a duel (common, rare, epic, "
        "mythical, legendary; a star for a licensed fish), duels separated by ';' (e.g. "
        "epic*,rare,common), or none",
        &DuelScenario::cards,
        [](const std::deque<std::array<DuelCard, 3>>& duels) {
            std::string out;
            for (const auto& cards : duels) {
                if (!out.empty()) out += ';';
                for (std::size_t k = 0; k < cards.size(); ++k)
                    out += (k == 0 ? "" : ",") + cardText(cards[k]);
            }
            return out.empty() ? std::string("none") : out;
        },
        [](std::deque<std::array<DuelCard, 3>>& d, std::string_view v) -> Error {
            static const std::string kWanted =
                "three classes (common, rare, epic, mythical, legendary, a star for a licence) a "
                "duel, duels separated by ';', or none, are needed";
            std::deque<std::array<DuelCard, 3>> duels;
            if (v != "none")
                for (const auto duel : parts(v, ';')) {
                    const auto cards = parts(duel, ',');
                    if (cards.size() != 3) return kWanted;
                    std::array<DuelCard, 3> three{};
                    for (std::size_t k = 0; k < 3; ++k) {
                        std::string_view name = cards[k];
                        const bool licensed = name.ends_with('*');
                        if (licensed) name.remove_suffix(1);
                        const auto c = classNamed(name);
                        if (!c) return kWanted;
                        three[k] = DuelCard{*c, licensed};
                    }
                    duels.push_back(three);
                }
            d = std::move(duels);
            return std::nullopt;
        }));
    keys.add(duelKey<std::array<double, 5>>(
        "duel_class_weights",
        "relative weights of the drawn fish cards' classes: common, rare, epic, mythical, "
        "legendary",
        &DuelScenario::classWeights,
        [](const std::array<double, 5>& w) {
            std::string out;
            for (const double n : w) out += (out.empty() ? "" : ",") + decimal(n);
            return out;
        },
        [](std::array<double, 5>& d, std::string_view v) -> Error {
            const auto p = parts(v, ',');
            std::array<double, 5> w{};
            double total = 0;
            for (std::size_t i = 0; i < p.size() && p.size() == w.size(); ++i) {
                const auto n = readNumber(p[i]);
                if (!n || *n < 0) return "5 numbers of 0 or more, not all 0, are needed";
                w[i] = *n;
                total += *n;
            }
            if (p.size() != w.size() || total <= 0)
                return "5 numbers of 0 or more, not all 0, are needed";
            d = w;
            return std::nullopt;
        }));
    keys.add(duelChance("duel_licence_chance", "chance that a drawn fish card is licensed",
                        &DuelScenario::licenceChance));
}

}  // namespace brenvale::sim
