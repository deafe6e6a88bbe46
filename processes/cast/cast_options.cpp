#include "processes/cast/cast_options.h"

#include <array>
#include <charconv>
#include <memory>

#include "actions/shared_options.h"
#include "forms/controls.h"

namespace brenvale::processes {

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
        actions::cxCheckBox41PropertiesChange(f);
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
    for (auto s : actions::kCastStarBoxes) {
        auto& box = f.get<CheckBox>(s);
        box.propertiesChanged.connect([&f, &box, busy] {
            if (*busy || !box.checked()) return;
            *busy = true;
            for (auto other : actions::kCastStarBoxes)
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
