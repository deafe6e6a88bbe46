// Built when the X11 development files were not found.

#include "apps/backends.h"
#include "apps/cli_args.h"

namespace brenvale::cli {

Backend x11Backend() {
    throw UsageError("backend x11 is not built into this program (built in: sim)");
}

}  // namespace brenvale::cli
