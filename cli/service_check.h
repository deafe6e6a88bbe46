#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace brenvale::cli {

// `brenvale-cli service check [--data-dir DIR]`: connects to the service exactly as the program
// does (service.conf, the secret store, TLS, this installation's own account), runs the version
// check and the help topics, and prints what it found; or one line saying why it could not, with
// exit status 1.
int cmdService(const std::vector<std::string>& args, std::ostream& out);

// The same over a given machine (tests give one; the command uses this desktop's).
int serviceCheck(const std::vector<std::string>& args, std::ostream& out,
                 const platform::SystemInfo* machine);

// This desktop's system information as the program sees it (for the machine identity only);
// null when this build has no desktop backend.
[[nodiscard]] std::unique_ptr<platform::SystemInfo> desktopSystemInfo();

}  // namespace brenvale::cli
