#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "forms/shared_state.h"
#include "platform/platform.h"

namespace brenvale::emulator {

enum class EmulatorKind { None, BlueStacks, LDPlayer, NoxPlayer, MEmu };

// "BlueStacks", "LDPlayer", "NoxPlayer", "MEmu"; empty for None.
[[nodiscard]] std::string_view kindText(EmulatorKind kind);
// The title fragment that identifies the kind ("(MEmu" for MEmu); empty for None.
[[nodiscard]] std::string_view titleFragment(EmulatorKind kind);

// BlueStacks' own auxiliary windows (multi-instance manager, key mapping, server, ...), in any
// letter case. They never count as an emulator window.
[[nodiscard]] bool isExcludedTitle(std::string_view title);
// Case-insensitive containment.
[[nodiscard]] bool containsNoCase(std::string_view text, std::string_view part);
// The kind a window title counts as on its own (first fragment that matches), None when
// excluded or none matches.
[[nodiscard]] EmulatorKind kindOfTitle(std::string_view title);

// The 1-based Z-order position (top first) of the first top-level window whose title contains
// `partialTitle` (case-insensitive) and is not excluded. Nothing when none qualifies: "not found"
// must not look like a position, or an emulator that is the bottom-most window would tie with
// every kind that is absent.
[[nodiscard]] std::optional<int> FindWindowExtdSira(const platform::WindowSystem& windows,
                                                    std::string_view partialTitle);
// The first such window in the same walk.
[[nodiscard]] std::optional<platform::WindowInfo> FindWindowExtd(
    const platform::WindowSystem& windows, std::string_view partialTitle);

// The kind whose window is highest in the Z order; None when no kind has a window or two kinds
// share the top position (a title that names two emulators).
[[nodiscard]] EmulatorKind chooseKind(const platform::WindowSystem& windows);

// Whether the system takes the path made for "Windows 10". The test is on the version number
// (Windows 7, 6.1, or later; Windows 11 reports 10.0 under a name of its own). A platform that is
// not Windows (X11, the simulator) takes it too: the emulators behave there as on Windows 10.
[[nodiscard]] bool takesWindows10Path(const platform::OsVersion& os);

// The outer rectangle of the window titled exactly PencereIsmi goes to ChromeKonum; unchanged
// when there is no such window.
void ChromeKonumYakala(const platform::WindowSystem& windows, forms::SharedState& state);

// The executable of the process that owns the window titled PencereIsmi. An Error when there is
// no such window or the process cannot be read (it runs with higher rights than the program).
[[nodiscard]] base::Result<std::string> GetCurrentActiveProcessPath(
    const platform::WindowSystem& windows, const forms::SharedState& state);

}  // namespace brenvale::emulator
