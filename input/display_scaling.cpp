#include "input/display_scaling.h"

#include <string>

#include "input/unit_routines.h"
#include "runtime/silent_abort.h"

namespace brenvale::input {

void checkDisplayScaling(const platform::SystemInfo& system, forms::Dialogs& dialogs,
                         const std::function<void()>& clickStop) {
    if (ScreenPixelsPerInch(system) == kRequiredPixelsPerInch) return;
    dialogs.message(std::string(kDisplayScalingMessage));
    if (clickStop) clickStop();
    throw runtime::SilentAbort{};
}

}  // namespace brenvale::input
