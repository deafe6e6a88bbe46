#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "emulator/restart_presets.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/shared_state.h"
#include "platform/platform.h"
#include "runtime/waits.h"
#include "settings/restart_settings_file.h"
#include "supervision/restart_recovery.h"

namespace brenvale::supervision {

inline constexpr std::string_view kCaptureMessage =
    "Move the mouse position to the area that needs to be clicked on the emulator and press the "
    "\"F12\" key on the keyboard.";
inline constexpr int kF12 = 0x7B;

// What the restart page works with. The service sends return true when the service took the
// values; they report their own errors.
struct RestartPageParts {
    forms::Form& mainForm;
    forms::Dialogs& dialogs;
    platform::InputDevice& input;  // the cursor position for F12
    forms::SharedState& state;
    runtime::Waits& waits;
    RestartRecovery& recovery;
    std::filesystem::path dataFolder;
    std::function<void(forms::Button&)> armSpamGuard;
    std::function<void()> PencereKontrolu;   // full discovery with messages
    std::function<void()> PencereKontrolu2;  // the kind and title only, window to the top
    std::function<void()> ChromeKonumYakala;
    std::function<bool()> sendMacroToService;
    std::function<bool()> sendScheduleToService;
};

// The "Restart the game" page and the macro page: the enabling rules, "Reset", "Test", "Save",
// the scheduled-restart save, the capture buttons, F12 in the position edits and the "Load
// preset" menu. Every save also goes to `RestartSettings.txt`, so the values survive without the
// service.
class RestartPage {
public:
    explicit RestartPage(RestartPageParts parts);

    void cxCheckBox6PropertiesChange();
    void cxButton34Click();  // "Reset"
    void cxButton33Click();  // "Test"
    void cxButton32Click();  // "Save"
    void cxButton36Click();  // scheduled-restart "Save"
    // Capture button of click group 0 … 3: the message, then the focus in the group's X edit.
    void captureClick(std::size_t group);
    // A key pressed in one of the eight position edits (group 0 … 3).
    void positionKeyDown(std::size_t group, int virtualKey);
    // A "Load preset" entry, 0 … 44 in menu order.
    void loadPreset(std::size_t entry);

    // The page's values at start-up: the service's record has been applied when `serviceAnswered`;
    // a save the service did not take wins over it and is sent again; without the service the
    // local file restores them.
    void restoreAtStartup(bool serviceAnswered);

    // Opens the preset menu: the views show it.
    forms::Signal<> presetMenuRequested;

private:
    void groupEnabling(std::size_t group);
    void saveMacro(bool armGuard);
    void saveSchedule(bool armGuard);
    [[nodiscard]] emulator::RestartMacroControls macroControls();
    [[nodiscard]] bool restartActive() const;

    RestartPageParts p_;
    settings::RestartSettingsFile file_;
};

}  // namespace brenvale::supervision
