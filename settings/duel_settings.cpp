#include "settings/duel_settings.h"

#include <vector>

#include "settings/table_pair.h"

namespace brenvale::settings {

namespace {

constexpr std::string_view kDuelSelection = "cxComboBox1";

}  // namespace

forms::Table makeDuelSettingsTable() {
    std::vector<forms::Field> fields;
    for (const auto& c : kDuelColumns) fields.push_back(fieldOf(c.column));
    return forms::Table("dxMemDuelSettings", std::move(fields));
}

DuelSettings::DuelSettings(DuelSettingsParts parts)
    : p_(std::move(parts)), table_(makeDuelSettingsTable()) {}

forms::Form& DuelSettings::formOf(DuelWindow w) const {
    switch (w) {
        case DuelWindow::CupDrop:
            return p_.cupDropForm;
        case DuelWindow::FishOrder:
            return p_.fishOrderForm;
        case DuelWindow::Main:
            break;
    }
    return p_.mainForm;
}

bool DuelSettings::DuelSettingsSave() {
    table_.clear();
    const auto r = table_.append();
    for (const auto& c : kDuelColumns)
        table_.set(r, c.column.field, cellFromControl(formOf(c.window), c.column));
    return saveTablePair(table_, file(), p_.order(), orderFile(), p_.dialogs, fileFaults());
}

bool DuelSettings::DuelSettingsLoad() {
    auto loaded =
        loadTablePair(table_, file(), p_.order(), orderFile(), Companion::Optional, p_.dialogs);
    if (!loaded) return false;
    // Both files read cleanly: only now does anything change.
    table_ = std::move(loaded->settings);
    if (!table_.empty()) {
        // "Duel selection" first: a change of it sets "Choose the first fish", empties "Stop
        // when task is completed" and, for a task, "Start the Challenge"; the file's own values
        // for those then stand.
        const auto selectionFirst = [](const DuelColumn& c) {
            return c.column.control == kDuelSelection;
        };
        for (const bool first : {true, false})
            for (const auto& c : kDuelColumns)
                if (selectionFirst(c) == first)
                    applyToControl(formOf(c.window), c.column, table_.integer(0, c.column.field));
    }
    if (loaded->companion) p_.setOrder(*loaded->companion);
    return true;
}

void DuelSettings::DuelSettingsReset() {
    for (const auto& c : kDuelColumns) resetControl(formOf(c.window), c.column);
    p_.mainForm.get<forms::ComboBox>("cxComboBox6").setItemIndex(1);
    p_.cupDropForm.get<forms::MaskEdit>("cxMaskEdit2").setNumber(500);
    p_.cupDropForm.get<forms::MaskEdit>("cxMaskEdit1").setNumber(2000);
    if (p_.resetOrder) p_.resetOrder();
}

void connectDuelSettingsMenu(forms::Form& dataModule, DuelSettings& settings) {
    dataModule.get<forms::Button>("duelSettingsSave").clicked.connect([&settings] {
        (void)settings.DuelSettingsSave();
    });
    dataModule.get<forms::Button>("duelSettingsLoad").clicked.connect([&settings] {
        (void)settings.DuelSettingsLoad();
    });
    dataModule.get<forms::Button>("duelSettingsReset").clicked.connect([&settings] {
        settings.DuelSettingsReset();
    });
}

}  // namespace brenvale::settings
