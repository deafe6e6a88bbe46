#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sim/game/scenario.h"

namespace brenvale::sim {

// The longest length a run or a game value may have: a larger number is refused rather than
// overflowing the millisecond count (and a simulated month is beyond any soak).
inline constexpr Millis kLongestGameLength = std::chrono::hours(24 * 31);

// "90s", "30m", "8h", "1500ms"; a bare number is seconds. Nothing for anything else, or for a
// length beyond kLongestGameLength.
[[nodiscard]] std::optional<Millis> parseGameDuration(std::string_view text);

// A `--game KEY=VALUE` key that puts trouble into a scenario over a run of `length`.
struct TroubleKey {
    std::string_view key;
    std::string_view help;
    // The error, or nothing when the scenario took the value.
    std::optional<std::string> (*apply)(Scenario& scenario, std::string_view value, Millis length);
};

}  // namespace brenvale::sim
