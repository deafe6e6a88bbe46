#include "settings/restart_settings_file.h"

#include <vector>

#include "forms/controls.h"
#include "settings/option_column.h"

namespace brenvale::settings {

namespace {

constexpr std::string_view kEmulator = "RestartEmulator";
constexpr std::string_view kMacroSent = "MacroSentToService";
constexpr std::string_view kScheduleSent = "ScheduleSentToService";

forms::Table makeTable() {
    std::vector<forms::Field> fields;
    for (const auto& c : kRestartMacroColumns) fields.push_back({std::string(c.field), c.type, 0});
    fields.push_back(forms::Field::text(std::string(kEmulator), 100));
    fields.push_back(forms::Field::byte(std::string(kMacroSent)));
    fields.push_back({std::string(kRestartScheduleColumn.field), kRestartScheduleColumn.type, 0});
    fields.push_back(forms::Field::byte(std::string(kScheduleSent)));
    return forms::Table("dxMemRestartSettings", std::move(fields));
}

// A stored value onto its control; a missing one leaves the control as it is.
void applyCell(const OptionColumn& c, const forms::Table& t, forms::Form& form) {
    if (const auto v = t.integer(0, c.field)) applyToControl(form, c, v);
}

forms::Value flag(bool b) {
    return forms::Value{std::int64_t{b ? 1 : 0}};
}

}  // namespace

RestartSettingsFile::RestartSettingsFile(std::filesystem::path dataFolder)
    : folder_(std::move(dataFolder)), table_(makeTable()) {}

bool RestartSettingsFile::load() {
    problem_.clear();
    table_.clear();
    const auto result = forms::loadTableFile(table_, file());
    if (result.fileMissing()) return false;
    if (!result.ok()) {
        problem_ = file().string() + ": " + result.message();
        table_.clear();
        return false;
    }
    return !table_.empty();
}

bool RestartSettingsFile::hasMacro() const {
    return !table_.empty() && table_.integer(0, kRestartMacroColumns.front().field).has_value();
}

bool RestartSettingsFile::hasSchedule() const {
    return !table_.empty() && table_.integer(0, kRestartScheduleColumn.field).has_value();
}

bool RestartSettingsFile::macroSentToService() const {
    return !table_.empty() && table_.integer(0, kMacroSent).value_or(0) == 1;
}

bool RestartSettingsFile::scheduleSentToService() const {
    return !table_.empty() && table_.integer(0, kScheduleSent).value_or(0) == 1;
}

forms::TableFileResult RestartSettingsFile::write() {
    return forms::saveTableFile(table_, file(), fileFaults());
}

forms::TableFileResult RestartSettingsFile::saveMacro(const forms::Form& mainForm,
                                                      bool serviceTook) {
    if (table_.empty()) table_.append();
    for (const auto& c : kRestartMacroColumns) table_.set(0, c.field, cellFromControl(mainForm, c));
    table_.set(0, kEmulator, forms::Value{mainForm.get<forms::MaskEdit>("cxMaskEdit45").text()});
    table_.set(0, kMacroSent, flag(serviceTook));
    return write();
}

forms::TableFileResult RestartSettingsFile::saveSchedule(const forms::Form& mainForm,
                                                         bool serviceTook) {
    if (table_.empty()) table_.append();
    table_.set(0, kRestartScheduleColumn.field, cellFromControl(mainForm, kRestartScheduleColumn));
    table_.set(0, kScheduleSent, flag(serviceTook));
    return write();
}

void RestartSettingsFile::applyMacro(forms::Form& mainForm) const {
    if (!hasMacro()) return;
    for (const auto& c : kRestartMacroColumns) applyCell(c, table_, mainForm);
    mainForm.get<forms::MaskEdit>("cxMaskEdit45").setText(table_.text(0, kEmulator).value_or(""));
}

void RestartSettingsFile::applySchedule(forms::Form& mainForm) const {
    if (hasSchedule()) applyCell(kRestartScheduleColumn, table_, mainForm);
}

}  // namespace brenvale::settings
