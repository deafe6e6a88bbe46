#pragma once

// The X11 backend's set of services on one display.

#include <functional>
#include <string>

#include "platform/platform.h"

namespace brenvale::platform::x11 {

// `displayName` empty means $DISPLAY. `postToMainThread` runs a callback on the program's own
// thread (the runtime's thread-safe post); hot keys arrive through it. Error when the display
// cannot be reached or lacks XTEST.
Result<Platform> makeX11Platform(const std::string& displayName,
                                 std::function<void(std::function<void()>)> postToMainThread);

}  // namespace brenvale::platform::x11
