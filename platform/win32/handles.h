#pragma once

// Owners for the Win32 handles the backend opens, so every way out closes them.

#include <windows.h>

#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/platform.h"

namespace brenvale::platform::win32 {

struct HandleCloser {
    void operator()(HANDLE h) const {
        if (h != nullptr && h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

struct KeyCloser {
    void operator()(HKEY k) const {
        if (k != nullptr) RegCloseKey(k);
    }
};
using UniqueKey = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

// A window's handle in the core's terms and back.
inline WindowHandle toHandle(HWND w) {
    return static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(w));
}
inline HWND toHwnd(WindowHandle w) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(w));
}

}  // namespace brenvale::platform::win32
