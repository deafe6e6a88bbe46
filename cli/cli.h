#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace brenvale::cli {

// Runs one brenvale-cli command. Returns the process exit code: 0 done, 1 the engine could not
// do it (no usable emulator window), 2 bad arguments or an unreadable file (a one-line message on
// `err`).
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace brenvale::cli
