// Built when the X11 development files were not found.

#include "cli/cli_args.h"
#include "cli/cli_backends.h"
#include "cli/service_check.h"

namespace brenvale::cli {

Backend x11Backend() {
    throw UsageError("backend x11 is not built into this program (built in: sim)");
}

std::unique_ptr<platform::SystemInfo> desktopSystemInfo() {
    return nullptr;
}

}  // namespace brenvale::cli
