#pragma once

// The real pointer and keyboard through XTest: the events go through the server's input path, so
// every client sees them as a user's. Keys arrive as Windows virtual keys and are mapped to the
// keycodes of the server's current keyboard mapping; a "scan code" here is an X keycode.

#include <memory>

#include "platform/platform.h"
#include "platform/x11/connection.h"

namespace brenvale::platform::x11 {

class X11InputDevice : public InputDevice {
public:
    // Error when the server lacks the XTEST extension.
    static Result<std::unique_ptr<X11InputDevice>> create(std::shared_ptr<Connection> connection);
    explicit X11InputDevice(std::shared_ptr<Connection> connection);

    [[nodiscard]] Result<Point> cursorPos() const override;
    Status setCursorPos(Point screen) override;
    Status leftButtonDown() override;
    Status leftButtonUp() override;
    [[nodiscard]] Result<bool> leftButtonPressed() const override;
    Status keyDown(KeyStroke k) override;
    Status keyUp(KeyStroke k) override;
    // The X keycode of the key, 0 when the keyboard has none.
    [[nodiscard]] int scanCodeFor(int virtualKey) const override;
    [[nodiscard]] Result<CharacterKey> keyForCharacter(char32_t c) const override;

private:
    Status button(bool press);
    Status key(KeyStroke k, bool press);

    std::shared_ptr<Connection> c_;
};

}  // namespace brenvale::platform::x11
