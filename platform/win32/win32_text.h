#pragma once

// Text at the Win32 boundary: the core speaks UTF-8, the wide-character calls UTF-16.

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace brenvale::platform::win32 {

[[nodiscard]] std::wstring widen(std::string_view utf8);
[[nodiscard]] std::string narrow(std::wstring_view utf16);

// "`call` failed: <the system's message for GetLastError()>".
[[nodiscard]] Error lastError(std::string_view call);
// The same for an error code a call returned rather than left in GetLastError().
[[nodiscard]] Error errorCode(std::string_view call, unsigned long code);

}  // namespace brenvale::platform::win32
