#include "platform/win32/input_device.h"

#include <windows.h>

#include "platform/win32/handles.h"
#include "platform/win32/win32_text.h"

namespace brenvale::platform::win32 {

namespace {

Status sendOne(INPUT input) {
    // Zero means the input was blocked, e.g. by a window of higher integrity (an elevated
    // emulator while Brenvale is not).
    if (SendInput(1, &input, sizeof(INPUT)) != 1) return lastError("SendInput");
    return {};
}

Status sendMouse(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return sendOne(input);
}

Status sendKey(KeyStroke k, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(k.virtualKey);
    input.ki.wScan = static_cast<WORD>(k.scanCode);
    input.ki.dwFlags = (k.extended ? KEYEVENTF_EXTENDEDKEY : 0u) | (down ? 0u : KEYEVENTF_KEYUP);
    return sendOne(input);
}

// The deepest visible child of `top` under the screen point: emulators draw the game in a child
// window and read input there.
HWND inputWindowAt(HWND top, POINT screen) {
    HWND current = top;
    for (;;) {
        POINT client = screen;
        ScreenToClient(current, &client);
        const HWND child = ChildWindowFromPointEx(
            current, client, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED | CWP_SKIPTRANSPARENT);
        if (child == nullptr || child == current) return current;
        current = child;
    }
}

}  // namespace

Result<Point> Win32InputDevice::cursorPos() const {
    if (play_->on) return pointer_;
    POINT p{};
    if (GetCursorPos(&p) == FALSE) return lastError("GetCursorPos");
    return Point{p.x, p.y};
}

Status Win32InputDevice::setCursorPos(Point screen) {
    if (play_->on) {
        pointer_ = screen;
        return postMouse(WM_MOUSEMOVE, held_);
    }
    if (SetCursorPos(screen.x, screen.y) == FALSE) return lastError("SetCursorPos");
    return {};
}

Status Win32InputDevice::leftButtonDown() {
    if (!play_->on) return sendMouse(MOUSEEVENTF_LEFTDOWN);
    held_ = true;
    return postMouse(WM_LBUTTONDOWN, true);
}

Status Win32InputDevice::leftButtonUp() {
    if (!play_->on) return sendMouse(MOUSEEVENTF_LEFTUP);
    held_ = false;
    return postMouse(WM_LBUTTONUP, false);
}

Result<bool> Win32InputDevice::leftButtonPressed() const {
    if (play_->on) return held_;
    // With swapped buttons the physical left button is the logical right one.
    const int button = GetSystemMetrics(SM_SWAPBUTTON) != 0 ? VK_RBUTTON : VK_LBUTTON;
    return (static_cast<unsigned short>(GetAsyncKeyState(button)) & 0x8000u) != 0;
}

Status Win32InputDevice::keyDown(KeyStroke k) {
    return play_->on ? postKey(k, true) : sendKey(k, true);
}

Status Win32InputDevice::keyUp(KeyStroke k) {
    return play_->on ? postKey(k, false) : sendKey(k, false);
}

int Win32InputDevice::scanCodeFor(int virtualKey) const {
    return static_cast<int>(MapVirtualKeyW(static_cast<UINT>(virtualKey), MAPVK_VK_TO_VSC));
}

Result<CharacterKey> Win32InputDevice::keyForCharacter(char32_t c) const {
    if (c > 0xFFFF) return Error{"no key types this character"};
    const SHORT k = VkKeyScanW(static_cast<wchar_t>(c));
    if (k == -1) return Error{"no key of the current layout types this character"};
    const int modifiers = (k >> 8) & 0xFF;
    if ((modifiers & ~1) != 0) return Error{"this character needs Ctrl or Alt on this layout"};
    return CharacterKey{k & 0xFF, (modifiers & 1) != 0};
}

Status Win32InputDevice::playInBackground(bool on) {
    if (on && !play_->on) {
        POINT p{};
        if (GetCursorPos(&p) != FALSE) pointer_ = Point{p.x, p.y};
        held_ = false;
    }
    play_->on = on;
    return {};
}

Status Win32InputDevice::postMouse(unsigned message, bool buttonHeld) {
    const HWND top = toHwnd(play_->target);
    if (play_->target == kNoWindow || IsWindow(top) == FALSE)
        return Error{"no emulator window to send background input to"};
    const POINT screen{pointer_.x, pointer_.y};
    const HWND window = inputWindowAt(top, screen);
    inputWindow_ = toHandle(window);
    POINT client = screen;
    ScreenToClient(window, &client);
    const auto lParam = static_cast<LPARAM>((static_cast<std::uint32_t>(client.y & 0xFFFF) << 16) |
                                            static_cast<std::uint32_t>(client.x & 0xFFFF));
    if (PostMessageW(window, message, buttonHeld ? MK_LBUTTON : 0, lParam) == FALSE)
        return lastError("PostMessageW");
    return {};
}

Status Win32InputDevice::postKey(KeyStroke k, bool down) {
    HWND window = toHwnd(inputWindow_);
    if (inputWindow_ == kNoWindow || IsWindow(window) == FALSE) window = toHwnd(play_->target);
    if (IsWindow(window) == FALSE) return Error{"no emulator window to send background input to"};
    // The lParam a keyboard driver's message carries: repeat count 1, the scan code, the extended
    // flag and, for a release, the previous-state and transition bits.
    std::uint32_t lParam = 1u | (static_cast<std::uint32_t>(k.scanCode & 0xFF) << 16);
    if (k.extended) lParam |= 1u << 24;
    if (!down) lParam |= (1u << 30) | (1u << 31);
    if (PostMessageW(window, down ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(k.virtualKey),
                     static_cast<LPARAM>(lParam)) == FALSE)
        return lastError("PostMessageW");
    return {};
}

}  // namespace brenvale::platform::win32
