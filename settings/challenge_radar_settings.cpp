#include "settings/challenge_radar_settings.h"

#include <stdexcept>
#include <vector>

#include "forms/table_file.h"

namespace brenvale::settings {

forms::Table makeChallengeRadarTable() {
    std::vector<forms::Field> fields;
    for (const auto& c : kChallengeRadarColumns) fields.push_back(fieldOf(c));
    for (const auto& c : kChallengeRecordColumns) fields.push_back(fieldOf(c));
    return forms::Table("dxMemChallengeRadar", std::move(fields));
}

ChallengeRadarSettings::ChallengeRadarSettings(forms::Form& mainForm, forms::Form& recordWindow,
                                               forms::Dialogs& dialogs,
                                               std::filesystem::path dataFolder)
    : main_(mainForm),
      records_(recordWindow),
      dialogs_(dialogs),
      folder_(std::move(dataFolder)),
      table_(makeChallengeRadarTable()) {}

bool ChallengeRadarSettings::ChallegeRadarSettingsSave() {
    auto filled = makeChallengeRadarTable();
    try {
        fillFromControls(filled, main_, kChallengeRadarColumns);
        for (const auto& c : kChallengeRecordColumns)
            filled.set(0, c.field, cellFromControl(records_, c));
    } catch (const std::invalid_argument& e) {
        // An empty number box: nothing is written, the file stays as it was.
        dialogs_.message(e.what(), "Brenvale", forms::MessageIcon::Error);
        return false;
    }
    const auto result = forms::saveTableFile(filled, file(), fileFaults());
    if (!result.ok()) {
        dialogs_.message(result.message(), "Brenvale", forms::MessageIcon::Error);
        return false;
    }
    table_ = std::move(filled);
    return true;
}

bool ChallengeRadarSettings::ChallegeRadarSettingsLoad() {
    auto loaded = makeChallengeRadarTable();
    const auto result = forms::loadTableFile(loaded, file());
    if (result.fileMissing()) return false;
    if (!result.ok()) {
        dialogs_.message(result.message(), "Brenvale", forms::MessageIcon::Error);
        return false;
    }
    // The whole file read cleanly: only now does anything change.
    table_ = std::move(loaded);
    if (table_.empty()) return true;
    // The radio buttons first: selecting one puts every threshold back to 0, which must not
    // undo the thresholds the file holds.
    for (const auto& c : kChallengeRadarColumns)
        if (c.storedAs == StoredAs::RadioButton)
            applyToControl(main_, c, table_.integer(0, c.field));
    for (const auto& c : kChallengeRadarColumns)
        if (c.storedAs != StoredAs::RadioButton)
            applyToControl(main_, c, table_.integer(0, c.field));
    applyToControls(table_, records_, kChallengeRecordColumns);
    return true;
}

void ChallengeRadarSettings::ChallegeRadarSettingsReset() {
    resetControls(main_, kChallengeRadarColumns);
    resetControls(records_, kChallengeRecordColumns);
}

void connectChallengeRadarSettingsMenu(forms::Form& dataModule, ChallengeRadarSettings& settings) {
    dataModule.get<forms::Button>("challengeRadarSettingsSave").clicked.connect([&settings] {
        (void)settings.ChallegeRadarSettingsSave();
    });
    dataModule.get<forms::Button>("challengeRadarSettingsLoad").clicked.connect([&settings] {
        (void)settings.ChallegeRadarSettingsLoad();
    });
    dataModule.get<forms::Button>("challengeRadarSettingsReset").clicked.connect([&settings] {
        settings.ChallegeRadarSettingsReset();
    });
}

}  // namespace brenvale::settings
