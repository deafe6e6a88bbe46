#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace brenvale::supervision {

inline constexpr std::string_view kRunLogFile = "RunLog.txt";

// The plain-text run log in the data folder: one line per stop the user did not ask for, restart
// and resume, "time<TAB>process<TAB>step label<TAB>what happened". Lines are appended; a log that
// cannot be written is left alone (it must never stop a run).
class RunLog {
public:
    RunLog(std::filesystem::path dataFolder, std::function<std::string()> timeNow);

    void write(std::string_view process, std::string_view stepLabel, std::string_view text);

    [[nodiscard]] std::filesystem::path file() const { return folder_ / kRunLogFile; }
    // Told of every line as written, without its line end.
    std::function<void(const std::string&)> onLine;

private:
    std::filesystem::path folder_;
    std::function<std::string()> timeNow_;
};

}  // namespace brenvale::supervision
