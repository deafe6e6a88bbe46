#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace brenvale::cli {

inline constexpr std::string_view kRunUsage =
    "run PROCESS [--seed N] [--for DURATION] [--data-dir DIR] [--set [WINDOW.]CONTROL=VALUE ...] "
    "[--show CONTROL ...] [--game KEY=VALUE ...] [--task \"Task -N-:WINS\" ...] [--events jsonl] "
    "[--pack DIR] [--program-pack DIR] [--preset \"EMULATOR:ICON\"]";

// `run PROCESS`: Brenvale plays the simulated game in virtual time; `run --help` lists the
// processes and the simulated game's keys. Builds without the engine say it is left out.
int cmdRun(const std::vector<std::string>& args, std::ostream& out);

}  // namespace brenvale::cli
