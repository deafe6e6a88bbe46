#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/image.h"
#include "base/region.h"
#include "emulator/screen_comparer.h"
#include "forms/controls.h"
#include "forms/shared_state.h"
#include "input/mouse_input.h"
#include "input/send_keys.h"
#include "platform/platform.h"
#include "runtime/waits.h"
#include "vision/hsv.h"
#include "vision/screen_test.h"
#include "vision/template_library.h"

namespace brenvale::actions {

// One HSV pixel count of a process's table of screen tests. `fresh` captures first; otherwise
// the latest capture is counted.
struct ColourCount {
    std::string_view name;
    base::Region region;
    vision::HsvBox box;
    bool fresh = true;
};

// A template picture bound into a slot at the start of a routine. An empty picture means the
// catalogue's picture for a named slot (ImageEnV_X ← cxImageC_X and its exceptions).
struct SlotBinding {
    std::string_view slot;
    std::string_view picture;
};

// The four cast-gauge needle pictures, bound once by the start-up step for every process.
inline constexpr std::array<SlotBinding, 4> kGaugeNeedleBindings{{
    {"ImageEnV_CastIbre1", "cxImageC1_CastIbre1"},
    {"ImageEnV_CastIbre2", "cxImageC1_CastIbre2"},
    {"ImageEnV_CastIbre3", "cxImageC1_CastIbre3"},
    {"ImageEnV_CastIbre4", "cxImageC1_CastIbre4"},
}};

// A run of presses made on purpose without looking between them, told to the program's
// supervision when it begins and when it ends (however the routine is left).
class BlindPresses {
public:
    explicit BlindPresses(const std::function<void(bool begin)>& tell) : tell_(tell) {
        if (tell_) tell_(true);
    }
    ~BlindPresses() {
        if (tell_) tell_(false);
    }
    BlindPresses(const BlindPresses&) = delete;
    BlindPresses& operator=(const BlindPresses&) = delete;

private:
    const std::function<void(bool begin)>& tell_;
};

[[nodiscard]] const ColourCount& findColourCount(std::span<const ColourCount> table,
                                                 std::string_view name);

// What a process and the supervisors look and act with: the comparisons on the working image,
// the template slots, clicks at emulator-window points, the Escape key, the waits, the shared
// fields and the step trace. Nothing here is owned.
struct GameActions {
    emulator::ScreenComparer& comparer;
    vision::TemplateLibrary& templates;
    base::Image& working;  // ImageEnView1 of the capture window
    input::MouseInput& mouse;
    input::KeySender& keys;
    // The reels drive the button directly; this is the checked device, as for every press.
    platform::InputDevice& device;
    runtime::Waits& waits;
    forms::SharedState& state;
    forms::MaskEdit& stepTrace;  // cxMaskEdit7
    // Told of every click before it is sent (window point), for the program's supervision.
    std::function<void(int x, int y)> onClick = {};
    // Told when a run of presses without looking begins and ends (see `blindPresses`).
    std::function<void(bool begin)> onBlindPresses = {};

    void step(std::string_view label) const { stepTrace.setText(std::string(label)); }

    // `SimulateMouseClickYeni` at the window point (x, y), pressed `hold` × 100 ms.
    void click(int x, int y, std::uint8_t hold) const {
        if (onClick) onClick(x, y);
        mouse.SimulateMouseClickYeni(state.ChromeKonum.left + x, state.ChromeKonum.top + y, hold);
    }
    void click(platform::Point at, std::uint8_t hold) const { click(at.x, at.y, hold); }
    // For as long as the result lives, the presses are a run the process makes on purpose
    // without looking between them (the same arrow pressed as many times as an option says):
    // the supervision does not take them for a game that no longer reacts.
    [[nodiscard]] BlindPresses blindPresses() const { return BlindPresses(onBlindPresses); }
    // A pumping wait of any length, made of the program's byte-sized waits.
    void wait(runtime::Duration d) const;

    [[nodiscard]] bool test(const vision::ScreenTest& t) const {
        return emulator::runScreenTest(comparer, t);
    }
    [[nodiscard]] int count(const ColourCount& c) const;

    // A pop-up's close: when `shown` holds, `before`, a press at `at` held `hold` × 100 ms, then
    // `after`. True when it held.
    bool closeIfShown(const vision::ScreenTest& shown, platform::Point at, runtime::Duration before,
                      runtime::Duration after, std::uint8_t hold = 1) const {
        if (!test(shown)) return false;
        wait(before);
        click(at, hold);
        wait(after);
        return true;
    }

    void bind(std::span<const SlotBinding> bindings) const;

    // Window point → screen point, for the reels' direct pointer moves.
    [[nodiscard]] platform::Point screenPoint(int x, int y) const {
        return {state.ChromeKonum.left + x, state.ChromeKonum.top + y};
    }
    [[nodiscard]] platform::Point screenPoint(platform::Point at) const {
        return screenPoint(at.x, at.y);
    }
};

}  // namespace brenvale::actions
