#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "sim/game/scenario.h"

namespace brenvale::sim {

// "90s", "30m", "8h", "1500ms"; a bare number is seconds. Nothing for anything else.
[[nodiscard]] std::optional<Millis> parseGameDuration(std::string_view text);

// A `--game KEY=VALUE` key that puts trouble into a scenario over a run of `length`.
struct TroubleKey {
    std::string_view key;
    std::string_view help;
    // The error, or nothing when the scenario took the value.
    std::optional<std::string> (*apply)(Scenario& scenario, std::string_view value, Millis length);
};

// freeze_every, crash_every, icon_place, start_popups.
[[nodiscard]] std::span<const TroubleKey> troubleKeys();
// The key of "KEY=VALUE" applied; the error says why not (nothing when it is not one of these
// keys is the caller's to say: `known` is false then).
[[nodiscard]] std::optional<std::string> applyTroubleKey(Scenario& scenario, std::string_view keyValue,
                                                         Millis length, bool& known);

}  // namespace brenvale::sim
