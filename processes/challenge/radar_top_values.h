#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "forms/form.h"

namespace brenvale::processes {

// The fish classes of the Challenge with Radar tab, in the order its controls are named.
inline constexpr std::array<std::string_view, 6> kChallengeClasses{
    "Common", "Rare", "Epic", "Mythical", "Legendary", "Special"};

// The class's threshold edit (`cxMaskE_RadarTopValue_<Class>`) and fish-caught value edit
// (`cxMaskE_FishValue_<Class>`).
[[nodiscard]] std::string radarTopValueEdit(std::string_view fishClass);
[[nodiscard]] std::string fishValueEdit(std::string_view fishClass);

// `RadarFishValuesUpdate`: the six fish-caught values from the thresholds and the "Fish caught
// value" percentage (each threshold less its percentage, rounded half to even). A threshold of 0
// leaves its values alone; with "CAST Count" "1" (the list disabled) every value is 0.
void RadarFishValuesUpdate(forms::Form& mainForm);

// The Challenge with Radar tab's handlers: the three radio buttons (everything back to 0, then
// their enabling; a click on "by Fish Record" shows the fish record window), "CAST Count", the
// percentage list and the seven threshold edits.
void connectChallengeRadarOptionHandlers(forms::Form& mainForm,
                                         std::function<void()> showFishRecordWindow);

}  // namespace brenvale::processes
