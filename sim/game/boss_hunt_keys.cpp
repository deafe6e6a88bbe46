// The Boss Hunt page's rows of the scenario switchboard.

#include <cstdio>

#include "sim/game/scenario_keys.h"

namespace brenvale::sim {

namespace {

std::string rangeText(IntRange r) {
    return r.min == r.max ? std::to_string(r.min)
                          : std::to_string(r.min) + "-" + std::to_string(r.max);
}

// A row over a value of the hunt's own part of the scenario.
template <typename T>
ScenarioKey huntKey(std::string name, std::string meaning, T BossHuntScenario::*member,
                    std::function<std::string(const T&)> show,
                    std::function<std::optional<T>(std::string_view)> read, std::string expected) {
    return {
        std::move(name), std::move(meaning),
        [member, show](const Scenario& s) { return show(s.hunt.*member); },
        [member, read, expected](Scenario& s, std::string_view v) -> std::optional<std::string> {
            const auto value = read(v);
            if (!value) return expected;
            s.hunt.*member = *value;
            return std::nullopt;
        }};
}

// A row over a value that may be absent, written "none".
template <typename T>
ScenarioKey huntOptional(std::string name, std::string meaning,
                         std::optional<T> BossHuntScenario::*member,
                         std::function<std::string(const T&)> show,
                         std::function<std::optional<T>(std::string_view)> read,
                         std::string expected) {
    return huntKey<std::optional<T>>(
        std::move(name), std::move(meaning), member,
        [show](const std::optional<T>& v) { return v ? show(*v) : std::string("none"); },
        [read](std::string_view v) -> std::optional<std::optional<T>> {
            if (v == "none") return std::optional<T>{};
            const auto value = read(v);
            if (!value) return std::nullopt;
            return value;
        },
        std::move(expected));
}

ScenarioKey huntChance(std::string name, std::string meaning, double BossHuntScenario::*member) {
    return huntKey<double>(
        std::move(name), std::move(meaning), member,
        [](const double& p) {
            char text[32];
            std::snprintf(text, sizeof text, "%g", p);
            return std::string(text);
        },
        [](std::string_view v) -> std::optional<double> {
            const auto p = readNumber(v);
            if (!p || *p < 0 || *p > 1) return std::nullopt;
            return p;
        },
        "a chance from 0 to 1 is needed");
}

ScenarioKey huntRange(std::string name, std::string meaning, IntRange BossHuntScenario::*member) {
    return huntKey<IntRange>(std::move(name), std::move(meaning), member, rangeText, readRange,
                             "a whole number or a range MIN-MAX is needed");
}

ScenarioKey huntLength(std::string name, std::string meaning, Millis BossHuntScenario::*member) {
    return huntKey<Millis>(std::move(name), std::move(meaning), member, lengthText, readLength,
                           "a length such as 250ms, 40s, 30m or 2h is needed");
}

ScenarioKey huntWhole(std::string name, std::string meaning, int BossHuntScenario::*member,
                      long long min, long long max) {
    return huntKey<int>(
        std::move(name), std::move(meaning), member, [](const int& n) { return std::to_string(n); },
        [min, max](std::string_view v) -> std::optional<int> {
            const auto n = readWhole(v);
            if (!n || *n < min || *n > max) return std::nullopt;
            return static_cast<int>(*n);
        },
        "a whole number from " + std::to_string(min) + " to " + std::to_string(max) + " is needed");
}

}  // namespace

void addBossHuntKeys(ScenarioKeys& keys) {
    using H = BossHuntScenario;
    keys.add(huntWhole("hunt_attempts",
                       "hunts the Boss Hunt page allows before it says none are left (0: no end)",
                       &H::attempts, 0, 1000000));
    keys.add(huntRange("hunt_bite_delay", "milliseconds from the hunt button to the bite",
                       &H::biteDelayMs));
    keys.add(huntChance("hunt_swipe_chance",
                        "a hunt's bite shows the swipe marker instead of the strike button",
                        &H::swipeChance));
    keys.add(huntLength("hunt_strike_window", "a hunt's bite nobody strikes goes away after this",
                        &H::strikeWindow));
    keys.add(huntWhole("hunt_bar_speed",
                       "pixels per 50 ms the boss fight's lit bar moves with the button",
                       &H::barSpeed, 1, 100));
    keys.add(huntRange("hunt_boss_speed",
                       "pixels per 50 ms the boss moves along the track, drawn at each turn",
                       &H::bossSpeed));
    keys.add(huntRange("hunt_fight_work",
                       "milliseconds with the boss under the lit bar that land it",
                       &H::fightWorkMs));
    keys.add(huntLength("hunt_strain_limit",
                        "time away from the boss (less the time under it) that loses the fight",
                        &H::strainLimit));
    keys.add(huntLength("hunt_fight_timeout", "the longest a boss fight lasts", &H::fightTimeout));
    keys.add(huntChance("hunt_new_boss_chance",
                        "a confirmed boss is followed by the offer of a new boss",
                        &H::newBossChance));
    keys.add(huntChance("hunt_collection_chance",
                        "the collection window opens after a hunt's catch (or its new boss)",
                        &H::collectionChance));
    keys.add(huntOptional<IntRange>(
        "hunt_hold_zone",
        "the boss fight's dark strip covers this stretch of the track, in percent MIN-MAX, "
        "instead of reaching up to the boss (none: off)",
        &H::holdZonePercent, rangeText,
        [](std::string_view v) -> std::optional<IntRange> {
            const auto r = readRange(v);
            if (!r || r->min < 0 || r->max > 100 || r->min > r->max) return std::nullopt;
            return r;
        },
        "none or a range MIN-MAX within 0-100 is needed"));
    keys.add(huntOptional<Millis>(
        "hunt_bar_sweep",
        "the boss fight's lit bar sweeps the track by itself, one pixel per this length (none: it "
        "follows the button)",
        &H::barSweepStep, lengthText,
        [](std::string_view v) -> std::optional<Millis> {
            const auto d = readLength(v);
            if (!d || d->count() <= 0) return std::nullopt;
            return d;
        },
        "none or a length such as 20ms is needed"));
}

}  // namespace brenvale::sim
