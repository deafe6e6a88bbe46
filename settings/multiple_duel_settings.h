#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>

#include "files/atomic_file.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/table.h"
#include "forms/table_grid.h"
#include "settings/option_column.h"

namespace brenvale::settings {

inline constexpr std::string_view kMultipleDuelSettingsFile = "MultipleDuelSettings.txt";
inline constexpr std::string_view kMultipleDuelDataFile = "MultipleDuelData.txt";

// `MultipleDuelSettings.txt`, column by column, in file order; every control is on the Multiple
// Dueling Task page. The two cup values reset to 500 and 2000 and the fish count to "1" (see
// MultipleDuelSettingsReset).
inline constexpr std::array<OptionColumn, 12> kMultipleDuelColumns{{
    {"PreventUsing", FieldType::Byte, "cxCheckBox7", StoredAs::CheckBox, ResetTo::Checked},
    {"PreventBait", FieldType::Int16, "cxCheckBoxBaitMultipleDuel", StoredAs::CheckBox,
     ResetTo::Checked},
    {"AutoCupDrop", FieldType::Byte, "cxCheckBox40", StoredAs::CheckBox, ResetTo::Unchecked},
    {"AutoCupDropValue1", FieldType::Int32, "cxMaskEdit18", StoredAs::GuardedNumber,
     ResetTo::Unchanged},
    {"AutoCupDropValue2", FieldType::Int32, "cxMaskEdit48", StoredAs::GuardedNumber,
     ResetTo::Unchanged},
    {"EventTask", FieldType::Byte, "cxComboBox8", StoredAs::ListIndex, ResetTo::FirstItem},
    {"DueltoWin", FieldType::Byte, "cxComboBox7", StoredAs::ListIndex, ResetTo::FirstItem},
    {"UntilTheTask", FieldType::Byte, "cxCheckBox35", StoredAs::CheckBox, ResetTo::Unchecked},
    {"FirstFish", FieldType::Byte, "cxCheckBox23", StoredAs::CheckBox, ResetTo::Checked},
    {"CountOfFishBefore", FieldType::Byte, "cxComboBox9", StoredAs::ListIndex, ResetTo::Unchanged},
    {"InstantCatch", FieldType::Byte, "cxCheckBox22", StoredAs::CheckBox, ResetTo::Unchecked},
    {"FastClaim", FieldType::Byte, "cxCheckBox44", StoredAs::CheckBox, ResetTo::Unchecked},
}};

// The in-memory table `dxMemMultipleDuel`, empty.
[[nodiscard]] forms::Table makeMultipleDuelSettingsTable();

// What the Multiple Duel option set works on. Nothing here is owned.
struct MultipleDuelSettingsParts {
    forms::Form& mainForm;
    forms::TableGrid& tasks;  // `cxGrid1` over the task list `dxMemData3`
    // Empties the task list (the page's clear button); none: the grid is emptied.
    std::function<void()> clearTasks;
    forms::Dialogs& dialogs;
    std::filesystem::path dataFolder;
};

// The Multiple Duel option set of the settings data module `TDmKontrol`: the Multiple Dueling
// Task page's options in `MultipleDuelSettings.txt`, the task list in `MultipleDuelData.txt`.
// The two files are saved as a pair once the task list was edited in this run (a load, a task
// added, a cell typed, the list cleared): an empty list as its header line, so tasks deleted in
// this run do not come back at the next load. A list nobody touched in this run is not the
// user's: a saved task file stays as it is (and is written only when there is none). A load
// reads both completely before it changes anything; the task file must be there.
class MultipleDuelSettings : public files::FileFaultsHook {
public:
    explicit MultipleDuelSettings(MultipleDuelSettingsParts parts);

    // True when the files were written (the settings file alone when a saved task list stays).
    bool MultipleDuelSettingsSave();
    // True when the controls and the task list were set from the files; a missing settings file
    // is silent and changes nothing.
    bool MultipleDuelSettingsLoad();
    void MultipleDuelSettingsReset();

    [[nodiscard]] const forms::Table& dxMemMultipleDuel() const { return table_; }
    [[nodiscard]] std::filesystem::path file() const {
        return p_.dataFolder / kMultipleDuelSettingsFile;
    }
    [[nodiscard]] std::filesystem::path taskFile() const {
        return p_.dataFolder / kMultipleDuelDataFile;
    }

private:
    MultipleDuelSettingsParts p_;
    forms::Table table_;
    // The task list was edited since the program started; shared with the grid's handler, which
    // may outlive this object.
    std::shared_ptr<bool> tasksEdited_ = std::make_shared<bool>(false);
};

// Connects the Multiple Duel entries of the settings data module's menu ("Multiple Duel settings
// save", "Load Multiple Duel settgins", "Reset settings": the buttons multipleDuelSettingsSave/
// Load/Reset of `dataModule`).
void connectMultipleDuelSettingsMenu(forms::Form& dataModule, MultipleDuelSettings& settings);

}  // namespace brenvale::settings
