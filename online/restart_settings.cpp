#include "online/restart_settings.h"

#include <array>

#include "online/machine_ids.h"

namespace brenvale::online {

namespace {
int flag(const forms::Form& f, std::string_view name) {
    return f.get<forms::CheckBox>(name).checked() ? 1 : 0;
}
int number(const forms::Form& f, const std::string& name) {
    return static_cast<int>(f.get<forms::MaskEdit>(name).numberOr(0));
}
}  // namespace

void RestartSettingsStore::RestartSettingsSave() {
    auto& main = app_.mainForm();
    app_.armSpamGuard(main.get<forms::Button>("cxButton32"));
    service::RestartDuzenle3Params p;
    p.d_makine_kodu_yeni = currentMachineIds(system_).d_makine_kodu_yeni;
    p.d_yb_restart_active = flag(main, "cxCheckBox6");
    p.d_yb_simulate_mouse_1 = flag(main, "cxCheckBox31");
    p.d_yb_simulate_mouse_2 = flag(main, "cxCheckBox32");
    p.d_yb_simulate_mouse_3 = flag(main, "cxCheckBox33");
    p.d_yb_simulate_mouse_4 = flag(main, "cxCheckBox34");
    const std::array<int*, 12> clicks = {&p.d_yb_mouse_x1, &p.d_yb_mouse_y1, &p.d_yb_mouse_wait1,
                                         &p.d_yb_mouse_x2, &p.d_yb_mouse_y2, &p.d_yb_mouse_wait2,
                                         &p.d_yb_mouse_x3, &p.d_yb_mouse_y3, &p.d_yb_mouse_wait3,
                                         &p.d_yb_mouse_x4, &p.d_yb_mouse_y4, &p.d_yb_mouse_wait4};
    for (std::size_t i = 0; i < clicks.size(); ++i)
        *clicks[i] = number(main, "cxMaskEdit" + std::to_string(19 + i));
    p.d_restart_emilator = main.get<forms::MaskEdit>("cxMaskEdit45").text();
    p.d_restart_icon_konumu = number(main, "cxMaskEdit46");
    p.d_tekrar_restart_bekleme_suresi = main.get<forms::ComboBox>("cxComboBox32").itemIndex();
    client_.restart_duzenle_3(p);
}

void RestartSettingsStore::ScheduledRestartSave() {
    auto& main = app_.mainForm();
    app_.armSpamGuard(main.get<forms::Button>("cxButton36"));
    client_.kullanici_tanimli_restart_kaydet(
        {currentMachineIds(system_).d_makine_kodu_yeni,
         main.get<forms::ComboBox>("cxComboBox31").itemIndex()});
}

}  // namespace brenvale::online
