#include "settings/option_column.h"

#include <string>

#include "forms/controls.h"

namespace brenvale::settings {

forms::Field fieldOf(const OptionColumn& c) {
    return forms::Field{std::string(c.field), c.type, 0};
}

forms::Cell cellFromControl(const forms::Form& form, const OptionColumn& c) {
    switch (c.storedAs) {
        case StoredAs::CheckBox:
            return forms::Value{
                std::int64_t{form.get<forms::CheckBox>(c.control).checked() ? 1 : 0}};
        case StoredAs::ListIndex:
        case StoredAs::RadioGroupIndex:
            return forms::Value{std::int64_t{form.get<forms::ComboBox>(c.control).itemIndex()}};
        case StoredAs::GuardedNumber:
            if (const auto n = form.get<forms::MaskEdit>(c.control).number())
                return forms::Value{std::int64_t{*n}};
            return std::nullopt;
        case StoredAs::UnguardedNumber: {
            const auto& e = form.get<forms::MaskEdit>(c.control);
            if (const auto n = e.number()) return forms::Value{std::int64_t{*n}};
            throw std::invalid_argument("'" + e.text() + "' is not a valid integer value");
        }
        case StoredAs::AlwaysEmpty:
            return std::nullopt;
        case StoredAs::RadioButton:
            return forms::Value{
                std::int64_t{form.get<forms::RadioButton>(c.control).checked() ? 1 : 0}};
    }
    return std::nullopt;
}

void applyToControl(forms::Form& form, const OptionColumn& c, std::optional<std::int64_t> v) {
    switch (c.storedAs) {
        case StoredAs::CheckBox:
            form.get<forms::CheckBox>(c.control).setChecked(v == 1);
            break;
        case StoredAs::ListIndex:
            // A missing column gives the first item.
            form.get<forms::ComboBox>(c.control).setItemIndex(static_cast<int>(v.value_or(0)));
            break;
        case StoredAs::GuardedNumber:
            if (v) form.get<forms::MaskEdit>(c.control).setNumber(*v);
            break;
        case StoredAs::RadioGroupIndex: {
            auto& group = form.get<forms::ComboBox>(c.control);
            if (v && *v >= 0 && *v < static_cast<std::int64_t>(group.items().size()))
                group.setItemIndex(static_cast<int>(*v));
            break;
        }
        case StoredAs::UnguardedNumber:
            if (v)
                form.get<forms::MaskEdit>(c.control).setNumber(*v);
            else
                form.get<forms::MaskEdit>(c.control).setText("");
            break;
        case StoredAs::AlwaysEmpty:
            break;
        case StoredAs::RadioButton:
            form.get<forms::RadioButton>(c.control).setChecked(v == 1);
            break;
    }
}

void resetControl(forms::Form& form, const OptionColumn& c) {
    switch (c.reset) {
        case ResetTo::Checked:
        case ResetTo::Unchecked: {
            const bool on = c.reset == ResetTo::Checked;
            if (c.storedAs == StoredAs::RadioButton)
                form.get<forms::RadioButton>(c.control).setChecked(on);
            else
                form.get<forms::CheckBox>(c.control).setChecked(on);
            break;
        }
        case ResetTo::FirstItem:
            form.get<forms::ComboBox>(c.control).setItemIndex(0);
            break;
        case ResetTo::Emptied:
            form.get<forms::MaskEdit>(c.control).setText("");
            break;
        case ResetTo::Zero:
            form.get<forms::MaskEdit>(c.control).setNumber(0);
            break;
        case ResetTo::Item:
            form.get<forms::ComboBox>(c.control).setItemIndex(c.resetItem);
            break;
        case ResetTo::Unchanged:
            break;
    }
}

void fillFromControls(forms::Table& table, const forms::Form& form,
                      std::span<const OptionColumn> columns) {
    table.clear();
    const auto r = table.append();
    for (const auto& c : columns) table.set(r, c.field, cellFromControl(form, c));
}

void applyToControls(const forms::Table& table, forms::Form& form,
                     std::span<const OptionColumn> columns) {
    if (table.empty()) return;
    for (const auto& c : columns) applyToControl(form, c, table.integer(0, c.field));
}

void resetControls(forms::Form& form, std::span<const OptionColumn> columns) {
    for (const auto& c : columns) resetControl(form, c);
}

}  // namespace brenvale::settings
