// Built with the Windows backend: the CLI's "win32" backend, on the real clock.

#include "cli/cli_args.h"
#include "cli/cli_backends.h"
#include "platform/win32/win32_platform.h"
#include "runtime/real_time_runtime.h"

namespace brenvale::cli {

Backend win32Backend() {
    Backend b;
    auto rt = std::make_unique<runtime::RealTimeRuntime>();
    runtime::Runtime& clock = *rt;
    auto platform = platform::win32::makeWin32Platform(
        [&clock](std::function<void()> f) { clock.post(std::move(f)); });
    if (!platform) throw UsageError("win32: " + platform.error().message);
    b.runtime = std::move(rt);
    b.platform = std::move(platform).value();
    return b;
}

}  // namespace brenvale::cli
