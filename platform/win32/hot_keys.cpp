#include "platform/win32/hot_keys.h"

#include <windows.h>

#include <future>
#include <thread>

#include "platform/win32/win32_text.h"

namespace brenvale::platform::win32 {

namespace {

constexpr UINT kRegister = WM_APP + 1;    // wParam id, lParam virtual key; returns the error code
constexpr UINT kUnregister = WM_APP + 2;  // wParam id; returns the error code
constexpr wchar_t kClassName[] = L"BrenvaleHotKeys";

}  // namespace

// Lives as long as the keys; the window's user data points at it while the window exists (the
// destructor ends the window's thread before letting go).
struct Win32HotKeys::Shared : std::enable_shared_from_this<Win32HotKeys::Shared> {
    Post post;
    std::function<void(int)> handler;  // touched on the program's thread only
    HWND window = nullptr;
    std::thread thread;
};

namespace {

LRESULT CALLBACK hotKeyWindow(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* shared = reinterpret_cast<Win32HotKeys::Shared*>(GetWindowLongPtrW(w, GWLP_USERDATA));
    switch (message) {
        case WM_HOTKEY:
            if (shared != nullptr) {
                const int id = static_cast<int>(wParam);
                // The handler runs on the program's thread; the keys may be gone by then.
                shared->post([weak = shared->weak_from_this(), id] {
                    if (auto alive = weak.lock(); alive && alive->handler) alive->handler(id);
                });
            }
            return 0;
        case kRegister:
            return RegisterHotKey(w, static_cast<int>(wParam), MOD_NOREPEAT,
                                  static_cast<UINT>(lParam)) != FALSE
                       ? 0
                       : static_cast<LRESULT>(GetLastError());
        case kUnregister:
            return UnregisterHotKey(w, static_cast<int>(wParam)) != FALSE
                       ? 0
                       : static_cast<LRESULT>(GetLastError());
        case WM_DESTROY:
            SetWindowLongPtrW(w, GWLP_USERDATA, 0);
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(w, message, wParam, lParam);
    }
}

}  // namespace

Win32HotKeys::Win32HotKeys(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

Result<std::unique_ptr<Win32HotKeys>> Win32HotKeys::start(Post postToMainThread) {
    auto shared = std::make_shared<Shared>();
    shared->post = std::move(postToMainThread);
    std::promise<DWORD> made;
    auto ready = made.get_future();
    shared->thread = std::thread([&made, raw = shared.get()] {
        WNDCLASSEXW cls{};
        cls.cbSize = sizeof cls;
        cls.lpfnWndProc = hotKeyWindow;
        cls.hInstance = GetModuleHandleW(nullptr);
        cls.lpszClassName = kClassName;
        if (RegisterClassExW(&cls) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
            made.set_value(GetLastError());
            return;
        }
        const HWND w = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                       cls.hInstance, nullptr);
        if (w == nullptr) {
            made.set_value(GetLastError());
            return;
        }
        SetWindowLongPtrW(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(raw));
        raw->window = w;
        made.set_value(0);
        MSG m;
        while (GetMessageW(&m, nullptr, 0, 0) > 0) DispatchMessageW(&m);
    });
    if (const DWORD code = ready.get(); code != 0) {
        shared->thread.join();
        return errorCode("CreateWindowExW", code);
    }
    return std::make_unique<Win32HotKeys>(std::move(shared));
}

Win32HotKeys::~Win32HotKeys() {
    // The window's own thread destroys it; WM_DESTROY ends its loop.
    PostMessageW(shared_->window, WM_CLOSE, 0, 0);
    if (shared_->thread.joinable()) shared_->thread.join();
}

Result<int> Win32HotKeys::addAtom(const std::string& name) {
    const ATOM atom = GlobalAddAtomW(widen(name).c_str());
    if (atom == 0) return lastError("GlobalAddAtomW");
    return static_cast<int>(atom);
}

Status Win32HotKeys::deleteAtom(int atom) {
    SetLastError(ERROR_SUCCESS);
    GlobalDeleteAtom(static_cast<ATOM>(atom));
    if (GetLastError() != ERROR_SUCCESS) return lastError("GlobalDeleteAtom");
    return {};
}

Status Win32HotKeys::registerHotKey(int id, int virtualKey) {
    const auto code = SendMessageW(shared_->window, kRegister, static_cast<WPARAM>(id),
                                   static_cast<LPARAM>(virtualKey));
    if (code != 0) return errorCode("RegisterHotKey", static_cast<unsigned long>(code));
    return {};
}

Status Win32HotKeys::unregisterHotKey(int id) {
    const auto code = SendMessageW(shared_->window, kUnregister, static_cast<WPARAM>(id), 0);
    if (code != 0) return errorCode("UnregisterHotKey", static_cast<unsigned long>(code));
    return {};
}

void Win32HotKeys::setHandler(std::function<void(int id)> onHotKey) {
    shared_->handler = std::move(onHotKey);
}

}  // namespace brenvale::platform::win32
