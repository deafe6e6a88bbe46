#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "forms/form.h"
#include "forms/table.h"

// The columns of the option-set files: one table of columns drives each file's save, load and
// reset.
namespace brenvale::settings {

using forms::FieldType;

// How a control is kept in an option-set file.
enum class StoredAs {
    CheckBox,       // 1 / 0; loaded as checked exactly when 1
    ListIndex,      // the selected index; loaded as that index
    GuardedNumber,  // the number or empty; an empty value leaves the box alone on load
    // A radio group's selected index; loaded only when it is one of the group's items, otherwise
    // the group stays as it is.
    RadioGroupIndex,
    // The number; an empty box cannot be saved, and an empty value empties the box on load.
    UnguardedNumber,
    AlwaysEmpty,  // no control: written empty, ignored on load
    RadioButton,  // 1 when selected, 0 when not; loaded as selected exactly when 1
};

// What a reset puts into the control.
enum class ResetTo { Checked, Unchecked, FirstItem, Emptied, Zero, Unchanged, Item };

// One column of an option-set file: field, type, the control it stores and its reset
// (`ResetTo::Item` selects `resetItem`).
struct OptionColumn {
    std::string_view field;
    forms::FieldType type;
    std::string_view control;
    StoredAs storedAs;
    ResetTo reset;
    int resetItem = 0;
};

// The table field a column is kept in.
[[nodiscard]] forms::Field fieldOf(const OptionColumn& column);

// One column's control: its value for the file, setting it from a loaded value, its reset.
[[nodiscard]] forms::Cell cellFromControl(const forms::Form& form, const OptionColumn& column);
void applyToControl(forms::Form& form, const OptionColumn& column,
                    std::optional<std::int64_t> value);
void resetControl(forms::Form& form, const OptionColumn& column);

// Generic steps over a column list; the controls are found on `form` by name.
// Empties the table and appends one record filled from the controls.
void fillFromControls(forms::Table& table, const forms::Form& form,
                      std::span<const OptionColumn> columns);
// Sets the controls from the table's first record (nothing when the table is empty).
void applyToControls(const forms::Table& table, forms::Form& form,
                     std::span<const OptionColumn> columns);
void resetControls(forms::Form& form, std::span<const OptionColumn> columns);

}  // namespace brenvale::settings
