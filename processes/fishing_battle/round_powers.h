#pragma once

#include <array>
#include <string_view>

#include "actions/game_actions.h"
#include "actions/trap_toggle.h"
#include "base/image.h"
#include "forms/form.h"
#include "runtime/timer.h"
#include "vision/capture_source.h"

namespace brenvale::processes {

// The F&B tab's controls of one round ("R-1" … "R-5").
struct RoundControls {
    std::string_view page;                      // "R-1" …
    std::string_view castCount;                 // "Cast Count"
    std::string_view strikeWait;                // "Strike waiting time"
    std::string_view castWait;                  // "Cast Wait"
    std::string_view radarCount;                // "Radar count"
    std::string_view radarTopValue;             // "Radar top value"
    std::string_view variants;                  // "Catch Variants"
    std::string_view instant;                   // "Instant Catch"
    std::string_view fastClaim;                 // "Fast Claim"
    std::array<std::string_view, 3> starStops;  // "11", "12", "13"
    std::array<std::string_view, 5> powers;     // WEIGHT, CATCH CHANCE, SPEED, LUCK, PRO LINE
    std::string_view startFrom;                 // "Let's start using power in the fish"
    std::string_view whileWinning;              // "Using booster while winning."
    std::string_view multiHook;                 // "MULTI HOOK"
    std::string_view multiHookCount;
    std::string_view radarValuesButton;  // the glyph beside "Radar top value"
};

inline constexpr std::array<RoundControls, 5> kRounds{{
    {"R-1",
     "cxComboBox19",
     "cxComboBox10",
     "cxComboBox12",
     "cxComboBox26",
     "cxMaskEdit39",
     "cxCheckBoxVariants_R1",
     "cxCheckBoxIns_R1",
     "cxCheckBoxFast_R1",
     {"cxCheckBox140", "cxCheckBox141", "cxCheckBox142"},
     {"cxCheck_R1_P1", "cxCheck_R1_P2", "cxCheck_R1_P3", "cxCheck_R1_P5", "cxCheck_R1_P6"},
     "cxRadioGroup1",
     "cxCheckBox21",
     "cxCheck_R1_MultiHook",
     "cxCombo_FB_R1_MultiHook",
     "cxButton4"},
    {"R-2",
     "cxComboBox20",
     "cxComboBox16",
     "cxComboBox13",
     "cxComboBox27",
     "cxMaskEdit38",
     "cxCheckBoxVariants_R2",
     "cxCheckBoxIns_R2",
     "cxCheckBoxFast_R2",
     {"cxCheckBox143", "cxCheckBox144", "cxCheckBox145"},
     {"cxCheck_R2_P1", "cxCheck_R2_P2", "cxCheck_R2_P3", "cxCheck_R2_P5", "cxCheck_R2_P6"},
     "cxRadioGroup2",
     "cxCheckBox24",
     "cxCheck_R2_MultiHook",
     "cxCombo_FB_R2_MultiHook",
     "cxButton12"},
    {"R-3",
     "cxComboBox21",
     "cxComboBox17",
     "cxComboBox14",
     "cxComboBox28",
     "cxMaskEdit40",
     "cxCheckBoxVariants_R3",
     "cxCheckBoxIns_R3",
     "cxCheckBoxFast_R3",
     {"cxCheckBox146", "cxCheckBox147", "cxCheckBox148"},
     {"cxCheck_R3_P1", "cxCheck_R3_P2", "cxCheck_R3_P3", "cxCheck_R3_P5", "cxCheck_R3_P6"},
     "cxRadioGroup3",
     "cxCheckBox25",
     "cxCheck_R3_MultiHook",
     "cxCombo_FB_R3_MultiHook",
     "cxButton41"},
    {"R-4",
     "cxComboBox22",
     "cxComboBox18",
     "cxComboBox15",
     "cxComboBox29",
     "cxMaskEdit41",
     "cxCheckBoxVariants_R4",
     "cxCheckBoxIns_R4",
     "cxCheckBoxFast_R4",
     {"cxCheckBox149", "cxCheckBox150", "cxCheckBox151"},
     {"cxCheck_R4_P1", "cxCheck_R4_P2", "cxCheck_R4_P3", "cxCheck_R4_P5", "cxCheck_R4_P6"},
     "cxRadioGroup4",
     "cxCheckBox26",
     "cxCheck_R4_MultiHook",
     "cxCombo_FB_R4_MultiHook",
     "cxButton42"},
    {"R-5",
     "cxComboBox25",
     "cxComboBox24",
     "cxComboBox23",
     "cxComboBox30",
     "cxMaskEdit42",
     "cxCheckBoxVariants_R5",
     "cxCheckBoxIns_R5",
     "cxCheckBoxFast_R5",
     {"cxCheckBox152", "cxCheckBox153", "cxCheckBox154"},
     {"cxCheck_R5_P1", "cxCheck_R5_P2", "cxCheck_R5_P3", "cxCheck_R5_P5", "cxCheck_R5_P6"},
     "cxRadioGroup5",
     "cxCheckBox36",
     "cxCheck_R5_MultiHook",
     "cxCombo_FB_R5_MultiHook",
     "cxButton43"},
}};

// The power slots 1, 2, 3, 5, 6 of the round boxes (slot 4 is the radar).
inline constexpr std::array<int, 5> kBoosterSlots{1, 2, 3, 5, 6};

inline constexpr std::string_view kUsePower = "cxCheckBox20";
inline constexpr std::string_view kPreventBaitFB = "cxCheckBoxBaitFB";
inline constexpr std::string_view kRoundPages = "cxPageControl4";

// What round tracking and the power switching work with. Nothing here is owned.
struct RoundPowerParts {
    const actions::GameActions& actions;
    forms::Form& mainForm;
    actions::TrapToggle& traps;
    vision::CaptureSource& capture;
    runtime::Timer& TmFbRoundTimer;
    // Shows the round's page ("R-1" …) on the F&B tab.
    std::function<void(int round)> showRoundPage;
};

// The battle's round tracking and, cast by cast, the powers and the radar the round's options ask
// for (`GuclendiriciTakip`).
class RoundPowers {
public:
    explicit RoundPowers(RoundPowerParts parts);
    ~RoundPowers();
    RoundPowers(const RoundPowers&) = delete;
    RoundPowers& operator=(const RoundPowers&) = delete;

    // `SadeceRoundBak`: round tracking only (no count, no press); `RadarAc`: the cast is to use
    // the radar.
    void GuclendiriciTakip(bool SadeceRoundBak, bool RadarAc);
    void TmFbRoundTimerTimer();
    // 1 … 5, 0 when no round is known (after the fifth round).
    [[nodiscard]] int currentRound() const;

private:
    void trackRound();
    void toggle(const vision::ScreenTest& slot) const;

    RoundPowerParts p_;
    base::Image reference_;  // the round bar as the current round began
};

// The round pages' option handlers: "USE POWER", the 25 power boxes, the five MULTI HOOK boxes,
// the five "Fast Claim" boxes and the 15 star stop boxes.
void connectRoundPowerHandlers(forms::Form& mainForm);
// The MULTI HOOK box of a round ("R1" … "R5"): open only with every power and a radar count.
void MultiHookAvailability(forms::Form& mainForm, std::string_view round);

// The Cast Power developer window's handler: "Disable" locks the five power boxes.
void connectCastPowerHandlers(forms::Form& castPowerForm);

}  // namespace brenvale::processes
