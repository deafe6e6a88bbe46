#include "platform/x11/input_device.h"

#include "platform/x11/xlib.h"

#include <string>

#include "platform/x11/key_map.h"

namespace brenvale::platform::x11 {

Result<std::unique_ptr<X11InputDevice>> X11InputDevice::create(
    std::shared_ptr<Connection> connection) {
    if (Status s = connection->alive(); !s) return s.error();
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(connection->display(), &event, &error, &major, &minor))
        return Error{"the X server has no XTEST extension; input cannot be sent"};
    return std::make_unique<X11InputDevice>(std::move(connection));
}

X11InputDevice::X11InputDevice(std::shared_ptr<Connection> connection)
    : c_(std::move(connection)) {}

Result<Point> X11InputDevice::cursorPos() const {
    if (Status s = c_->alive(); !s) return s.error();
    Window root = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned int mask = 0;
    if (!XQueryPointer(c_->display(), c_->root(), &root, &child, &rx, &ry, &wx, &wy, &mask))
        return Error{"the pointer is on another screen"};
    return Point{rx, ry};
}

Result<bool> X11InputDevice::leftButtonPressed() const {
    if (Status s = c_->alive(); !s) return s.error();
    Window root = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned int mask = 0;
    XQueryPointer(c_->display(), c_->root(), &root, &child, &rx, &ry, &wx, &wy, &mask);
    if (Status s = c_->alive(); !s) return s.error();
    return (mask & Button1Mask) != 0;
}

Status X11InputDevice::setCursorPos(Point p) {
    return c_->checked("moving the pointer", [&] {
        XTestFakeMotionEvent(c_->display(), c_->screen(), p.x, p.y, CurrentTime);
    });
}

Status X11InputDevice::button(bool press) {
    return c_->checked(press ? "pressing the left button" : "releasing the left button", [&] {
        XTestFakeButtonEvent(c_->display(), Button1, press ? True : False, CurrentTime);
    });
}

Status X11InputDevice::leftButtonDown() {
    return button(true);
}
Status X11InputDevice::leftButtonUp() {
    return button(false);
}

Status X11InputDevice::key(KeyStroke k, bool press) {
    int keycode = scanCodeFor(k.virtualKey);
    // A code we cannot name may still be a keycode this backend handed out.
    if (keycode == 0 && k.scanCode >= 8 && k.scanCode <= 255) keycode = k.scanCode;
    if (keycode == 0)
        return Error{"no key on this keyboard for virtual key " + std::to_string(k.virtualKey)};
    return c_->checked(press ? "pressing a key" : "releasing a key", [&] {
        XTestFakeKeyEvent(c_->display(), static_cast<unsigned>(keycode), press ? True : False,
                          CurrentTime);
    });
}

Status X11InputDevice::keyDown(KeyStroke k) {
    return key(k, true);
}
Status X11InputDevice::keyUp(KeyStroke k) {
    return key(k, false);
}

int X11InputDevice::scanCodeFor(int virtualKey) const {
    if (!c_->alive()) return 0;
    auto sym = keysymForVirtualKey(virtualKey);
    if (!sym) return 0;
    return XKeysymToKeycode(c_->display(), *sym);
}

Result<CharacterKey> X11InputDevice::keyForCharacter(char32_t c) const {
    if (Status s = c_->alive(); !s) return s.error();
    const KeySym sym = keysymForCharacter(c);
    const std::string shown = "character U+" + std::to_string(static_cast<unsigned>(c));
    if (sym == NoSymbol) return Error{"no key types the " + shown};
    Display* d = c_->display();
    const KeyCode code = XKeysymToKeycode(d, sym);
    if (code == 0) return Error{"the keyboard has no key for the " + shown};
    // Level 0 is the plain key, level 1 the shifted one (group 0: the layout in use).
    const KeySym plain = XkbKeycodeToKeysym(d, code, 0, 0);
    const KeySym shifted = XkbKeycodeToKeysym(d, code, 0, 1);
    bool shift = false;
    if (plain == sym) {
        shift = false;
    } else if (shifted == sym) {
        shift = true;
    } else {
        return Error{"the " + shown + " needs a modifier other than Shift"};
    }
    auto vk = virtualKeyForKeysym(plain);
    if (!vk) return Error{"the key for the " + shown + " has no virtual key"};
    return CharacterKey{*vk, shift};
}

}  // namespace brenvale::platform::x11
