#include "programs/program_backends.h"

namespace brenvale {

// This build found no X11 development files: the program offers the null and simulated desktops.
void registerX11Backend(app::BackendRegistry&) {}

}  // namespace brenvale
