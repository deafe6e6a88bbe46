#pragma once

// Windows virtual-key codes (what the core speaks) <-> X keysyms. Pure tables, no server.

#include <X11/X.h>

#include <optional>

namespace brenvale::platform::x11 {

// The keysym a virtual key stands for: letters, digits, F1-F24, the editing and arrow keys,
// modifiers, the keypad and the US punctuation keys. Nothing for codes we do not know.
[[nodiscard]] std::optional<KeySym> keysymForVirtualKey(int virtualKey);

// The virtual key of a key whose unshifted keysym is `keysym` (either letter case counts).
[[nodiscard]] std::optional<int> virtualKeyForKeysym(KeySym keysym);

// The keysym that types `c`, or NoSymbol for control characters we do not type.
[[nodiscard]] KeySym keysymForCharacter(char32_t c);

}  // namespace brenvale::platform::x11
