// Built where the Windows backend is not.

#include "cli/cli_args.h"
#include "cli/cli_backends.h"

namespace brenvale::cli {

Backend win32Backend() {
    throw UsageError("backend win32 is not built into this program (it is built on Windows)");
}

}  // namespace brenvale::cli
