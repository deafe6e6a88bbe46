#include "platform/sim/emulator_models.h"

#include <array>
#include <stdexcept>

namespace brenvale::platform::sim {

namespace {

using enum EmulatorModel;

constexpr base::Rgb kBlueStacksBar{24, 30, 60};
constexpr base::Rgb kBlueStacks5Bar{14, 18, 38};
constexpr base::Rgb kLdBar{36, 38, 44};
constexpr base::Rgb kNoxBar{40, 120, 200};
constexpr base::Rgb kMEmuBar{30, 100, 170};
constexpr base::Rgb kDarkFrame{20, 20, 24};

// Game origins follow from the crop discovery chooses for each layout: (L, T) = (1 - CropX,
// 32 - CropY). The native sizes are the outer sizes discovery tries for the kind.
constexpr std::array kProfiles{
    EmulatorProfile{BlueStacks4,
                    "BlueStacks 4",
                    "BlueStacks",
                    R"(C:\Program Files\BlueStacks\Bluestacks.exe)",
                    "4.280.0.1022",
                    {3, 38},
                    1346,
                    764,
                    kBlueStacksBar,
                    kDarkFrame,
                    false,
                    true},
    EmulatorProfile{BlueStacks4Compact,
                    "BlueStacks 4 (toolbar hidden)",
                    "BlueStacks",
                    R"(C:\Program Files\BlueStacks\Bluestacks.exe)",
                    "4.280.0.1022",
                    {2, 38},
                    1286,
                    760,
                    kBlueStacksBar,
                    kDarkFrame,
                    false,
                    false},
    EmulatorProfile{BlueStacks5,
                    "BlueStacks 5",
                    "BlueStacks App Player",
                    R"(C:\Program Files\BlueStacks_nxt\HD-Player.exe)",
                    "5.14.0.1061",
                    {1, 29},
                    1314,
                    756,
                    kBlueStacks5Bar,
                    kBlueStacks5Bar,
                    true,
                    false},
    EmulatorProfile{BlueStacks5Pie64,
                    "BlueStacks 5 Pie 64 Beta",
                    "BlueStacks App Player Pie64",
                    R"(C:\Program Files\BlueStacks_nxt\HD-Player.exe)",
                    "5.9.0.1012",
                    {1, 29},
                    1282,
                    754,
                    kBlueStacks5Bar,
                    kBlueStacks5Bar,
                    true,
                    false},
    EmulatorProfile{LDPlayer3,
                    "LdPlayer 3",
                    "LDPlayer",
                    R"(C:\ChangZhi\dnplayer2\dnplayer.exe)",
                    "3.126.0.0",
                    {1, 32},
                    1318,
                    758,
                    kLdBar,
                    kDarkFrame,
                    false,
                    false},
    EmulatorProfile{LDPlayer4,
                    "LdPlayer 4",
                    "LDPlayer",
                    R"(C:\LDPlayer\LDPlayer4.0\dnplayer.exe)",
                    "4.0.83.0",
                    {1, 31},
                    1322,
                    758,
                    kLdBar,
                    kDarkFrame,
                    false,
                    false},
    EmulatorProfile{LDPlayer9,
                    "LdPlayer 9",
                    "LDPlayer",
                    R"(C:\LDPlayer\LDPlayer9\dnplayer.exe)",
                    "9.0.68.0",
                    {1, 31},
                    1323,
                    758,
                    kLdBar,
                    kDarkFrame,
                    false,
                    false},
    EmulatorProfile{NoxPlayer,
                    "NoxPlayer 7",
                    "NoxPlayer",
                    R"(C:\Program Files\Nox\bin\Nox.exe)",
                    "7.0.5.8",
                    {2, 30},
                    1284,
                    758,
                    kNoxBar,
                    kNoxBar,
                    false,
                    false},
    EmulatorProfile{NoxPlayerSideBar,
                    "NoxPlayer 6",
                    "NoxPlayer",
                    R"(C:\Program Files\Nox\bin\Nox.exe)",
                    "6.6.1.5",
                    {2, 28},
                    1322,
                    754,
                    kNoxBar,
                    kNoxBar,
                    false,
                    false},
    EmulatorProfile{NoxPlayerNarrowBar,
                    "NoxPlayer 6 (narrow side bar)",
                    "NoxPlayer",
                    R"(C:\Program Files\Nox\bin\Nox.exe)",
                    "6.6.1.5",
                    {2, 28},
                    1298,
                    754,
                    kNoxBar,
                    kNoxBar,
                    false,
                    false},
    EmulatorProfile{MEmu,
                    "Memu Play",
                    "(MEmu1)",
                    R"(C:\Program Files\Microvirt\MEmu\MEmu.exe)",
                    "9.0.1.0",
                    {1, 28},
                    1320,
                    753,
                    kMEmuBar,
                    kMEmuBar,
                    false,
                    false},
    EmulatorProfile{MEmuCompact,
                    "Memu Play (tool bar hidden)",
                    "(MEmu1)",
                    R"(C:\Program Files\Microvirt\MEmu\MEmu.exe)",
                    "9.0.1.0",
                    {1, 28},
                    1281,
                    753,
                    kMEmuBar,
                    kMEmuBar,
                    false,
                    false},
};

}  // namespace

std::span<const EmulatorProfile> emulatorProfiles() {
    return kProfiles;
}

const EmulatorProfile& profile(EmulatorModel model) {
    for (const auto& p : kProfiles)
        if (p.model == model) return p;
    throw std::invalid_argument("unknown emulator model");
}

base::Image blueStacks4EdgePicture() {
    return base::Image(1, 10, kBlueStacks4EdgeColour);
}

}  // namespace brenvale::platform::sim
