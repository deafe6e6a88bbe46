#pragma once

#include "app/backends.h"

namespace brenvale {

// Adds "x11" to the program's backends where this build has the X11 backend; otherwise nothing.
void registerX11Backend(app::BackendRegistry& backends);

}  // namespace brenvale
