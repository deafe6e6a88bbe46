#pragma once

// Background play, shared by the Windows input device and capture: while it is on, input goes to
// the aimed window as messages and desktop captures of that window come from its own surface, so
// other windows may cover it.

#include <memory>

#include "platform/platform.h"

namespace brenvale::platform::win32 {

struct BackgroundPlay {
    bool on = false;
    WindowHandle target = kNoWindow;
};

}  // namespace brenvale::platform::win32
