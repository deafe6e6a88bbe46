#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "actions/game_actions.h"
#include "forms/dialogs.h"
#include "forms/form.h"

namespace brenvale::processes {

// The radar values window `TFmFbRadarDegerleri`, round by round.
struct RadarRoundControls {
    std::string_view fishRecord;  // "Radar Fish Record"
    std::string_view allFish;     // its label "All Fish"
    std::string_view percentage;  // "%-0.00" … "%-0.25"
    std::string_view fishClass;   // "Fish Class - Radar Value"
};

inline constexpr std::array<RadarRoundControls, 5> kRadarRounds{{
    {"cxCheckBox_FishRecord_R1", "cxLabel_AllFish_R1", "cxComboBox_FishRecord_R1",
     "cxCheckBoxFishClassValueR1"},
    {"cxCheckBox_FishRecord_R2", "cxLabel_AllFish_R2", "cxComboBox_FishRecord_R2",
     "cxCheckBoxFishClassValueR2"},
    {"cxCheckBox_FishRecord_R3", "cxLabel_AllFish_R3", "cxComboBox_FishRecord_R3",
     "cxCheckBoxFishClassValueR3"},
    {"cxCheckBox_FishRecord_R4", "cxLabel_AllFish_R4", "cxComboBox_FishRecord_R4",
     "cxCheckBoxFishClassValueR4"},
    {"cxCheckBox_FishRecord_R5", "cxLabel_AllFish_R5", "cxComboBox_FishRecord_R5",
     "cxCheckBoxFishClassValueR5"},
}};

inline constexpr std::array<std::string_view, 6> kFishClassNames{
    "Common", "Rare", "Epic", "Mythical", "Legendary", "Special"};
// The class colours of the window's labels and of a "Radar top value" a class sets.
inline constexpr std::array<forms::Colour, 6> kRadarClassColours{
    {{64, 64, 64}, {7, 115, 180}, {108, 154, 3}, {155, 30, 166}, {242, 188, 0}, {222, 24, 24}}};

// "cxMaskE_FishValue_Rare_R3" and "cxLabelFishClassRareR3".
[[nodiscard]] std::string fishValueEdit(std::size_t fishClass, int round);
[[nodiscard]] std::string fishClassLabel(std::size_t fishClass, int round);

inline constexpr std::string_view kRadarValuesWindow = "TFmFbRadarDegerleri";
inline constexpr std::string_view kRadarValuesPages = "cxPageControl2";

// The battle fish's class from the colour under the fish's name (latest capture): 0 … 5 in
// kFishClassNames order; nothing when no class colour shows.
[[nodiscard]] std::optional<std::size_t> battleFishClass(const actions::GameActions& actions);

// The radar option handlers of the F&B tab and of the radar values window: "Radar count" of each
// round, "Fish Class - Radar Value" and "Radar Fish Record" (which exclude each other).
void connectRadarOptionHandlers(forms::Form& mainForm, forms::Form& radarWindow);

}  // namespace brenvale::processes
