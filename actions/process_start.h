#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "actions/game_actions.h"
#include "actions/process_ports.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "platform/platform.h"
#include "vision/template_library.h"

namespace brenvale::actions {

// The stop panel of the main window: "STOP All Catching (F9)" and "Stop after the catching.(F10)".
inline constexpr std::string_view kStopButton = "cxButton3";
inline constexpr std::string_view kStopAfterCatch = "cxCheckBox9";

// What every process's start works with. Nothing here is owned.
struct StartParts {
    const actions::GameActions& actions;
    forms::Form& mainForm;  // TFmMain: the start buttons and the stop panel
    platform::SystemInfo& system;
    forms::Dialogs& dialogs;
    std::function<void(forms::Button&)> armSpamGuard;
    EmulatorDiscovery& emulator;
    ServiceHooks& service;
};

// One process's part in the shared start.
struct StartRequest {
    std::string_view caption;      // the process as the user knows it: "Cast", "Duel", …
    std::string_view startButton;  // greyed for two seconds by the spam guard
    // The pictures the process binds once the window is known: the ones the pictures check asks
    // for.
    std::span<const actions::SlotBinding> bindings;
};

// The steps every process start shares, in their order: the start button's spam guard, the
// pictures check (a process without the pictures that tell the game's screens apart would only
// pretend to run, so it names those of its own bindings that are missing and does not start), the
// display-scaling warning, the emulator window check and resize, the process's pictures, the
// window's chrome position, and `Durdur` set to true. `stop` is the stop button's click; a start
// that cannot go on calls it and ends the run with `runtime::SilentAbort`.
void beginProcess(const StartParts& parts, const StartRequest& request,
                  const std::function<void()>& stop);

// The version check of a start button: a check that fails must not keep the user from playing.
void checkVersionAtStart(ServiceHooks& service);

// The pictures among `bindings` that `library` holds empty, in binding order, each named once; a
// named slot's picture is the catalogue's. The few the catalogue says neither the pack nor the
// service provides (they stay empty for good) are not asked for.
[[nodiscard]] std::vector<std::string> missingPictures(const vision::TemplateLibrary& library,
                                                       std::span<const SlotBinding> bindings);

// The message for pictures that neither the service nor the template pack provides.
[[nodiscard]] std::string missingPicturesMessage(std::string_view caption,
                                                 std::span<const std::string> names);

// The message for an option edit the process needs a number from and finds empty: the edit by
// its caption, and where it is ("in the Cup Drop settings").
[[nodiscard]] std::string numberNeededMessage(std::string_view caption, std::string_view edit,
                                              std::string_view where);

// A start that cannot go on: the message in an error box, `Durdur` false, `stop`, and the run
// ended with `runtime::SilentAbort`.
[[noreturn]] void refuseStart(const StartParts& parts, const std::string& message,
                              const std::function<void()>& stop);

}  // namespace brenvale::actions
