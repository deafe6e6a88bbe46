#pragma once

// The scenario switchboard: every value of a `Scenario` that a user or a test may set by name,
// as `--game KEY=VALUE` on the command line. Each game mode adds its own rows (a function that
// appends them, called from `scenarioKeys`); `brenvale-cli run --help` lists them all.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/game/scenario.h"

namespace brenvale::sim {

struct ScenarioKey {
    using Show = std::function<std::string(const Scenario&)>;
    using Set = std::function<std::optional<std::string>(Scenario&, std::string_view value)>;
    ScenarioKey(std::string keyName, std::string keyMeaning, Show shows, Set sets,
                std::string fixedDefault = {})
        : name(std::move(keyName)),
          meaning(std::move(keyMeaning)),
          show(std::move(shows)),
          set(std::move(sets)),
          defaultText(std::move(fixedDefault)) {}

    std::string name;
    std::string meaning;
    // The value as the user would write it, read from a scenario (for the defaults column).
    Show show;
    // Sets the value; the error text names what was expected, and the scenario is untouched.
    Set set;
    // Shown as the default instead of `show`, for values the seed draws.
    std::string defaultText;
};

class ScenarioKeys {
public:
    void add(ScenarioKey key);
    [[nodiscard]] const ScenarioKey* find(std::string_view name) const;
    [[nodiscard]] const std::vector<ScenarioKey>& all() const { return keys_; }
    // "KEY=VALUE" onto the scenario; an error text when the key is unknown or the value bad.
    [[nodiscard]] std::optional<std::string> apply(Scenario& scenario,
                                                   std::string_view assignment) const;
    // One line per key: name, the value in `defaults`, meaning.
    [[nodiscard]] std::string help(const Scenario& defaults) const;

private:
    std::vector<ScenarioKey> keys_;
};

// The rows of ordinary fishing (bites, fights, catches, radar, pop-ups, start state, trouble).
void addFishingKeys(ScenarioKeys& keys);

// The rows of the Fishing Battle mode (places, rounds, powers bar, record, result screens).
void addBattleKeys(ScenarioKeys& keys);

// The rows that put trouble into a run of `runLength`: freezes and crashes at a fixed interval,
// the game's icon place and the start-up pop-ups after a restart.
void addTroubleKeys(ScenarioKeys& keys, Millis runLength);

// The duel mode's rows: how duels end, trophies, the event page's tasks, the fish cards.
void addDuelKeys(ScenarioKeys& keys);
// The rows of the Boss Hunt page (attempts, bites, the boss fight, what follows a catch).
void addBossHuntKeys(ScenarioKeys& keys);
// The rows of the event modes: the Grand Tournament and Lucky Lures (event_keys.cpp).
void addEventKeys(ScenarioKeys& keys);

// The timed challenges' rows: on/off, length, place, end sign, fish list.
void addChallengeKeys(ScenarioKeys& keys);

// The rows of the emulator window's fault: what happens to it and when.
void addWindowKeys(ScenarioKeys& keys);

// Every mode's rows, for a run of `runLength`.
[[nodiscard]] ScenarioKeys scenarioKeys(Millis runLength = std::chrono::hours(8));

// ---- value readers the rows share (each: the value, or nothing when the text is not one) ----
[[nodiscard]] std::optional<long long> readWhole(std::string_view text);
[[nodiscard]] std::optional<double> readNumber(std::string_view text);
[[nodiscard]] std::optional<bool> readSwitch(std::string_view text);
// "250ms", "3s", "2m", "1h" or a bare number of milliseconds.
[[nodiscard]] std::optional<Millis> readLength(std::string_view text);
// "MIN-MAX" (or one number for both).
[[nodiscard]] std::optional<IntRange> readRange(std::string_view text);
[[nodiscard]] std::string lengthText(Millis length);

// Row makers for the common kinds of value.
[[nodiscard]] ScenarioKey rangeKey(std::string name, std::string meaning,
                                   IntRange Scenario::*member);
[[nodiscard]] ScenarioKey lengthKey(std::string name, std::string meaning,
                                    Millis Scenario::*member);
[[nodiscard]] ScenarioKey chanceKey(std::string name, std::string meaning,
                                    double Scenario::*member);
[[nodiscard]] ScenarioKey switchKey(std::string name, std::string meaning, bool Scenario::*member);
[[nodiscard]] ScenarioKey wholeKey(std::string name, std::string meaning, int Scenario::*member,
                                   long long min, long long max);

}  // namespace brenvale::sim
