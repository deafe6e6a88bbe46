#include "platform/sim/shell_layouts.h"

#include <stdexcept>

namespace brenvale::platform::sim {

namespace {

// BlueStacks 4 has its buttons in the title bar: the switcher's, and beside it the one that
// closes the card the switcher shows.
constexpr ShellLayout kBlueStacks4{
    {515, 10}, std::nullopt, {527, 10}, 194, {68, 173, 276, 376, 476}};
// The others have both buttons near the foot of their right-hand side bar.
constexpr ShellLayout kBlueStacks5{
    {1287, 733}, Point{1291, 666}, {882, 115}, 145, {134, 339, 532, 739, 939}};
// The Pie 64 build's switcher has the card's close button further right.
constexpr ShellLayout kBlueStacks5Pie64{
    {1287, 733}, Point{1291, 666}, {1206, 95}, 145, {134, 339, 532, 739, 939}};
constexpr ShellLayout kNoxPlayer6{
    {1301, 737}, Point{1300, 654}, {874, 194}, 255, {235, 437, 638, 843, 1048}};
constexpr ShellLayout kNoxPlayer7{
    {1301, 737}, Point{1300, 654}, {916, 118}, 252, {171, 358, 545, 734, 921}};
constexpr ShellLayout kLdPlayer3{
    {1301, 725}, Point{1300, 648}, {873, 198}, 230, {143, 312, 475, 636, 803}};
constexpr ShellLayout kLdPlayer4{
    {1301, 718}, Point{1298, 632}, {881, 117}, 182, {159, 323, 479, 637, 801}};
// LDPlayer 9 has LDPlayer 4's bar and switcher and a home screen of its own.
constexpr ShellLayout kLdPlayer9{
    {1301, 718}, Point{1298, 632}, {881, 117}, 222, {118, 295, 470, 653, 829}};
constexpr ShellLayout kMEmu{
    {1299, 714}, Point{1300, 641}, {870, 117}, 204, {198, 411, 632, 857, 1076}};

}  // namespace

const ShellLayout& shellLayout(EmulatorModel model) {
    switch (model) {
        using enum EmulatorModel;
        case BlueStacks4:
        case BlueStacks4Compact:
            return kBlueStacks4;
        case BlueStacks5:
            return kBlueStacks5;
        case BlueStacks5Pie64:
            return kBlueStacks5Pie64;
        case LDPlayer3:
            return kLdPlayer3;
        case LDPlayer4:
            return kLdPlayer4;
        case LDPlayer9:
            return kLdPlayer9;
        case NoxPlayer:
            return kNoxPlayer7;
        case NoxPlayerSideBar:
        case NoxPlayerNarrowBar:
            return kNoxPlayer6;
        case MEmu:
        case MEmuCompact:
            return kMEmu;
    }
    throw std::invalid_argument("unknown emulator model");
}

}  // namespace brenvale::platform::sim
