#include "simulated_run/duel_task.h"

#include <charconv>
#include <system_error>

#include "processes/duel/multiple_duel.h"

namespace brenvale::simulated_run {

std::optional<DuelTask> parseDuelTask(std::string_view text) {
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto name = text.substr(0, colon);  // "Task -N-"
    if (name.size() != 8 || !name.starts_with("Task -") || name[7] != '-' || name[6] < '1' ||
        name[6] > '7')
        return std::nullopt;
    const auto digits = text.substr(colon + 1);
    int wins = 0;
    const auto [last, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), wins);
    if (ec != std::errc{} || last != digits.data() + digits.size() ||
        !((wins >= 1 && wins <= 15) || wins == processes::kUntilTaskCompleted))
        return std::nullopt;
    return DuelTask{name[6] - '0', wins};
}

}  // namespace brenvale::simulated_run
