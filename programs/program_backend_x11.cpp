#include "platform/x11/x11_platform.h"
#include "programs/program_backends.h"

namespace brenvale {

void registerX11Backend(app::BackendRegistry& backends) {
    backends.add("x11", [](runtime::Runtime& runtime) {
        // Hot keys arrive on the X11 thread; the runtime's post is safe from any thread.
        return platform::x11::makeX11Platform(
            "", [&runtime](std::function<void()> f) { runtime.post(std::move(f)); });
    });
}

}  // namespace brenvale
