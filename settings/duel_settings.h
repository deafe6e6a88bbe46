#pragma once

#include <array>
#include <filesystem>
#include <functional>

#include "files/atomic_file.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/table.h"
#include "settings/option_column.h"

namespace brenvale::settings {

inline constexpr std::string_view kDuelSettingsFile = "DuelSettings.txt";
inline constexpr std::string_view kFishOrderFile = "FishOrderData.txt";

// Which window a Duel column's control lives on.
enum class DuelWindow { Main, CupDrop, FishOrder };

struct DuelColumn {
    OptionColumn column;
    DuelWindow window;
};

// `DuelSettings.txt`, column by column, in file order. The Cup Drop values reset to 500 and 2000
// and the licence option through the order window's reset (see DuelSettingsReset).
inline constexpr std::array<DuelColumn, 19> kDuelColumns{{
    {{"PreventUsing", FieldType::Byte, "cxCheckBox16", StoredAs::CheckBox, ResetTo::Checked},
     DuelWindow::Main},
    {{"PreventBait", FieldType::Int16, "cxCheckBoxBaitDuel", StoredAs::CheckBox, ResetTo::Checked},
     DuelWindow::Main},
    {{"WonDuelSeries", FieldType::Byte, "cxComboBox3", StoredAs::ListIndex, ResetTo::FirstItem},
     DuelWindow::Main},
    {{"WonDuel", FieldType::Byte, "cxComboBox4", StoredAs::ListIndex, ResetTo::FirstItem},
     DuelWindow::Main},
    {{"ChooseTheFirstFish", FieldType::Byte, "cxCheckBox12", StoredAs::CheckBox,
      ResetTo::Unchecked},
     DuelWindow::Main},
    {{"CountOfFishBefore", FieldType::Byte, "cxComboBox6", StoredAs::ListIndex, ResetTo::Unchanged},
     DuelWindow::Main},
    {{"DuelSelection", FieldType::Byte, "cxComboBox1", StoredAs::ListIndex, ResetTo::FirstItem},
     DuelWindow::Main},
    {{"StopWhenTask", FieldType::Byte, "cxCheckBox2", StoredAs::CheckBox, ResetTo::Unchecked},
     DuelWindow::Main},
    {{"InstantCatch", FieldType::Byte, "cxCheckBox18", StoredAs::CheckBox, ResetTo::Unchecked},
     DuelWindow::Main},
    {{"FastClaim", FieldType::Byte, "cxCheckBox43", StoredAs::CheckBox, ResetTo::Unchecked},
     DuelWindow::Main},
    {{"DropTrophies", FieldType::Byte, "cxCheckBox30", StoredAs::CheckBox, ResetTo::Unchecked},
     DuelWindow::Main},
    {{"StartTheChallenge", FieldType::Byte, "cxCheckBox29", StoredAs::CheckBox, ResetTo::Unchecked},
     DuelWindow::Main},
    {{"AutoCupDrop", FieldType::Byte, "cxCheckBox20", StoredAs::CheckBox, ResetTo::Unchecked},
     DuelWindow::CupDrop},
    {{"AutoCupDropLowValue", FieldType::Int32, "cxMaskEdit2", StoredAs::GuardedNumber,
      ResetTo::Unchanged},
     DuelWindow::CupDrop},
    {{"AutoCupDropHighValue", FieldType::Int32, "cxMaskEdit1", StoredAs::GuardedNumber,
      ResetTo::Unchanged},
     DuelWindow::CupDrop},
    {{"BalikSiralamaLicense", FieldType::Byte, "cxCheckBox1", StoredAs::CheckBox,
      ResetTo::Unchanged},
     DuelWindow::FishOrder},
    {{"CollectReward", FieldType::Int16, "cxCheckBox47", StoredAs::CheckBox, ResetTo::Unchecked},
     DuelWindow::Main},
    {{"AndNoHook", FieldType::Byte, "cxCheckBox51", StoredAs::CheckBox, ResetTo::Unchecked},
     DuelWindow::Main},
    {{"CollectFarm", FieldType::Int16, "cxCheckBox59", StoredAs::CheckBox, ResetTo::Unchecked},
     DuelWindow::Main},
}};

// The in-memory table `dxMemDuelSettings`, empty.
[[nodiscard]] forms::Table makeDuelSettingsTable();

// What the Duel option set works on. Nothing here is owned.
struct DuelSettingsParts {
    forms::Form& mainForm;
    forms::Form& cupDropForm;
    forms::Form& fishOrderForm;
    // The order table of the fish order window, and putting loaded rows into it.
    std::function<const forms::Table&()> order;
    std::function<void(const forms::Table&)> setOrder;
    std::function<void()> resetOrder;  // the order window's reset button
    forms::Dialogs& dialogs;
    std::filesystem::path dataFolder;
};

// The Duel option set of the settings data module `TDmKontrol`: the Duel page's options (with two
// Cup Drop values and the fish order's licence option) in `DuelSettings.txt`, the fish order in
// `FishOrderData.txt`. The two files are saved as a pair (both or neither), and a load reads both
// completely before it changes anything: a bad line in either leaves every control and the order
// as they were, with a message.
class DuelSettings : public files::FileFaultsHook {
public:
    explicit DuelSettings(DuelSettingsParts parts);

    // True when both files were written.
    bool DuelSettingsSave();
    // True when the controls were set from the files; a missing settings file is silent and
    // changes nothing.
    bool DuelSettingsLoad();
    void DuelSettingsReset();

    [[nodiscard]] const forms::Table& dxMemDuelSettings() const { return table_; }
    [[nodiscard]] std::filesystem::path file() const { return p_.dataFolder / kDuelSettingsFile; }
    [[nodiscard]] std::filesystem::path orderFile() const { return p_.dataFolder / kFishOrderFile; }

private:
    [[nodiscard]] forms::Form& formOf(DuelWindow w) const;

    DuelSettingsParts p_;
    forms::Table table_;
};

// Connects the Duel entries of the settings data module's menu ("Save Duel settings", "Load Duel
// settings", "Reset settings": the buttons duelSettingsSave/Load/Reset of `dataModule`).
void connectDuelSettingsMenu(forms::Form& dataModule, DuelSettings& settings);

}  // namespace brenvale::settings
