#pragma once

#include <array>
#include <filesystem>

#include "files/atomic_file.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/table.h"
#include "settings/option_column.h"

namespace brenvale::settings {

inline constexpr std::string_view kGrandTourSettingsFile = "GrandTourSettings.txt";

// `GrandTourSettings.txt`, column by column, in file order. `Power7` has no control: it is
// written empty and ignored on load. The radio group loads only an index of one of its items.
inline constexpr std::array<OptionColumn, 15> kGrandTourColumns{{
    {"UsePower", FieldType::Int16, "cxCheckBox55", StoredAs::CheckBox, ResetTo::Unchecked},
    {"PreventBait", FieldType::Int16, "cxCheckBoxBaitGT", StoredAs::CheckBox, ResetTo::Checked},
    {"Power1", FieldType::Int16, "cxCheckBoxGTGuc1", StoredAs::CheckBox, ResetTo::Unchanged},
    {"Power2", FieldType::Int16, "cxCheckBoxGTGuc2", StoredAs::CheckBox, ResetTo::Unchanged},
    {"Power3", FieldType::Int16, "cxCheckBoxGTGuc3", StoredAs::CheckBox, ResetTo::Unchanged},
    {"Power5", FieldType::Int16, "cxCheckBoxGTGuc5", StoredAs::CheckBox, ResetTo::Unchanged},
    {"Power6", FieldType::Int16, "cxCheckBoxGTGuc6", StoredAs::CheckBox, ResetTo::Unchanged},
    {"Power7", FieldType::Int16, "", StoredAs::AlwaysEmpty, ResetTo::Unchanged},
    {"RadioGroup6", FieldType::Int16, "cxRadioGroup6", StoredAs::RadioGroupIndex,
     ResetTo::FirstItem},
    {"RepeatTheGame", FieldType::Int16, "cxCheckBoxGTRepeatTheGame", StoredAs::CheckBox,
     ResetTo::Checked},
    {"InstantCatch", FieldType::Int16, "cxCheckBoxGTAnindaYakala", StoredAs::CheckBox,
     ResetTo::Unchecked},
    {"FastClaim", FieldType::Int16, "cxCheckBoxGTFastClaim", StoredAs::CheckBox,
     ResetTo::Unchecked},
    {"StartTheChallenge", FieldType::Int16, "cxCheckBox8", StoredAs::CheckBox, ResetTo::Unchecked},
    {"CollectRewards", FieldType::Int16, "cxCheckBox54", StoredAs::CheckBox, ResetTo::Unchecked},
    {"Cast10Seconds", FieldType::Int16, "cxCheckBox56", StoredAs::CheckBox, ResetTo::Checked},
}};

// The in-memory table `dxMemGrandTour`, empty.
[[nodiscard]] forms::Table makeGrandTourTable();

// The Grand Tournament option set of the settings data module `TDmKontrol`: the Grand Tournament
// tab's options in `GrandTourSettings.txt` in the data folder. The file is written whole or not
// at all, and a load reads it completely before anything changes: a bad line leaves every control
// as it was, with a message.
class GrandTourSettings : public files::FileFaultsHook {
public:
    GrandTourSettings(forms::Form& mainForm, forms::Dialogs& dialogs,
                      std::filesystem::path dataFolder);

    // True when the file was written.
    bool GrandTourSettingsSave();
    // True when the controls were set from the file; a missing file is silent and changes
    // nothing.
    bool GrandTourSettingsLoad();
    void GrandTourSettingsReset();

    [[nodiscard]] const forms::Table& dxMemGrandTour() const { return table_; }
    [[nodiscard]] std::filesystem::path file() const { return folder_ / kGrandTourSettingsFile; }

private:
    forms::Form& form_;
    forms::Dialogs& dialogs_;
    std::filesystem::path folder_;
    forms::Table table_;
};

// Connects the Grand Tournament entries of the settings data module's menu ("Save Grand
// Tournament settings", "Load Grand Tournament settings", "Reset settings": the buttons
// grandTourSettingsSave/Load/Reset of `dataModule`).
void connectGrandTourSettingsMenu(forms::Form& dataModule, GrandTourSettings& settings);

}  // namespace brenvale::settings
