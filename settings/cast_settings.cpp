#include "settings/cast_settings.h"

#include <stdexcept>
#include <vector>

#include "forms/table_file.h"

namespace brenvale::settings {

forms::Table makeCastSettingsTable() {
    std::vector<forms::Field> fields;
    for (const auto& c : kCastColumns) fields.push_back(fieldOf(c));
    return forms::Table("dxMemCastSettings", std::move(fields));
}

CastSettings::CastSettings(forms::Form& mainForm, forms::Dialogs& dialogs,
                           std::filesystem::path dataFolder)
    : form_(mainForm),
      dialogs_(dialogs),
      folder_(std::move(dataFolder)),
      table_(makeCastSettingsTable()) {}

bool CastSettings::CastSettingsSave() {
    fillFromControls(table_, form_, kCastColumns);
    const auto result = forms::saveTableFile(table_, file(), fileFaults());
    if (!result.ok()) {
        dialogs_.message(result.message(), "Brenvale", forms::MessageIcon::Error);
        return false;
    }
    return true;
}

bool CastSettings::CastSettingsLoad() {
    table_.clear();
    const auto result = forms::loadTableFile(table_, file());
    if (result.fileMissing()) return false;
    if (!result.ok()) {
        dialogs_.message(result.message(), "Brenvale", forms::MessageIcon::Error);
        return false;
    }
    applyToControls(table_, form_, kCastColumns);
    return true;
}

void CastSettings::CastSettingsReset() {
    resetControls(form_, kCastColumns);
}

void connectCastSettingsMenu(forms::Form& dataModule, CastSettings& settings) {
    dataModule.get<forms::Button>("castSettingsSave").clicked.connect([&settings] {
        (void)settings.CastSettingsSave();
    });
    dataModule.get<forms::Button>("castSettingsLoad").clicked.connect([&settings] {
        (void)settings.CastSettingsLoad();
    });
    dataModule.get<forms::Button>("castSettingsReset").clicked.connect([&settings] {
        settings.CastSettingsReset();
    });
}

}  // namespace brenvale::settings
