#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "forms/controls.h"
#include "forms/dialogs.h"

namespace brenvale::emulator {

// One click of the restart macro: a point of the emulator window and the wait after it (s).
struct RestartClick {
    int x = 0;
    int y = 0;
    int wait = 0;
    friend bool operator==(const RestartClick&, const RestartClick&) = default;
};

// One emulator's row of the "Load preset" menu: the fixed clicks and the click whose x follows
// the place of the game's icon on the emulator's home screen.
struct RestartPresetRow {
    std::string_view emulator;  // the submenu's caption, written to "Emulator used"
    std::array<std::optional<RestartClick>, 4> clicks;  // the varying click holds x 0
    int varyingClick = 0;                               // 0-based index into clicks
    std::array<int, 5> placeX{};                        // its x for places 1 … 5
};

// A menu entry: an emulator and the icon's place, 1 … 5.
struct RestartPreset {
    const RestartPresetRow* row = nullptr;
    int place = 0;
    // The four clicks with the place's x filled in; none for a click the preset does not use.
    [[nodiscard]] std::array<std::optional<RestartClick>, 4> clicks() const;
    [[nodiscard]] std::string_view caption() const;  // "1st place", "2st place", ...
};

inline constexpr std::string_view kPresetMenuTitle = "Emulator Used";
inline constexpr std::string_view kPresetSubmenuTitle = "Icon location of the game on the emulator";
inline constexpr std::string_view kPresetLoadedMessage =
    "Macro loaded. Please press the \"Test\" key to make sure that the macro turns the game off "
    "and on.";

// The nine emulators, in menu order.
[[nodiscard]] std::span<const RestartPresetRow> restartPresetRows();
// All 45 entries, emulator by emulator, places 1 … 5.
[[nodiscard]] std::array<RestartPreset, 45> restartPresets();

// The macro controls of the "Restart the game" page that a preset fills.
struct RestartMacroControls {
    forms::CheckBox& cxCheckBox6;             // "Restart is active."
    std::array<forms::CheckBox*, 4> options;  // "Simulate mouse click - 1" … "- 4"
    std::array<forms::MaskEdit*, 4> x;        // cxMaskEdit19, 22, 25, 28
    std::array<forms::MaskEdit*, 4> y;        // cxMaskEdit20, 23, 26, 29
    std::array<forms::MaskEdit*, 4> wait;     // cxMaskEdit21, 24, 27, 30
    forms::MaskEdit& cxMaskEdit45;            // "Emulator used"
    forms::MaskEdit& cxMaskEdit46;            // "Icon Position"
    std::function<void()> reset;              // the page's "Reset" (cxButton34)
    std::function<void()> save;               // the page's "Save" (cxButton32)
};

// The menu entry's action: "Reset", check "Restart is active." and the clicks the preset uses,
// fill their edits, the emulator's name and the place, "Save", then the message.
void loadRestartPreset(const RestartPreset& preset, RestartMacroControls& controls,
                       forms::Dialogs& dialogs);

}  // namespace brenvale::emulator
