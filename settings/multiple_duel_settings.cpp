#include "settings/multiple_duel_settings.h"

#include <system_error>
#include <vector>

#include "files/atomic_file.h"
#include "forms/table_file.h"
#include "settings/table_pair.h"

namespace brenvale::settings {

forms::Table makeMultipleDuelSettingsTable() {
    std::vector<forms::Field> fields;
    for (const auto& c : kMultipleDuelColumns) fields.push_back(fieldOf(c));
    return forms::Table("dxMemMultipleDuel", std::move(fields));
}

MultipleDuelSettings::MultipleDuelSettings(MultipleDuelSettingsParts parts)
    : p_(std::move(parts)), table_(makeMultipleDuelSettingsTable()) {
    p_.tasks.rowsEdited.connect([edited = tasksEdited_] { *edited = true; });
}

bool MultipleDuelSettings::MultipleDuelSettingsSave() {
    fillFromControls(table_, p_.mainForm, kMultipleDuelColumns);
    if (!*tasksEdited_) {
        // An interrupted pair write is finished first, so that it cannot later put an older
        // settings file over the one written now.
        files::finishPairWrite(file(), taskFile());
        std::error_code ec;
        if (std::filesystem::exists(taskFile(), ec)) {
            const auto result = forms::saveTableFile(table_, file(), fileFaults());
            if (!result.ok()) {
                p_.dialogs.message(result.message(), "Brenvale", forms::MessageIcon::Error);
                return false;
            }
            return true;
        }
    }
    return saveTablePair(table_, file(), p_.tasks.table(), taskFile(), p_.dialogs, fileFaults());
}

bool MultipleDuelSettings::MultipleDuelSettingsLoad() {
    auto loaded = loadTablePair(table_, file(), p_.tasks.table(), taskFile(), Companion::Required,
                                p_.dialogs);
    if (!loaded) return false;
    // Both files read cleanly: only now does anything change.
    table_ = std::move(loaded->settings);
    applyToControls(table_, p_.mainForm, kMultipleDuelColumns);
    p_.tasks.edit([&](forms::Table& t) { t = std::move(*loaded->companion); });
    return true;
}

void MultipleDuelSettings::MultipleDuelSettingsReset() {
    resetControls(p_.mainForm, kMultipleDuelColumns);
    p_.mainForm.get<forms::MaskEdit>("cxMaskEdit18").setNumber(500);
    p_.mainForm.get<forms::MaskEdit>("cxMaskEdit48").setNumber(2000);
    p_.mainForm.get<forms::ComboBox>("cxComboBox9").setItemIndex(1);
    if (p_.clearTasks)
        p_.clearTasks();
    else
        p_.tasks.edit([](forms::Table& t) { t.clear(); });
}

void connectMultipleDuelSettingsMenu(forms::Form& dataModule, MultipleDuelSettings& settings) {
    dataModule.get<forms::Button>("multipleDuelSettingsSave").clicked.connect([&settings] {
        (void)settings.MultipleDuelSettingsSave();
    });
    dataModule.get<forms::Button>("multipleDuelSettingsLoad").clicked.connect([&settings] {
        (void)settings.MultipleDuelSettingsLoad();
    });
    dataModule.get<forms::Button>("multipleDuelSettingsReset").clicked.connect([&settings] {
        settings.MultipleDuelSettingsReset();
    });
}

}  // namespace brenvale::settings
