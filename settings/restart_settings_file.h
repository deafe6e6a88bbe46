#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/atomic_file.h"
#include "forms/form.h"
#include "forms/table.h"
#include "forms/table_file.h"
#include "settings/option_column.h"

namespace brenvale::settings {

inline constexpr std::string_view kRestartSettingsFile = "RestartSettings.txt";

// The restart page's saved values, column by column. "Save" of the page stores the macro part,
// the scheduled-restart save the schedule; each keeps whether the service took it.
inline constexpr std::array<OptionColumn, 19> kRestartMacroColumns{{
    {"RestartActive", FieldType::Byte, "cxCheckBox6", StoredAs::CheckBox, ResetTo::Unchecked},
    {"SimulateMouse1", FieldType::Byte, "cxCheckBox31", StoredAs::CheckBox, ResetTo::Unchecked},
    {"SimulateMouse2", FieldType::Byte, "cxCheckBox32", StoredAs::CheckBox, ResetTo::Unchecked},
    {"SimulateMouse3", FieldType::Byte, "cxCheckBox33", StoredAs::CheckBox, ResetTo::Unchecked},
    {"SimulateMouse4", FieldType::Byte, "cxCheckBox34", StoredAs::CheckBox, ResetTo::Unchecked},
    {"MouseX1", FieldType::Int32, "cxMaskEdit19", StoredAs::GuardedNumber, ResetTo::Zero},
    {"MouseY1", FieldType::Int32, "cxMaskEdit20", StoredAs::GuardedNumber, ResetTo::Zero},
    {"MouseWait1", FieldType::Int32, "cxMaskEdit21", StoredAs::GuardedNumber, ResetTo::Zero},
    {"MouseX2", FieldType::Int32, "cxMaskEdit22", StoredAs::GuardedNumber, ResetTo::Zero},
    {"MouseY2", FieldType::Int32, "cxMaskEdit23", StoredAs::GuardedNumber, ResetTo::Zero},
    {"MouseWait2", FieldType::Int32, "cxMaskEdit24", StoredAs::GuardedNumber, ResetTo::Zero},
    {"MouseX3", FieldType::Int32, "cxMaskEdit25", StoredAs::GuardedNumber, ResetTo::Zero},
    {"MouseY3", FieldType::Int32, "cxMaskEdit26", StoredAs::GuardedNumber, ResetTo::Zero},
    {"MouseWait3", FieldType::Int32, "cxMaskEdit27", StoredAs::GuardedNumber, ResetTo::Zero},
    {"MouseX4", FieldType::Int32, "cxMaskEdit28", StoredAs::GuardedNumber, ResetTo::Zero},
    {"MouseY4", FieldType::Int32, "cxMaskEdit29", StoredAs::GuardedNumber, ResetTo::Zero},
    {"MouseWait4", FieldType::Int32, "cxMaskEdit30", StoredAs::GuardedNumber, ResetTo::Zero},
    {"IconPosition", FieldType::Int32, "cxMaskEdit46", StoredAs::GuardedNumber, ResetTo::Zero},
    {"RestartWait", FieldType::Byte, "cxComboBox32", StoredAs::ListIndex, ResetTo::Unchanged},
}};
inline constexpr OptionColumn kRestartScheduleColumn{
    "ScheduledRestart", FieldType::Byte, "cxComboBox31", StoredAs::ListIndex, ResetTo::Unchanged};

// `RestartSettings.txt` in the data folder: the restart page's values as the user last saved them,
// so that they survive without the service. Written through a temporary file renamed over the old
// one. A bad file is reported and changes no control.
class RestartSettingsFile : public files::FileFaultsHook {
public:
    explicit RestartSettingsFile(std::filesystem::path dataFolder);

    [[nodiscard]] std::filesystem::path file() const { return folder_ / kRestartSettingsFile; }

    // Reads the file; false when there is none or it cannot be read (`problem` says why).
    bool load();
    [[nodiscard]] bool hasMacro() const;
    [[nodiscard]] bool hasSchedule() const;
    // Whether the service took the last save of each part.
    [[nodiscard]] bool macroSentToService() const;
    [[nodiscard]] bool scheduleSentToService() const;

    // The saves: the page's values now, and whether the service took them.
    [[nodiscard]] forms::TableFileResult saveMacro(const forms::Form& mainForm, bool serviceTook);
    [[nodiscard]] forms::TableFileResult saveSchedule(const forms::Form& mainForm,
                                                      bool serviceTook);

    // Puts the saved values into the controls.
    void applyMacro(forms::Form& mainForm) const;
    void applySchedule(forms::Form& mainForm) const;

    [[nodiscard]] const std::string& problem() const { return problem_; }

private:
    [[nodiscard]] forms::TableFileResult write();

    std::filesystem::path folder_;
    forms::Table table_;
    std::string problem_;
};

}  // namespace brenvale::settings
