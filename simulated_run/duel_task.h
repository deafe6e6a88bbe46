#pragma once

#include <optional>
#include <string_view>

namespace brenvale::simulated_run {

// One task for the task list: the event page's row 1 … 7 and the wins wanted, 1 … 15 or 99 (until
// the event page shows it completed).
struct DuelTask {
    int row = 1;
    int wins = 1;
    friend bool operator==(const DuelTask&, const DuelTask&) = default;
};

// "Task -N-:WINS", or nothing when the text is not one.
[[nodiscard]] std::optional<DuelTask> parseDuelTask(std::string_view text);
inline constexpr std::string_view kDuelTaskForm =
    "a task is \"Task -N-:WINS\" with N 1 … 7 and WINS 1 … 15, or 99 (until the task is "
    "completed)";

}  // namespace brenvale::simulated_run
