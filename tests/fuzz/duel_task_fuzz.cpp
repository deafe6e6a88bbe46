// brenvale-cli's `--task "Task -N-:WINS"`: any text is a task or refused, never a crash; a task
// read has a row and wins the task list takes, and its own spelling reads back as the same task.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "simulated_run/duel_task.h"
#include "tests/fuzz/round_trip.h"

using namespace brenvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto task = simulated_run::parseDuelTask(text);
    if (!task) return 0;
    fuzz::check(task->row >= 1 && task->row <= 7, "a task row outside 1 … 7");
    fuzz::check((task->wins >= 1 && task->wins <= 15) || task->wins == 99,
                "task wins outside 1 … 15 and 99");
    const std::string spelt =
        "Task -" + std::to_string(task->row) + "-:" + std::to_string(task->wins);
    fuzz::check(simulated_run::parseDuelTask(spelt) == task,
                "a task's own spelling reads differently");
    return 0;
}
