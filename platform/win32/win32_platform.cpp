#include "platform/win32/win32_platform.h"

#include <windows.h>

#include "platform/win32/hot_keys.h"
#include "platform/win32/input_device.h"
#include "platform/win32/screen_capture.h"
#include "platform/win32/system_services.h"
#include "platform/win32/window_system.h"

namespace brenvale::platform::win32 {

namespace {

void becomeDpiAware() {
    // Per-monitor (v2) where Windows has it (10, 1703 and later), else system-wide awareness.
    using SetContextFn = BOOL(WINAPI*)(HANDLE);
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const auto setContext = reinterpret_cast<SetContextFn>(
        reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDpiAwarenessContext")));
    // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
    if (setContext != nullptr && setContext(reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-4))))
        return;
    SetProcessDPIAware();
}

}  // namespace

Result<Platform> makeWin32Platform(std::function<void(std::function<void()>)> postToMainThread) {
    becomeDpiAware();
    auto hotKeys = Win32HotKeys::start(std::move(postToMainThread));
    if (!hotKeys) return hotKeys.error();
    Platform p;
    auto play = std::make_shared<BackgroundPlay>();
    p.windows = std::make_unique<Win32WindowSystem>();
    p.capture = std::make_unique<Win32ScreenCapture>(play);
    p.input = std::make_unique<Win32InputDevice>(play);
    p.hotKeys = std::move(hotKeys).value();
    p.system = std::make_unique<Win32SystemInfo>();
    p.singleInstance = std::make_unique<Win32SingleInstance>();
    p.shell = std::make_unique<Win32Shell>();
    p.userStore = std::make_unique<Win32UserStore>();
    return p;
}

}  // namespace brenvale::platform::win32
