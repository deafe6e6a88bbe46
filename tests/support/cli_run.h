#pragma once

// brenvale-cli run inside the test program: its exit status and what it printed on each stream.

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace brenvale::testsupport {

struct CliRun {
    int code = 0;
    std::string out;
    std::string err;
};

// `args` are the words after the program's name, as a shell would pass them.
inline CliRun runCli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = cli::runCli(args, out, err);
    return {code, out.str(), err.str()};
}

}  // namespace brenvale::testsupport
