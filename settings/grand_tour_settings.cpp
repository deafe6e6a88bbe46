#include "settings/grand_tour_settings.h"

#include <vector>

#include "forms/table_file.h"

namespace brenvale::settings {

forms::Table makeGrandTourTable() {
    std::vector<forms::Field> fields;
    for (const auto& c : kGrandTourColumns) fields.push_back(fieldOf(c));
    return forms::Table("dxMemGrandTour", std::move(fields));
}

GrandTourSettings::GrandTourSettings(forms::Form& mainForm, forms::Dialogs& dialogs,
                                     std::filesystem::path dataFolder)
    : form_(mainForm),
      dialogs_(dialogs),
      folder_(std::move(dataFolder)),
      table_(makeGrandTourTable()) {}

bool GrandTourSettings::GrandTourSettingsSave() {
    fillFromControls(table_, form_, kGrandTourColumns);
    const auto result = forms::saveTableFile(table_, file(), fileFaults());
    if (!result.ok()) {
        dialogs_.message(result.message(), "Brenvale", forms::MessageIcon::Error);
        return false;
    }
    return true;
}

bool GrandTourSettings::GrandTourSettingsLoad() {
    auto loaded = makeGrandTourTable();
    const auto result = forms::loadTableFile(loaded, file());
    if (result.fileMissing()) return false;
    if (!result.ok()) {
        dialogs_.message(result.message(), "Brenvale", forms::MessageIcon::Error);
        return false;
    }
    // The whole file read cleanly: only now does anything change.
    table_ = std::move(loaded);
    applyToControls(table_, form_, kGrandTourColumns);
    return true;
}

void GrandTourSettings::GrandTourSettingsReset() {
    resetControls(form_, kGrandTourColumns);
}

void connectGrandTourSettingsMenu(forms::Form& dataModule, GrandTourSettings& settings) {
    dataModule.get<forms::Button>("grandTourSettingsSave").clicked.connect([&settings] {
        (void)settings.GrandTourSettingsSave();
    });
    dataModule.get<forms::Button>("grandTourSettingsLoad").clicked.connect([&settings] {
        (void)settings.GrandTourSettingsLoad();
    });
    dataModule.get<forms::Button>("grandTourSettingsReset").clicked.connect([&settings] {
        settings.GrandTourSettingsReset();
    });
}

}  // namespace brenvale::settings
