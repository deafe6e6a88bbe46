#pragma once

#include <span>
#include <string_view>

#include "base/image.h"
#include "platform/geometry.h"

namespace brenvale::platform::sim {

// The emulators the simulated desktop can show, each as one build with one native layout.
enum class EmulatorModel {
    BlueStacks4,         // with its right-hand toolbar
    BlueStacks4Compact,  // toolbar hidden, a frame one pixel narrower
    BlueStacks5,         // with its right-hand side bar
    BlueStacks5Pie64,    // "BlueStacks 5 Pie 64 Beta": side bar hidden
    LDPlayer3,
    LDPlayer4,
    LDPlayer9,
    NoxPlayer,           // NoxPlayer 7, tool bar hidden
    NoxPlayerSideBar,    // NoxPlayer 6 with its side bar
    NoxPlayerNarrowBar,  // side bar in its narrow form
    MEmu,                // with its tool bar
    MEmuCompact,         // tool bar hidden
};

// How a model draws: its frame around the game area, the outer size at which the game is drawn
// pixel for pixel, and what its process looks like to the system.
struct EmulatorProfile {
    EmulatorModel model{};
    std::string_view name;          // "LDPlayer 9"
    std::string_view defaultTitle;  // the window title a fresh install shows
    std::string_view executable;    // the owning process's executable
    std::string_view fileVersion;   // that executable's version resource
    Point gameOrigin;               // (L, T): where game pixel (0, 0) sits in the window
    int nativeWidth = 0;            // outer size at which the game is drawn at 1280 × 720
    int nativeHeight = 0;
    base::Rgb titleBar;  // chrome colours
    base::Rgb frame;
    bool blueStacks5Chrome = false;  // logo and shortcut in the title bar
    bool blueStacks4Edge = false;    // the frame's inner edge column the BS4 probe reads

    // Margins of the frame at the native size.
    [[nodiscard]] int rightMargin() const { return nativeWidth - gameOrigin.x - 1280; }
    [[nodiscard]] int bottomMargin() const { return nativeHeight - gameOrigin.y - 720; }
};

[[nodiscard]] std::span<const EmulatorProfile> emulatorProfiles();
[[nodiscard]] const EmulatorProfile& profile(EmulatorModel model);

// The colour of BlueStacks 4's inner frame edge (window column 2); the service's picture
// `cxImage_BlueStacks` is a 1 × 10 cut of it.
inline constexpr base::Rgb kBlueStacks4EdgeColour{52, 96, 168};
[[nodiscard]] base::Image blueStacks4EdgePicture();

// BlueStacks 5's advertisement panel: a colour box inside the "BS advert" count's HSV box
// (H 28, S 76, V 76), at window (30, 8)-(200, 77); while it shows, the ad column takes the left
// 200 pixels of the client area and the game is drawn in what is left.
inline constexpr base::Rgb kAdvertColour{194, 116, 47};
inline constexpr Rect kAdvertPanel{30, 8, 200, 77};
inline constexpr int kAdvertColumnWidth = 200;

}  // namespace brenvale::platform::sim
