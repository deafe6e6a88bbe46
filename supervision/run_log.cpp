#include "supervision/run_log.h"

#include <fstream>

namespace brenvale::supervision {

RunLog::RunLog(std::filesystem::path dataFolder, std::function<std::string()> timeNow)
    : folder_(std::move(dataFolder)), timeNow_(std::move(timeNow)) {}

void RunLog::write(std::string_view process, std::string_view stepLabel, std::string_view text) {
    std::string line = timeNow_ ? timeNow_() : std::string{};
    line += '\t';
    line += process.empty() ? std::string_view{"-"} : process;
    line += '\t';
    line += stepLabel.empty() ? std::string_view{"-"} : stepLabel;
    line += '\t';
    line += text;
    if (onLine) onLine(line);
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    std::ofstream out(file(), std::ios::app | std::ios::binary);
    if (out) out << line << "\r\n";
}

}  // namespace brenvale::supervision
