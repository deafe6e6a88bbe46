#include "platform/win32/window_system.h"

#include <windows.h>

#include <vector>

#include "platform/win32/handles.h"
#include "platform/win32/win32_text.h"

namespace brenvale::platform::win32 {

namespace {

std::string titleOf(HWND w) {
    const int length = GetWindowTextLengthW(w);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int n = GetWindowTextW(w, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    return narrow(text);
}

std::optional<WindowInfo> describe(HWND w) {
    RECT r{};
    if (IsWindow(w) == FALSE || GetWindowRect(w, &r) == FALSE) return std::nullopt;
    WindowInfo info;
    info.handle = toHandle(w);
    info.title = titleOf(w);
    info.minimised = IsIconic(w) != FALSE;
    info.outer = Rect{r.left, r.top, r.right, r.bottom};
    return info;
}

BOOL CALLBACK collect(HWND w, LPARAM list) {
    if (IsWindowVisible(w) != FALSE) reinterpret_cast<std::vector<HWND>*>(list)->push_back(w);
    return TRUE;
}

std::vector<HWND> visibleTopFirst() {
    std::vector<HWND> windows;
    EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

Status noWindow() {
    return Error{"the window no longer exists"};
}

}  // namespace

std::vector<WindowInfo> Win32WindowSystem::topLevelWindows() const {
    std::vector<WindowInfo> out;
    for (HWND w : visibleTopFirst())
        if (auto i = describe(w)) out.push_back(std::move(*i));
    return out;
}

std::optional<WindowInfo> Win32WindowSystem::findByTitle(std::string_view title) const {
    for (HWND w : visibleTopFirst())
        if (titleOf(w) == title) return describe(w);
    return std::nullopt;
}

std::optional<WindowInfo> Win32WindowSystem::info(WindowHandle w) const {
    return describe(toHwnd(w));
}

Status Win32WindowSystem::resize(WindowHandle w, int width, int height) {
    if (IsWindow(toHwnd(w)) == FALSE) return noWindow();
    if (SetWindowPos(toHwnd(w), nullptr, 0, 0, width, height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE) == FALSE)
        return lastError("SetWindowPos");
    return {};
}

Status Win32WindowSystem::move(WindowHandle w, int left, int top) {
    if (IsWindow(toHwnd(w)) == FALSE) return noWindow();
    if (SetWindowPos(toHwnd(w), nullptr, left, top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE) == FALSE)
        return lastError("SetWindowPos");
    return {};
}

Status Win32WindowSystem::bringToTop(WindowHandle w) {
    const HWND h = toHwnd(w);
    if (IsWindow(h) == FALSE) return noWindow();
    // Windows may refuse the foreground to a program the user is not using; the Z order alone is
    // still raised then, which is all capture and input need.
    if (SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE) == FALSE)
        return lastError("SetWindowPos");
    SetForegroundWindow(h);
    return {};
}

WindowHandle Win32WindowSystem::windowAt(Point screen) const {
    const HWND w = WindowFromPoint(POINT{screen.x, screen.y});
    if (w == nullptr) return kNoWindow;
    const HWND root = GetAncestor(w, GA_ROOT);
    return toHandle(root != nullptr ? root : w);
}

Result<std::string> Win32WindowSystem::processExecutablePath(WindowHandle w) const {
    DWORD pid = 0;
    if (GetWindowThreadProcessId(toHwnd(w), &pid) == 0 || pid == 0)
        return Error{"the window no longer exists"};
    const UniqueHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
    if (!process) return lastError("OpenProcess");
    std::wstring path(32768, L'\0');
    DWORD size = static_cast<DWORD>(path.size());
    if (QueryFullProcessImageNameW(process.get(), 0, path.data(), &size) == FALSE)
        return lastError("QueryFullProcessImageNameW");
    path.resize(size);
    return narrow(path);
}

Result<std::string> Win32WindowSystem::fileVersion(const std::string& path) const {
    const std::wstring file = widen(path);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0) return Error{path + " has no version resource"};
    std::vector<unsigned char> data(size);
    if (GetFileVersionInfoW(file.c_str(), 0, size, data.data()) == FALSE)
        return lastError("GetFileVersionInfoW");
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) == FALSE ||
        fixed == nullptr || length < sizeof(VS_FIXEDFILEINFO))
        return Error{path + " has no fixed version"};
    return std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
           std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
           std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
           std::to_string(LOWORD(fixed->dwFileVersionLS));
}

}  // namespace brenvale::platform::win32
