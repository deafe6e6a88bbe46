// Built when the X11 backend is: the CLI's "x11" backend, on the real clock.

#include "cli/cli_args.h"
#include "cli/cli_backends.h"
#include "cli/service_check.h"
#include "platform/x11/desktop_services.h"
#include "platform/x11/x11_platform.h"
#include "runtime/real_time_runtime.h"

namespace brenvale::cli {

Backend x11Backend() {
    Backend b;
    auto rt = std::make_unique<runtime::RealTimeRuntime>();
    runtime::Runtime& clock = *rt;
    auto platform = platform::x11::makeX11Platform(
        "", [&clock](std::function<void()> f) { clock.post(std::move(f)); });
    if (!platform) throw UsageError("x11: " + platform.error().message);
    b.runtime = std::move(rt);
    b.platform = std::move(platform).value();
    return b;
}

std::unique_ptr<platform::SystemInfo> desktopSystemInfo() {
    // Only the machine identity is asked for, which needs no display.
    return std::make_unique<platform::x11::X11SystemInfo>(nullptr);
}

}  // namespace brenvale::cli
