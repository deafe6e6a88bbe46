#include "simulated_run/duel_task.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace brenvale::simulated_run {
namespace {

TEST(DuelTask, ReadsTheTaskFormAndRefusesEverythingElse) {
    struct Case {
        std::string text;
        std::optional<DuelTask> task;
    };
    const Case cases[] = {
        {"Task -2-:3", DuelTask{2, 3}},
        {"Task -1-:15", DuelTask{1, 15}},
        {"Task -7-:99", DuelTask{7, 99}},
        {"Task -5-:007", DuelTask{5, 7}},
        {"Task -8-:3", std::nullopt},  // no eighth row
        {"Task -0-:3", std::nullopt},
        {"Task -2-:16", std::nullopt},  // wins 1 … 15 or 99
        {"Task -2-:0", std::nullopt},
        {"Task -2-:98", std::nullopt},
        {"Task -2-:-1", std::nullopt},
        {"Task -2-:", std::nullopt},
        {"Task -2-:3 ", std::nullopt},
        {"Task -4-:2:5", std::nullopt},  // the last colon splits
        {"task -2-:3", std::nullopt},
        {"Task -2:3", std::nullopt},
        {"Task -2-3", std::nullopt},
        {"Task -2-:99999999999999999999", std::nullopt},
        {std::string("Task -2-:3\0", 11), std::nullopt},
        {"", std::nullopt},
        {":", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseDuelTask(c.text), c.task) << c.text;
}

}  // namespace
}  // namespace brenvale::simulated_run
