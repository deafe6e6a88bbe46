// Built when the X11 development files were not found.

#include "apps/backends.h"
#include "apps/cli_args.h"
#include "apps/service_check.h"

namespace brenvale::cli {

Backend x11Backend() {
    throw UsageError("backend x11 is not built into this program (built in: sim)");
}

std::unique_ptr<platform::SystemInfo> desktopSystemInfo() {
    return nullptr;
}

}  // namespace brenvale::cli
