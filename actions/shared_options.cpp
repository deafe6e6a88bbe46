#include "actions/shared_options.h"

#include <charconv>

#include "forms/controls.h"

namespace brenvale::actions {

std::string incrementedCounterText(const std::string& text, const std::string& prefix) {
    long long n = 0;
    if (text.rfind(prefix, 0) == 0) {
        const auto digits = text.substr(prefix.size());
        const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (r.ec != std::errc{} || r.ptr != digits.data() + digits.size()) n = 0;
    }
    return prefix + std::to_string(n + 1);
}

void cxCheckBox41PropertiesChange(forms::Form& f) {
    using forms::CheckBox;
    const bool on = f.get<CheckBox>("cxCheckBox41").checked();
    if (on) {
        for (auto s : kCastStarBoxes) f.get<CheckBox>(s).setChecked(false);
        f.get<forms::MaskEdit>("cxMaskEdit2").setText("");
        f.get<forms::ComboBox>("cxComboBox5").setItemIndex(0);
    }
    for (auto s : kCastStarBoxes) f.get(s).setEnabled(!on);
    for (auto s : {"castStarStopLabel", "castScoreStopLabel", "cxComboBox5"})
        f.get(s).setEnabled(!on);
}

}  // namespace brenvale::actions
