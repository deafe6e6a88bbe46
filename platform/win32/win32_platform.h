#pragma once

// The Windows backend's set of services.

#include <functional>

#include "platform/platform.h"

namespace brenvale::platform::win32 {

// `postToMainThread` runs a callback on the program's own thread (the runtime's thread-safe post);
// hot keys arrive through it. Makes the process per-monitor DPI aware first, so that window
// rectangles, captures and pointer positions are all in physical pixels. Error when the hot-key
// window cannot be made.
Result<Platform> makeWin32Platform(std::function<void(std::function<void()>)> postToMainThread);

}  // namespace brenvale::platform::win32
