#pragma once

#include <functional>
#include <string_view>

#include "forms/dialogs.h"
#include "platform/platform.h"

namespace brenvale::input {

// The templates and click points were all taken at 100 % display scaling.
inline constexpr int kRequiredPixelsPerInch = 96;

inline constexpr std::string_view kDisplayScalingMessage =
    "Windows Desktop > Display Settings > \"Change the size of text, apps, and other items: %\" "
    "Set to %100";

// Made by every process start: when the screen is not at 96 pixels per inch, shows the message,
// performs the click of "STOP All Catching (F9)" (`clickStop`) and aborts silently.
void checkDisplayScaling(const platform::SystemInfo& system, forms::Dialogs& dialogs,
                         const std::function<void()>& clickStop);

}  // namespace brenvale::input
