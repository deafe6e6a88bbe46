#include "processes/cast/cast_options.h"

#include <array>
#include <charconv>
#include <memory>

#include "forms/controls.h"

namespace brenvale::processes {

std::string incrementedCounterText(const std::string& text, const std::string& prefix) {
    long long n = 0;
    if (text.rfind(prefix, 0) == 0) {
        const auto digits = text.substr(prefix.size());
        const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (r.ec != std::errc{} || r.ptr != digits.data() + digits.size()) n = 0;
    }
    return prefix + std::to_string(n + 1);
}

namespace {
constexpr std::array<std::string_view, 5> kStars{"cxCheckBox60", "cxCheckBox61", "cxCheckBox62",
                                                 "cxCheckBox63", "cxCheckBox64"};
}  // namespace

void cxCheckBox41PropertiesChange(forms::Form& f) {
    using forms::CheckBox;
    const bool on = f.get<CheckBox>("cxCheckBox41").checked();
    if (on) {
        for (auto s : kStars) f.get<CheckBox>(s).setChecked(false);
        f.get<forms::MaskEdit>("cxMaskEdit2").setText("");
        f.get<forms::ComboBox>("cxComboBox5").setItemIndex(0);
    }
    for (auto s : kStars) f.get(s).setEnabled(!on);
    for (auto s : {"castStarStopLabel", "castScoreStopLabel", "cxComboBox5"})
        f.get(s).setEnabled(!on);
}

void connectCastOptionHandlers(forms::Form& f, std::function<void(bool)> resourceTimer) {
    using forms::CheckBox;
    using forms::ComboBox;
    using forms::MaskEdit;

    auto& useRadar = f.get<CheckBox>("cxCheckBox37");
    useRadar.propertiesChanged.connect([&f, &useRadar] {
        f.get<CheckBox>("cxCheckBox66").setChecked(false);
        const bool on = useRadar.checked();
        if (on)
            f.get<CheckBox>("cxCheckBox1").setChecked(false);
        else
            f.get<CheckBox>("cxCheckBox1").setChecked(true);
        auto& turnOff = f.get<CheckBox>("cxCheckBox38");
        turnOff.setEnabled(on);
        if (on) turnOff.setChecked(true);
        f.get("cxMaskEdit36").setEnabled(on);
        f.get("cxMaskEdit37").setEnabled(on);
        f.get("cxCheckBox66").setEnabled(on);
    });

    f.get<CheckBox>("cxCheckBox41").propertiesChanged.connect([&f] {
        cxCheckBox41PropertiesChange(f);
    });

    for (auto [list, edit] :
         {std::pair{"cxComboBox2", "cxMaskEdit2"}, std::pair{"cxComboBox5", "cxMaskEdit3"}}) {
        auto& l = f.get<ComboBox>(list);
        auto& e = f.get<MaskEdit>(edit);
        l.propertiesChanged.connect([&l, &e] {
            e.setText("");
            e.setEnabled(l.itemIndex() == 1);
        });
    }

    // Clicking one star box unchecks the other four; the guard keeps those unchecks from
    // answering back.
    auto busy = std::make_shared<bool>(false);
    for (auto s : kStars) {
        auto& box = f.get<CheckBox>(s);
        box.propertiesChanged.connect([&f, &box, busy] {
            if (*busy || !box.checked()) return;
            *busy = true;
            for (auto other : kStars)
                if (other != box.name()) f.get<CheckBox>(other).setChecked(false);
            *busy = false;
        });
    }

    auto& farm = f.get<CheckBox>("cxCheckBox58");
    farm.propertiesChanged.connect([&farm, resourceTimer = std::move(resourceTimer)] {
        if (resourceTimer) resourceTimer(farm.checked());
    });
}

}  // namespace brenvale::processes
