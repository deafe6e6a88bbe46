#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "files/atomic_file.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/table.h"
#include "settings/option_column.h"

namespace brenvale::settings {

inline constexpr std::string_view kFisBatSettingsFile = "FisBatSettings.txt";

// Which window a Fishing Battle column's control lives on.
enum class FisBatWindow { Main, RadarValues };

struct FisBatColumn {
    OptionColumn column;
    FisBatWindow window;
};

// `FisBatSettings.txt`, column by column, in file order: the F&B tab with its five round pages,
// and the radar values window (152 columns).
[[nodiscard]] const std::vector<FisBatColumn>& fisBatColumns();

// The in-memory table `dxMemFishBat`, empty.
[[nodiscard]] forms::Table makeFisBatSettingsTable();

// The Fishing Battle option set of the settings data module `TDmKontrol`. The file is written
// through a temporary file renamed over the old one, and a load reads the whole file before it
// changes anything: a bad line leaves every control as it was, with a message.
class FisBatSettings : public files::FileFaultsHook {
public:
    FisBatSettings(forms::Form& mainForm, forms::Form& radarWindow, forms::Dialogs& dialogs,
                   std::filesystem::path dataFolder);

    // True when the file was written.
    bool FisBatSettingsSave();
    // True when the controls were set from the file; a missing file is silent and changes
    // nothing.
    bool FisBatSettingsLoad();
    void FisBatSettingsReset();

    [[nodiscard]] const forms::Table& dxMemFishBat() const { return table_; }
    [[nodiscard]] std::filesystem::path file() const { return folder_ / kFisBatSettingsFile; }

private:
    [[nodiscard]] forms::Form& formOf(FisBatWindow w) const;
    void fail(const std::string& message) const;

    forms::Form& main_;
    forms::Form& radar_;
    forms::Dialogs& dialogs_;
    std::filesystem::path folder_;
    forms::Table table_;
};

// Connects the Fishing Battle entries of the settings data module's menu ("Save Fishing Battle
// settings", "Load Fishing Battle settings", "Reset settings").
void connectFisBatSettingsMenu(forms::Form& dataModule, FisBatSettings& settings);

}  // namespace brenvale::settings
