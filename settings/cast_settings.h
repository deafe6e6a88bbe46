#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "files/atomic_file.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/table.h"
#include "settings/option_column.h"

namespace brenvale::settings {

inline constexpr std::string_view kCastSettingsFile = "CastSettings.txt";

// `CastSettings.txt`, column by column, in file order.
inline constexpr std::array<OptionColumn, 22> kCastColumns{{
    {"PreventUsing", FieldType::Byte, "cxCheckBox1", StoredAs::CheckBox, ResetTo::Checked},
    {"PreventBait", FieldType::Int16, "cxCheckBoxBaitCast", StoredAs::CheckBox, ResetTo::Checked},
    {"StopWhenYou11", FieldType::Byte, "cxCheckBox60", StoredAs::CheckBox, ResetTo::Unchecked},
    {"StopWhenYou12", FieldType::Byte, "cxCheckBox61", StoredAs::CheckBox, ResetTo::Unchecked},
    {"StopWhenYou13", FieldType::Byte, "cxCheckBox62", StoredAs::CheckBox, ResetTo::Unchecked},
    {"StopWhenYou14", FieldType::Int16, "cxCheckBox63", StoredAs::CheckBox, ResetTo::Unchecked},
    {"StopWhenYou15", FieldType::Int16, "cxCheckBox64", StoredAs::CheckBox, ResetTo::Unchecked},
    {"NumberOfCastCombo", FieldType::Byte, "cxComboBox2", StoredAs::ListIndex, ResetTo::FirstItem},
    {"NumberOfCastValue", FieldType::Int32, "cxMaskEdit2", StoredAs::GuardedNumber,
     ResetTo::Emptied},
    {"StopIfTheCaughtCombo", FieldType::Byte, "cxComboBox5", StoredAs::ListIndex,
     ResetTo::FirstItem},
    {"StopIfTheCaughtValue", FieldType::Int32, "cxMaskEdit3", StoredAs::GuardedNumber,
     ResetTo::Emptied},
    {"UseRadar", FieldType::Byte, "cxCheckBox37", StoredAs::CheckBox, ResetTo::Unchecked},
    {"UseRadarValue1", FieldType::Int32, "cxMaskEdit36", StoredAs::GuardedNumber, ResetTo::Zero},
    {"UseRadarValue2", FieldType::Int32, "cxMaskEdit37", StoredAs::GuardedNumber, ResetTo::Zero},
    {"TurnOffPowers", FieldType::Byte, "cxCheckBox38", StoredAs::CheckBox, ResetTo::Checked},
    {"InstantCatch", FieldType::Byte, "cxCheckBox17", StoredAs::CheckBox, ResetTo::Unchecked},
    {"FastClaim", FieldType::Byte, "cxCheckBox41", StoredAs::CheckBox, ResetTo::Unchecked},
    {"StartTheChallenge", FieldType::Byte, "cxCheckBox28", StoredAs::CheckBox, ResetTo::Unchecked},
    {"CollectReward", FieldType::Int16, "cxCheckBox46", StoredAs::CheckBox, ResetTo::Unchecked},
    {"CollectFarm", FieldType::Int16, "cxCheckBox58", StoredAs::CheckBox, ResetTo::Unchecked},
    {"CastWait", FieldType::Int16, "cxComboBox36", StoredAs::ListIndex, ResetTo::FirstItem},
    {"CatchVariants", FieldType::Int16, "cxCheckBox66", StoredAs::CheckBox, ResetTo::Unchanged},
}};

// The in-memory table `dxMemCastSettings`, empty.
[[nodiscard]] forms::Table makeCastSettingsTable();

// The Cast option set of the settings data module `TDmKontrol`: save, load and reset of the Cast
// page's options as `CastSettings.txt` in the data folder. Problems with the file are shown in a
// message box and leave the controls as they were.
class CastSettings : public files::FileFaultsHook {
public:
    CastSettings(forms::Form& mainForm, forms::Dialogs& dialogs, std::filesystem::path dataFolder);

    // True when the file was written.
    bool CastSettingsSave();
    // True when the controls were set from the file; a missing file is silent and changes
    // nothing.
    bool CastSettingsLoad();
    void CastSettingsReset();

    [[nodiscard]] const forms::Table& dxMemCastSettings() const { return table_; }
    [[nodiscard]] std::filesystem::path file() const { return folder_ / kCastSettingsFile; }

private:
    forms::Form& form_;
    forms::Dialogs& dialogs_;
    std::filesystem::path folder_;
    forms::Table table_;
};

// Connects the Cast entries of the settings data module's menu ("Save Cast settings", "Load Cast
// settings", "Reset Settings": the buttons castSettingsSave/Load/Reset of `dataModule`).
void connectCastSettingsMenu(forms::Form& dataModule, CastSettings& settings);

}  // namespace brenvale::settings
