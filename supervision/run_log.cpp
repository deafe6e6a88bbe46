#include "supervision/run_log.h"

namespace brenvale::supervision {

RunLog::RunLog(std::filesystem::path dataFolder, std::function<std::string()> timeNow)
    : folder_(std::move(dataFolder)), timeNow_(std::move(timeNow)) {}

std::string RunLog::lineOf(std::string_view process, std::string_view stepLabel,
                           std::string_view text) const {
    std::string line = timeNow_ ? timeNow_() : std::string{};
    line += '\t';
    line += process.empty() ? std::string_view{"-"} : process;
    line += '\t';
    line += stepLabel.empty() ? std::string_view{"-"} : stepLabel;
    line += '\t';
    line += text;
    return line;
}

void RunLog::write(std::string_view process, std::string_view stepLabel, std::string_view text) {
    std::string line = lineOf(process, stepLabel, text);
    if (onLine) onLine(line);
    unwritten_.push_back(std::move(line));

    std::string bytes;
    if (dropped_ > 0)
        bytes += lineOf({}, {},
                        std::to_string(dropped_) +
                            " earlier lines were lost while the run log could not be written.") +
                 "\r\n";
    for (const auto& l : unwritten_) bytes += l + "\r\n";
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const auto written = files::appendToFile(file(), bytes, fileFaults());
    if (written) {
        unwritten_.clear();
        dropped_ = 0;
        failing_ = false;
        return;
    }
    if (unwritten_.size() > kRunLogBacklog) {
        unwritten_.erase(unwritten_.begin());
        ++dropped_;
    }
    if (failing_) return;
    failing_ = true;
    if (onProblem)
        onProblem("The run log cannot be written; its lines are kept until it can. " +
                  written.error->message);
}

}  // namespace brenvale::supervision
