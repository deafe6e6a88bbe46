#include "platform/x11/key_map.h"

#include "platform/x11/xlib.h"

#include <array>
#include <utility>

namespace brenvale::platform::x11 {
namespace {

// Keys with no arithmetic relation between the two code sets. The first entry for a virtual key
// is the one we send; later ones only translate back.
constexpr std::array<std::pair<int, KeySym>, 60> kNamedKeys{{
    {3, XK_Break},
    {8, XK_BackSpace},
    {9, XK_Tab},
    {12, XK_Clear},
    {13, XK_Return},
    {13, XK_KP_Enter},
    {16, XK_Shift_L},
    {17, XK_Control_L},
    {18, XK_Alt_L},
    {19, XK_Pause},
    {20, XK_Caps_Lock},
    {27, XK_Escape},
    {32, XK_space},
    {33, XK_Prior},
    {34, XK_Next},
    {35, XK_End},
    {36, XK_Home},
    {37, XK_Left},
    {38, XK_Up},
    {39, XK_Right},
    {40, XK_Down},
    {41, XK_Select},
    {42, XK_Print},
    {43, XK_Execute},
    {44, XK_Print},
    {45, XK_Insert},
    {46, XK_Delete},
    {47, XK_Help},
    {91, XK_Super_L},
    {92, XK_Super_R},
    {93, XK_Menu},
    {106, XK_KP_Multiply},
    {107, XK_KP_Add},
    {108, XK_KP_Separator},
    {109, XK_KP_Subtract},
    {110, XK_KP_Decimal},
    {111, XK_KP_Divide},
    {144, XK_Num_Lock},
    {145, XK_Scroll_Lock},
    {160, XK_Shift_L},
    {161, XK_Shift_R},
    {162, XK_Control_L},
    {163, XK_Control_R},
    {164, XK_Alt_L},
    {165, XK_Alt_R},
    {186, XK_semicolon},
    {187, XK_equal},
    {188, XK_comma},
    {189, XK_minus},
    {190, XK_period},
    {191, XK_slash},
    {192, XK_grave},
    {219, XK_bracketleft},
    {220, XK_backslash},
    {221, XK_bracketright},
    {222, XK_apostrophe},
    {16, XK_Shift_R},
    {17, XK_Control_R},
    {18, XK_Alt_R},
    {18, XK_Meta_L},
}};

}  // namespace

std::optional<KeySym> keysymForVirtualKey(int vk) {
    if (vk >= '0' && vk <= '9') return XK_0 + static_cast<KeySym>(vk - '0');
    if (vk >= 'A' && vk <= 'Z') return XK_a + static_cast<KeySym>(vk - 'A');
    if (vk >= 96 && vk <= 105) return XK_KP_0 + static_cast<KeySym>(vk - 96);
    if (vk >= 112 && vk <= 135) return XK_F1 + static_cast<KeySym>(vk - 112);  // F1..F24
    for (const auto& [code, sym] : kNamedKeys)
        if (code == vk) return sym;
    return std::nullopt;
}

std::optional<int> virtualKeyForKeysym(KeySym ks) {
    if (ks >= XK_0 && ks <= XK_9) return static_cast<int>('0' + (ks - XK_0));
    if (ks >= XK_a && ks <= XK_z) return static_cast<int>('A' + (ks - XK_a));
    if (ks >= XK_A && ks <= XK_Z) return static_cast<int>('A' + (ks - XK_A));
    if (ks >= XK_KP_0 && ks <= XK_KP_9) return static_cast<int>(96 + (ks - XK_KP_0));
    if (ks >= XK_F1 && ks <= XK_F24) return static_cast<int>(112 + (ks - XK_F1));
    for (const auto& [code, sym] : kNamedKeys)
        if (sym == ks) return code;
    return std::nullopt;
}

KeySym keysymForCharacter(char32_t c) {
    switch (c) {
        case U'\n':
        case U'\r':
            return XK_Return;
        case U'\t':
            return XK_Tab;
        case U'\b':
            return XK_BackSpace;
        case U'\x1b':
            return XK_Escape;
        default:
            break;
    }
    if (c < 0x20 || (c >= 0x7f && c < 0xa0) || c > 0x10ffff) return NoSymbol;
    if (c <= 0xff) return static_cast<KeySym>(c);  // Latin-1 keysyms equal the code points
    return 0x01000000ul | static_cast<KeySym>(c);  // the Unicode keysym range
}

}  // namespace brenvale::platform::x11
