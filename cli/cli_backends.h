#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"
#include "runtime/runtime.h"
#include "vision/template_library.h"

namespace brenvale::cli {

// A platform backend and the clock it runs on.
struct Backend {
    std::unique_ptr<runtime::Runtime> runtime;  // declared first: it outlives the platform
    platform::Platform platform;
};

// The X11 desktop on the real clock; a UsageError when this build has no X11 backend or the
// display cannot be reached.
[[nodiscard]] Backend x11Backend();
// The Windows desktop on the real clock; a UsageError where this build has no Windows backend.
[[nodiscard]] Backend win32Backend();

// The backend of that name. "sim" is a simulated desktop in virtual time: a BlueStacks 5 window
// (not yet at its game size) showing the still fishing screen painted from `pictures`, a browser
// window partly over it, and a minimised NoxPlayer below. "x11" and "win32" are the real desktop.
// Any other name is a UsageError.
[[nodiscard]] Backend makePlatform(const std::string& name,
                                   const vision::TemplateLibrary& pictures);

}  // namespace brenvale::cli
