#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "forms/dialogs.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

namespace brenvale::input {

// A name the key sender accepts between braces, with its Windows virtual-key code.
struct KeyName {
    std::string_view name;
    int virtualKey = 0;
};

// Sorted by name (byte order) for the binary search.
inline constexpr std::array<KeyName, 41> kKeyNames{{
    {"BACKSPACE", 8}, {"BKSP", 8},   {"BREAK", 3},   {"BS", 8},           {"CAPSLOCK", 20},
    {"CLEAR", 12},    {"DEL", 46},   {"DELETE", 46}, {"DOWN", 40},        {"END", 35},
    {"ENTER", 13},    {"ESC", 27},   {"ESCAPE", 27}, {"F1", 112},         {"F10", 121},
    {"F11", 122},     {"F12", 123},  {"F13", 124},   {"F14", 125},        {"F15", 126},
    {"F16", 127},     {"F2", 113},   {"F3", 114},    {"F4", 115},         {"F5", 116},
    {"F6", 117},      {"F7", 118},   {"F8", 119},    {"F9", 120},         {"HELP", 47},
    {"HOME", 36},     {"INS", 45},   {"LEFT", 37},   {"NUMLOCK", 144},    {"PGDN", 34},
    {"PGUP", 33},     {"PRTSC", 42}, {"RIGHT", 39},  {"SCROLLLOCK", 145}, {"TAB", 9},
    {"UP", 38},
}};

// The virtual key of an upper-case key name, by binary search in kKeyNames.
[[nodiscard]] std::optional<int> virtualKeyForName(std::string_view upperName);

// Keys that travel with the extended flag: page up/down, end, home, the arrows, insert, delete.
[[nodiscard]] constexpr bool isExtendedKey(int virtualKey) {
    return (virtualKey >= 33 && virtualKey <= 40) || virtualKey == 45 || virtualKey == 46;
}

// The key sender: types a key text such as "{ESC}", "+a", "^(ab)" or "{F5 3}" as key-down and
// key-up events with scan codes. Problems with the text are shown in a box captioned "SendKeys".
class KeySender {
public:
    // `beforeInput` runs once before the first key of each text; it may stop everything (throw)
    // when the window that should receive the keys is gone. It may be empty.
    KeySender(platform::InputDevice& device, forms::Dialogs& dialogs, runtime::Runtime& runtime,
              std::function<void()> beforeInput = {});

    // Sends the keys `text` describes. With `wait` set, pending events run after each key event.
    // Shift, Ctrl and Alt held by the text are always released before returning. The error says
    // what was wrong: the message shown for a bad text, or the system's refusal of a key event.
    base::Status SendKeys(std::string_view text, bool wait);

private:
    platform::InputDevice& device_;
    forms::Dialogs& dialogs_;
    runtime::Runtime& runtime_;
    std::function<void()> beforeInput_;
};

}  // namespace brenvale::input
