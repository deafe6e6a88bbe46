#include "input/emulator_only_input.h"

#include <utility>

#include "runtime/silent_abort.h"

namespace brenvale::input {

using platform::Point;

namespace {

// How long the desktop gets to hand the keyboard focus to the emulator: a window manager
// activates a window a moment after it is asked.
constexpr int kFocusLooks = 5;
constexpr std::uint8_t kFocusPause = 2;  // × 10 ms

// The emulator window: the first top-level window with its title. An empty title would match
// some untitled window; with no emulator there is nothing to aim at.
std::optional<platform::WindowInfo> emulatorWindow(const platform::WindowSystem& windows,
                                                   const forms::SharedState& state) {
    if (state.PencereIsmi.empty()) return std::nullopt;
    auto w = windows.findByTitle(state.PencereIsmi);
    if (!w || w->minimised) return std::nullopt;
    return w;
}

}  // namespace

bool emulatorOwns(const platform::WindowSystem& windows, const forms::SharedState& state,
                  Point screen) {
    // Both look from the top of the Z order and stop at their first hit, so with the emulator in
    // front, as it is while a process plays, the check costs two windows' worth of questions.
    const auto w = emulatorWindow(windows, state);
    return w && windows.windowAt(screen) == w->handle;
}

EmulatorOnlyInput::EmulatorOnlyInput(platform::InputDevice& device, platform::WindowSystem& windows,
                                     runtime::Waits& waits, const forms::SharedState& state,
                                     StopEverything stopEverything)
    : device_(device),
      windows_(windows),
      waits_(waits),
      state_(state),
      stopEverything_(std::move(stopEverything)) {}

void EmulatorOnlyInput::stopAll() {
    if (stopEverything_) stopEverything_(std::string(kEmulatorClosedStatus));
    throw runtime::SilentAbort{};
}

void EmulatorOnlyInput::ensureEmulatorOwns(Point screen) {
    if (!emulatorOwns(windows_, state_, screen)) stopAll();
}

void EmulatorOnlyInput::ensureEmulatorShown() {
    if (!emulatorWindow(windows_, state_)) stopAll();
}

void EmulatorOnlyInput::ensureEmulatorFocused() {
    const auto w = emulatorWindow(windows_, state_);
    if (!w) stopAll();
    if (windows_.activeWindow() == w->handle) return;
    (void)windows_.bringToTop(w->handle);
    for (int look = 0; look < kFocusLooks; ++look) {
        if (windows_.activeWindow() == w->handle) return;
        waits_.Bekle10(kFocusPause);
    }
    stopAll();
}

base::Result<Point> EmulatorOnlyInput::cursorPos() const {
    return device_.cursorPos();
}

base::Status EmulatorOnlyInput::setCursorPos(Point screen) {
    return device_.setCursorPos(screen);
}

base::Status EmulatorOnlyInput::leftButtonDown() {
    // The press lands wherever the pointer really is, which the user may have moved.
    const auto at = device_.cursorPos();
    if (!at) stopAll();
    ensureEmulatorOwns(*at);
    return device_.leftButtonDown();
}

base::Status EmulatorOnlyInput::leftButtonUp() {
    return device_.leftButtonUp();
}

base::Result<bool> EmulatorOnlyInput::leftButtonPressed() const {
    return device_.leftButtonPressed();
}

base::Status EmulatorOnlyInput::keyDown(platform::KeyStroke k) {
    ensureEmulatorFocused();
    return device_.keyDown(k);
}

base::Status EmulatorOnlyInput::keyUp(platform::KeyStroke k) {
    return device_.keyUp(k);
}

int EmulatorOnlyInput::scanCodeFor(int virtualKey) const {
    return device_.scanCodeFor(virtualKey);
}

base::Result<platform::CharacterKey> EmulatorOnlyInput::keyForCharacter(char32_t c) const {
    return device_.keyForCharacter(c);
}

}  // namespace brenvale::input
