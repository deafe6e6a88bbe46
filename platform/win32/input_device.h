#pragma once

// Pointer and keys on Windows. In the foreground SendInput drives the real pointer and keyboard
// (with scan codes and the extended flag, as a keyboard driver would). In the background the same
// calls become window messages posted to the aimed emulator window's input window (the deepest
// visible child under the point) at its client coordinates; the real pointer is never moved and
// the button state is this device's own.

#include <memory>

#include "platform/platform.h"
#include "platform/win32/background_play.h"

namespace brenvale::platform::win32 {

class Win32InputDevice : public InputDevice {
public:
    explicit Win32InputDevice(
        std::shared_ptr<BackgroundPlay> play = std::make_shared<BackgroundPlay>())
        : play_(std::move(play)) {}
    [[nodiscard]] Result<Point> cursorPos() const override;
    Status setCursorPos(Point screen) override;
    Status leftButtonDown() override;
    Status leftButtonUp() override;
    [[nodiscard]] Result<bool> leftButtonPressed() const override;
    Status keyDown(KeyStroke k) override;
    Status keyUp(KeyStroke k) override;
    [[nodiscard]] int scanCodeFor(int virtualKey) const override;
    [[nodiscard]] Result<CharacterKey> keyForCharacter(char32_t c) const override;

    Status playInBackground(bool on) override;
    [[nodiscard]] bool playsInBackground() const override { return play_->on; }
    void aimAt(WindowHandle w) override { play_->target = w; }

private:
    Status postMouse(unsigned message, bool buttonHeld);
    Status postKey(KeyStroke k, bool down);

    std::shared_ptr<BackgroundPlay> play_;
    WindowHandle inputWindow_ = kNoWindow;  // where the last pointer message went
    Point pointer_{};                       // the background pointer, screen pixels
    bool held_ = false;                     // the background button
};

}  // namespace brenvale::platform::win32
