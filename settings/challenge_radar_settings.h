#pragma once

#include <array>
#include <filesystem>

#include "files/atomic_file.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/table.h"
#include "settings/option_column.h"

namespace brenvale::settings {

inline constexpr std::string_view kChallengeRadarSettingsFile = "ChallengeRadarSettings.txt";

// `ChallengeRadarSettings.txt`, column by column, in file order: the Challenge with Radar tab of
// the main window. The six record lists of the challenge fish record window follow in
// `kChallengeRecordColumns`.
inline constexpr std::array<OptionColumn, 20> kChallengeRadarColumns{{
    {"RadarUseCount", FieldType::Int32, "cxMaskE_RadarUseCount", StoredAs::UnguardedNumber,
     ResetTo::Zero},
    {"RadarTopValue", FieldType::Int32, "cxMaskE_RadarTopValue", StoredAs::UnguardedNumber,
     ResetTo::Zero},
    {"RadarRadiGroup7", FieldType::UInt16, "", StoredAs::AlwaysEmpty, ResetTo::Unchanged},
    {"RadarTopValueCommon", FieldType::Int32, "cxMaskE_RadarTopValue_Common",
     StoredAs::UnguardedNumber, ResetTo::Zero},
    {"RadarTopValueRare", FieldType::Int32, "cxMaskE_RadarTopValue_Rare", StoredAs::UnguardedNumber,
     ResetTo::Zero},
    {"RadarTopValueEpic", FieldType::Int32, "cxMaskE_RadarTopValue_Epic", StoredAs::UnguardedNumber,
     ResetTo::Zero},
    {"RadarTopValueMythical", FieldType::Int32, "cxMaskE_RadarTopValue_Mythical",
     StoredAs::UnguardedNumber, ResetTo::Zero},
    {"RadarTopValueLegendary", FieldType::Int32, "cxMaskE_RadarTopValue_Legendary",
     StoredAs::UnguardedNumber, ResetTo::Zero},
    {"RadarTopValueSpecial", FieldType::Int32, "cxMaskE_RadarTopValue_Special",
     StoredAs::UnguardedNumber, ResetTo::Zero},
    {"Power1", FieldType::Int16, "cxCheckBoxChallengeAgirlik", StoredAs::CheckBox,
     ResetTo::Unchecked},
    {"Power2", FieldType::Int16, "cxCheckBoxChallengeZar", StoredAs::CheckBox, ResetTo::Unchecked},
    {"Power3", FieldType::Int16, "cxCheckBoxChallengeHiz", StoredAs::CheckBox, ResetTo::Unchecked},
    {"Power5", FieldType::Int16, "cxCheckBoxChallengeSans", StoredAs::CheckBox, ResetTo::Unchecked},
    {"Power6", FieldType::Int16, "cxCheckBoxChallengeProLine", StoredAs::CheckBox,
     ResetTo::Unchecked},
    {"CastCount", FieldType::Int16, "cxComboBox_CastCount", StoredAs::ListIndex,
     ResetTo::FirstItem},
    {"FishCaughtValue", FieldType::Int16, "cxComboBox33", StoredAs::ListIndex, ResetTo::Item, 1},
    {"InstantCatch", FieldType::Int16, "", StoredAs::AlwaysEmpty, ResetTo::Unchanged},
    {"RadioRadarTopValue", FieldType::Int16, "cxRadioBtnRadarTopValue", StoredAs::RadioButton,
     ResetTo::Checked},
    {"RadioRadarTopValueByFishRecord", FieldType::Int16, "cxRadioBtnRadarTopValueFishRecord",
     StoredAs::RadioButton, ResetTo::Unchecked},
    {"RadioRadarTopValueByFishClass", FieldType::Int16, "cxRadioBtnRadarTopValueFishClass",
     StoredAs::RadioButton, ResetTo::Unchecked},
}};

// The record lists of the challenge fish record window. Their reset selects the window's own
// first selections ("%-0.01", "%-0.01", "%-0.02", "%-0.03", "%-0.04", "%-0.04"): real items,
// so that a save after a reset writes their indexes.
inline constexpr std::array<OptionColumn, 6> kChallengeRecordColumns{{
    {"RecordCommon", FieldType::Int16, "cxComboBox_FishRecordDusurulecek_Common",
     StoredAs::ListIndex, ResetTo::Item, 1},
    {"RecordRare", FieldType::Int16, "cxComboBox_FishRecordDusurulecek_Rare", StoredAs::ListIndex,
     ResetTo::Item, 1},
    {"RecordEpic", FieldType::Int16, "cxComboBox_FishRecordDusurulecek_Epic", StoredAs::ListIndex,
     ResetTo::Item, 2},
    {"RecordMythical", FieldType::Int16, "cxComboBox_FishRecordDusurulecek_Mythical",
     StoredAs::ListIndex, ResetTo::Item, 3},
    {"RecordLegendary", FieldType::Int16, "cxComboBox_FishRecordDusurulecek_Legendary",
     StoredAs::ListIndex, ResetTo::Item, 4},
    {"RecordSpecial", FieldType::Int16, "cxComboBox_FishRecordDusurulecek_Special",
     StoredAs::ListIndex, ResetTo::Item, 4},
}};

// The in-memory table `dxMemChallengeRadar`, empty.
[[nodiscard]] forms::Table makeChallengeRadarTable();

// The Challenge with Radar option set of the settings data module `TDmKontrol`: the tab's options
// and the challenge fish record window's lists in `ChallengeRadarSettings.txt` in the data
// folder. The file is written whole or not at all, and a load reads it completely before anything
// changes: a bad line leaves every control as it was, with a message.
class ChallengeRadarSettings : public files::FileFaultsHook {
public:
    ChallengeRadarSettings(forms::Form& mainForm, forms::Form& recordWindow,
                           forms::Dialogs& dialogs, std::filesystem::path dataFolder);

    // True when the file was written.
    bool ChallegeRadarSettingsSave();
    // True when the controls were set from the file; a missing file is silent and changes
    // nothing.
    bool ChallegeRadarSettingsLoad();
    void ChallegeRadarSettingsReset();

    [[nodiscard]] const forms::Table& dxMemChallengeRadar() const { return table_; }
    [[nodiscard]] std::filesystem::path file() const {
        return folder_ / kChallengeRadarSettingsFile;
    }

private:
    forms::Form& main_;
    forms::Form& records_;
    forms::Dialogs& dialogs_;
    std::filesystem::path folder_;
    forms::Table table_;
};

// Connects the Challenge Radar entries of the settings data module's menu ("Save Challenge Radar
// settings", "Load Challenge Radar settings", "Reset settings").
void connectChallengeRadarSettingsMenu(forms::Form& dataModule, ChallengeRadarSettings& settings);

}  // namespace brenvale::settings
