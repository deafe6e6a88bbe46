// The timed challenges' rows of the scenario switchboard: whether they run, their length, the
// player's place, the end sign, and the fish list.

#include <string>

#include "sim/game/scenario_keys.h"

namespace brenvale::sim {

namespace {

using Error = std::optional<std::string>;

ScenarioKey challengeWhole(std::string name, std::string meaning, int ChallengeScenario::*member,
                           long long min, long long max) {
    return {std::move(name), std::move(meaning),
            [member](const Scenario& s) { return std::to_string(s.challenge.*member); },
            [member, min, max](Scenario& s, std::string_view v) -> Error {
                const auto n = readWhole(v);
                if (!n || *n < min || *n > max)
                    return "a whole number " + std::to_string(min) + " … " + std::to_string(max) +
                           " is needed";
                s.challenge.*member = static_cast<int>(*n);
                return std::nullopt;
            }};
}

ScenarioKey challengeSwitch(std::string name, std::string meaning,
                            bool ChallengeScenario::*member) {
    return {std::move(name), std::move(meaning),
            [member](const Scenario& s) { return std::string(s.challenge.*member ? "on" : "off"); },
            [member](Scenario& s, std::string_view v) -> Error {
                const auto b = readSwitch(v);
                if (!b) return "on or off is needed";
                s.challenge.*member = *b;
                return std::nullopt;
            }};
}

}  // namespace

void addChallengeKeys(ScenarioKeys& keys) {
    keys.add(challengeSwitch("challenge", "timed challenges run (their sign, clock and end)",
                             &ChallengeScenario::on));
    keys.add({"challenge_length", "how long one challenge runs once started",
              [](const Scenario& s) { return lengthText(s.challenge.length); },
              [](Scenario& s, std::string_view v) -> Error {
                  const auto l = readLength(v);
                  if (!l || l->count() <= 0) return "a length such as 45m or 1h is needed";
                  s.challenge.length = *l;
                  return std::nullopt;
              }});
    keys.add(challengeWhole("challenge_place", "the player's place in an entered challenge",
                            &ChallengeScenario::place, 1, 999));
    keys.add(challengeSwitch("challenge_premium", "the end shows the premium end sign",
                             &ChallengeScenario::premium));
    keys.add(challengeWhole("challenge_fish", "fish in the challenge's fish list",
                            &ChallengeScenario::fishCount, 1, 60));
    keys.add(challengeWhole("challenge_first_fish", "the list's fish in view when it opens (0 …)",
                            &ChallengeScenario::firstFish, 0, 59));
    keys.add(challengeWhole("challenge_mystery", "the list's mystery fish (-1: none)",
                            &ChallengeScenario::mysteryFish, -1, 59));
    keys.add(challengeWhole("challenge_record", "the first fish's record value (+25 per fish)",
                            &ChallengeScenario::recordBase, 0, 99'999));
}

}  // namespace brenvale::sim
