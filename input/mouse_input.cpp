#include "input/mouse_input.h"

#include <optional>
#include <utility>

#include "runtime/silent_abort.h"

namespace brenvale::input {

using platform::Point;

namespace {

// Leaves the mouse as the user expects it however a gesture ends, the silent abort included: a
// held button is released and, for a click, the pointer goes back. Failures here are ignored;
// the gesture is already being abandoned.
class GestureGuard {
public:
    explicit GestureGuard(platform::InputDevice& device) : device_(device) {}
    GestureGuard(const GestureGuard&) = delete;
    GestureGuard& operator=(const GestureGuard&) = delete;
    ~GestureGuard() {
        if (held) (void)device_.leftButtonUp();
        if (restore) (void)device_.setCursorPos(*restore);
    }

    bool held = false;
    std::optional<Point> restore;

private:
    platform::InputDevice& device_;
};

}  // namespace

MouseInput::MouseInput(platform::InputDevice& device, platform::WindowSystem& windows,
                       runtime::Waits& waits, const forms::SharedState& state,
                       StopEverything stopEverything)
    : device_(device, windows, waits, state, std::move(stopEverything)),
      waits_(waits),
      state_(state) {}

void MouseInput::check(const base::Status& s) {
    if (!s.ok()) stopAll();
}

void MouseInput::moveTo(Point screen) {
    check(device_.setCursorPos(screen));
}

Point MouseInput::windowPoint(int x, int y) const {
    return {state_.ChromeKonum.left + x, state_.ChromeKonum.top + y};
}

void MouseInput::SimulateMouseClickYeni(int x, int y, std::uint8_t Sure) {
    const auto remembered = device_.cursorPos();
    if (!remembered) stopAll();
    GestureGuard guard(device_);
    waits_.Bekle10(3);

    const Point target{x, y};
    // Checked after the pause: the window may have gone while it pumped events.
    ensureEmulatorOwns(target);
    guard.restore = *remembered;
    moveTo(target);
    guard.held = true;
    check(device_.leftButtonDown());
    waits_.Bekle100(Sure);
    check(device_.leftButtonUp());
    guard.held = false;
    waits_.Bekle10(3);
    guard.restore.reset();
    moveTo(*remembered);
}

bool MouseInput::MouseKaydir(int x, int y, int OltaEmilatorKonum, int AsagiYukari) {
    const bool upwards = AsagiYukari == 2;
    const Point anchor = windowPoint(x, y + OltaEmilatorKonum);
    // Upwards starts below the anchor row and climbs to it; downwards starts above and descends.
    const int side = upwards ? 1 : -1;
    const auto row = [&](int offset) { return Point{anchor.x, anchor.y + side * offset}; };

    GestureGuard guard(device_);
    ensureEmulatorOwns(row(15));
    moveTo(row(15));
    waits_.Bekle10(1);
    // The press itself is checked again: the window may have gone while the wait pumped events.
    guard.held = true;
    check(device_.leftButtonDown());
    waits_.Bekle10(4);
    for (int offset = 14; offset >= 0; --offset) {
        // The upward drag jumps from row 13 to row 11; the reel's feel is tuned to that step.
        if (upwards && offset == 12) continue;
        moveTo(row(offset));
        waits_.Bekle10(1);
    }
    check(device_.leftButtonUp());
    guard.held = false;
    return true;
}

void MouseInput::MouseKaydirSolSag(int x, int y, std::string_view SolSag) {
    int stepX = 0;
    if (SolSag == "sag") {
        stepX = 10;
    } else if (SolSag == "sol") {
        stepX = -10;
    } else {
        return;
    }
    const Point start = windowPoint(x, y);
    for (int drag = 0; drag < 5; ++drag) {
        GestureGuard guard(device_);
        waits_.Bekle100(5);
        ensureEmulatorOwns(start);
        moveTo(start);
        waits_.Bekle100(1);
        guard.held = true;
        check(device_.leftButtonDown());
        waits_.Bekle10(15);
        for (int move = 1; move <= 40; ++move) {
            moveTo({start.x + stepX * move, start.y});
            waits_.Bekle10(1);
        }
        check(device_.leftButtonUp());
        guard.held = false;
    }
}

}  // namespace brenvale::input
