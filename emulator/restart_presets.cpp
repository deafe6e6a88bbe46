#include "emulator/restart_presets.h"

namespace brenvale::emulator {

namespace {

using Click = std::optional<RestartClick>;

// The varying click is written with x 0; its x comes from placeX.
constexpr std::array<RestartPresetRow, 9> kRows{{
    {"BlueStacks 4",
     {Click{{515, 10, 3}}, Click{{527, 10, 5}}, Click{{0, 194, 5}}, std::nullopt},
     2,
     {68, 173, 276, 376, 476}},
    {"BlueStacks 5",
     {Click{{1287, 733, 5}}, Click{{882, 115, 5}}, Click{{1291, 666, 5}}, Click{{0, 145, 5}}},
     3,
     {134, 339, 532, 739, 939}},
    {"BlueStacks 5 Pie 64 Beta",
     {Click{{1287, 733, 5}}, Click{{1206, 95, 5}}, Click{{1291, 666, 5}}, Click{{0, 145, 5}}},
     3,
     {134, 339, 532, 739, 939}},
    {"NoxPlayer 6",
     {Click{{1301, 737, 5}}, Click{{874, 194, 5}}, Click{{1300, 654, 5}}, Click{{0, 255, 5}}},
     3,
     {235, 437, 638, 843, 1048}},
    {"NoxPlayer 7",
     {Click{{1301, 737, 5}}, Click{{916, 118, 5}}, Click{{1300, 654, 5}}, Click{{0, 252, 5}}},
     3,
     {171, 358, 545, 734, 921}},
    {"LdPlayer 3",
     {Click{{1301, 725, 5}}, Click{{873, 198, 5}}, Click{{1300, 648, 5}}, Click{{0, 230, 5}}},
     3,
     {143, 312, 475, 636, 803}},
    {"LdPlayer 4",
     {Click{{1301, 718, 5}}, Click{{881, 117, 5}}, Click{{1298, 632, 5}}, Click{{0, 182, 5}}},
     3,
     {159, 323, 479, 637, 801}},
    {"LdPlayer 9",
     {Click{{1301, 718, 5}}, Click{{881, 117, 5}}, Click{{1298, 632, 5}}, Click{{0, 222, 5}}},
     3,
     {118, 295, 470, 653, 829}},
    {"Memu Play",
     {Click{{1299, 714, 5}}, Click{{870, 117, 5}}, Click{{1300, 641, 5}}, Click{{0, 204, 5}}},
     3,
     {198, 411, 632, 857, 1076}},
}};

constexpr std::array<std::string_view, 5> kPlaceCaptions{"1st place", "2st place", "3st place",
                                                         "4st place", "5st place"};

}  // namespace

std::span<const RestartPresetRow> restartPresetRows() {
    return kRows;
}

std::array<RestartPreset, 45> restartPresets() {
    std::array<RestartPreset, 45> out{};
    std::size_t i = 0;
    for (const auto& row : kRows)
        for (int place = 1; place <= 5; ++place) out[i++] = RestartPreset{&row, place};
    return out;
}

std::array<std::optional<RestartClick>, 4> RestartPreset::clicks() const {
    auto out = row->clicks;
    auto& varying = out[static_cast<std::size_t>(row->varyingClick)];
    if (varying) varying->x = row->placeX[static_cast<std::size_t>(place - 1)];
    return out;
}

std::string_view RestartPreset::caption() const {
    return kPlaceCaptions[static_cast<std::size_t>(place - 1)];
}

void loadRestartPreset(const RestartPreset& preset, RestartMacroControls& controls,
                       forms::Dialogs& dialogs) {
    if (controls.reset) controls.reset();
    controls.cxCheckBox6.setChecked(true);
    const auto clicks = preset.clicks();
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        if (!clicks[i]) continue;
        controls.options[i]->setChecked(true);
        controls.x[i]->setNumber(clicks[i]->x);
        controls.y[i]->setNumber(clicks[i]->y);
        controls.wait[i]->setNumber(clicks[i]->wait);
    }
    controls.cxMaskEdit45.setText(std::string(preset.row->emulator));
    controls.cxMaskEdit46.setNumber(preset.place);
    if (controls.save) controls.save();
    dialogs.message(std::string(kPresetLoadedMessage));
}

}  // namespace brenvale::emulator
