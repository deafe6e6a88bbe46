#include "settings/duel_settings.h"

#include <vector>

#include "forms/atomic_file.h"
#include "forms/table_file.h"

namespace brenvale::settings {

forms::Table makeDuelSettingsTable() {
    std::vector<forms::Field> fields;
    for (const auto& c : kDuelColumns)
        fields.push_back(forms::Field{std::string(c.column.field), c.column.type, 0});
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

void DuelSettings::fail(const std::string& message) const {
    p_.dialogs.message(message, "Brenvale", forms::MessageIcon::Error);
}

bool DuelSettings::DuelSettingsSave() {
    table_.clear();
    const auto r = table_.append();
    for (const auto& c : kDuelColumns)
        table_.set(r, c.column.field, cellFromControl(formOf(c.window), c.column));
    const auto settingsBytes = forms::formatTableFile(table_);
    const auto orderBytes = forms::formatTableFile(p_.order());
    for (const auto* f : {&settingsBytes, &orderBytes})
        if (f->error) {
            fail(f->error->message);
            return false;
        }
    const auto written =
        forms::writeFilePairAtomically(file(), settingsBytes.bytes, orderFile(), orderBytes.bytes);
    if (!written) {
        fail(written.error->message);
        return false;
    }
    return true;
}

bool DuelSettings::DuelSettingsLoad() {
    auto settings = makeDuelSettingsTable();
    auto result = forms::loadTableFile(settings, file());
    if (result.fileMissing()) return false;
    if (!result.ok()) {
        fail(result.message());
        return false;
    }
    std::optional<forms::Table> order;
    if (std::filesystem::exists(orderFile())) {
        order.emplace(p_.order().name(), p_.order().fields());
        const auto orderResult = forms::loadTableFile(*order, orderFile());
        if (!orderResult.ok()) {
            fail(orderResult.message());
            return false;
        }
    }
    // Both files read cleanly: only now does anything change.
    table_ = std::move(settings);
    if (!table_.empty())
        for (const auto& c : kDuelColumns)
            applyToControl(formOf(c.window), c.column, table_.integer(0, c.column.field));
    if (order) p_.setOrder(*order);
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
