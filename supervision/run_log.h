#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/atomic_file.h"

namespace brenvale::supervision {

inline constexpr std::string_view kRunLogFile = "RunLog.txt";

// Lines kept in memory while the log cannot be written; older ones beyond are counted, not kept.
inline constexpr std::size_t kRunLogBacklog = 1000;

// The plain-text run log in the data folder: one line per stop the user did not ask for, restart
// and resume, "time<TAB>process<TAB>step label<TAB>what happened". Lines are appended; a failed
// append leaves the lines before it whole. A log that cannot be written never stops a run: the
// problem is told once, the lines wait in memory, and they are written as soon as the disk takes
// them again.
class RunLog : public files::FileFaultsHook {
public:
    RunLog(std::filesystem::path dataFolder, std::function<std::string()> timeNow);

    void write(std::string_view process, std::string_view stepLabel, std::string_view text);

    [[nodiscard]] std::filesystem::path file() const { return folder_ / kRunLogFile; }
    // Lines written to no file yet.
    [[nodiscard]] std::size_t unwrittenLines() const { return unwritten_.size(); }
    // Told of every line as written, without its line end.
    std::function<void(const std::string&)> onLine;
    // Told once when the log stops taking lines (a message for the user), and again only after
    // it has taken lines in between.
    std::function<void(const std::string&)> onProblem;

private:
    [[nodiscard]] std::string lineOf(std::string_view process, std::string_view stepLabel,
                                     std::string_view text) const;

    std::filesystem::path folder_;
    std::function<std::string()> timeNow_;
    std::vector<std::string> unwritten_;
    std::size_t dropped_ = 0;
    bool failing_ = false;
};

}  // namespace brenvale::supervision
