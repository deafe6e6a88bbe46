#include "supervision/restart_page.h"

#include <array>

#include "forms/controls.h"
#include "runtime/silent_abort.h"

namespace brenvale::supervision {

namespace {

using namespace std::chrono_literals;

struct Group {
    std::string_view option;
    std::string_view x;
    std::string_view y;
    std::string_view wait;
    std::string_view capture;
};
constexpr std::array<Group, 4> kGroups{{
    {"cxCheckBox31", "cxMaskEdit19", "cxMaskEdit20", "cxMaskEdit21", "cxButton15"},
    {"cxCheckBox32", "cxMaskEdit22", "cxMaskEdit23", "cxMaskEdit24", "cxButton29"},
    {"cxCheckBox33", "cxMaskEdit25", "cxMaskEdit26", "cxMaskEdit27", "cxButton30"},
    {"cxCheckBox34", "cxMaskEdit28", "cxMaskEdit29", "cxMaskEdit30", "cxButton31"},
}};

}  // namespace

RestartPage::RestartPage(RestartPageParts parts) : p_(std::move(parts)), file_(p_.dataFolder) {
    auto& f = p_.mainForm;
    f.get<forms::CheckBox>("cxCheckBox6").propertiesChanged.connect([this] {
        cxCheckBox6PropertiesChange();
    });
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        f.get<forms::CheckBox>(kGroups[g].option).propertiesChanged.connect([this, g] {
            groupEnabling(g);
        });
        f.get<forms::Button>(kGroups[g].capture).clicked.connect([this, g] { captureClick(g); });
        for (std::string_view edit : {kGroups[g].x, kGroups[g].y})
            f.get<forms::MaskEdit>(edit).keyDown.connect(
                [this, g](int key) { positionKeyDown(g, key); });
    }
    f.get<forms::Button>("cxButton34").clicked.connect([this] { cxButton34Click(); });
    f.get<forms::Button>("cxButton33").clicked.connect([this] { cxButton33Click(); });
    f.get<forms::Button>("cxButton32").clicked.connect([this] { cxButton32Click(); });
    f.get<forms::Button>("cxButton36").clicked.connect([this] { cxButton36Click(); });
    f.get<forms::Button>("cxButton35").clicked.connect([this] { presetMenuRequested.emit(); });
    cxCheckBox6PropertiesChange();
}

bool RestartPage::restartActive() const {
    return p_.mainForm.get<forms::CheckBox>("cxCheckBox6").checked();
}

void RestartPage::cxCheckBox6PropertiesChange() {
    const bool on = restartActive();
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        p_.mainForm.get(kGroups[g].option).setEnabled(on);
        groupEnabling(g);
    }
    p_.mainForm.get("cxComboBox31").setEnabled(on);
}

void RestartPage::groupEnabling(std::size_t group) {
    const Group& g = kGroups[group];
    const bool on = restartActive() && p_.mainForm.get<forms::CheckBox>(g.option).checked();
    for (std::string_view name : {g.x, g.y, g.wait, g.capture})
        p_.mainForm.get(name).setEnabled(on);
}

void RestartPage::cxButton34Click() {
    auto& f = p_.mainForm;
    f.get<forms::MaskEdit>("cxMaskEdit45").setText("");
    f.get<forms::MaskEdit>("cxMaskEdit46").setNumber(0);
    for (const Group& g : kGroups) {
        f.get<forms::MaskEdit>(g.x).setNumber(0);
        f.get<forms::MaskEdit>(g.y).setNumber(0);
        f.get<forms::MaskEdit>(g.wait).setNumber(10);
        f.get<forms::CheckBox>(g.option).setChecked(false);
    }
    f.get<forms::CheckBox>("cxCheckBox6").setChecked(false);
}

void RestartPage::cxButton33Click() {
    auto& button = p_.mainForm.get<forms::Button>("cxButton33");
    button.setEnabled(false);
    p_.state.Durdur = true;
    try {
        if (p_.PencereKontrolu) p_.PencereKontrolu();
        if (p_.ChromeKonumYakala) p_.ChromeKonumYakala();
        p_.waits.Bekle100(10);
        p_.recovery.RestartRecoveryRun(false);
    } catch (const runtime::SilentAbort&) {
        // Stopped: the stop has enabled the button again.
        return;
    }
    button.setEnabled(true);
}

void RestartPage::saveMacro(bool armGuard) {
    auto& f = p_.mainForm;
    if (armGuard && p_.armSpamGuard) p_.armSpamGuard(f.get<forms::Button>("cxButton32"));
    const bool took = p_.sendMacroToService && p_.sendMacroToService();
    const auto written = file_.saveMacro(f, took);
    if (!written.ok()) p_.dialogs.message(written.message(), "Brenvale", forms::MessageIcon::Error);
}

void RestartPage::saveSchedule(bool armGuard) {
    auto& f = p_.mainForm;
    if (armGuard && p_.armSpamGuard) p_.armSpamGuard(f.get<forms::Button>("cxButton36"));
    const bool took = p_.sendScheduleToService && p_.sendScheduleToService();
    const auto written = file_.saveSchedule(f, took);
    if (!written.ok()) p_.dialogs.message(written.message(), "Brenvale", forms::MessageIcon::Error);
}

void RestartPage::cxButton32Click() {
    saveMacro(true);
}

void RestartPage::cxButton36Click() {
    saveSchedule(true);
}

void RestartPage::captureClick(std::size_t group) {
    if (p_.PencereKontrolu2) p_.PencereKontrolu2();
    if (p_.ChromeKonumYakala) p_.ChromeKonumYakala();
    p_.dialogs.message(std::string(kCaptureMessage));
    // F12 works in the position edits: the user's next key goes to the group's X.
    p_.mainForm.setFocus(kGroups[group].x);
}

void RestartPage::positionKeyDown(std::size_t group, int virtualKey) {
    if (virtualKey != kF12) return;
    if (p_.PencereKontrolu2) p_.PencereKontrolu2();
    if (p_.ChromeKonumYakala) p_.ChromeKonumYakala();
    const auto cursor = p_.input.cursorPos();
    if (!cursor) return;
    // Stored without the emulator's click offsets; the replay adds them.
    const auto& origin = p_.state.ChromeKonum;
    p_.mainForm.get<forms::MaskEdit>(kGroups[group].x).setNumber(cursor->x - origin.left);
    p_.mainForm.get<forms::MaskEdit>(kGroups[group].y).setNumber(cursor->y - origin.top);
}

emulator::RestartMacroControls RestartPage::macroControls() {
    auto& f = p_.mainForm;
    emulator::RestartMacroControls c{f.get<forms::CheckBox>("cxCheckBox6"),
                                     {},
                                     {},
                                     {},
                                     {},
                                     f.get<forms::MaskEdit>("cxMaskEdit45"),
                                     f.get<forms::MaskEdit>("cxMaskEdit46"),
                                     [this] { cxButton34Click(); },
                                     // A preset is saved even within two seconds of the last
                                     // save, which the greyed button would swallow.
                                     [this] { saveMacro(true); }};
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        c.options[g] = &f.get<forms::CheckBox>(kGroups[g].option);
        c.x[g] = &f.get<forms::MaskEdit>(kGroups[g].x);
        c.y[g] = &f.get<forms::MaskEdit>(kGroups[g].y);
        c.wait[g] = &f.get<forms::MaskEdit>(kGroups[g].wait);
    }
    return c;
}

void RestartPage::loadPreset(std::size_t entry) {
    const auto presets = emulator::restartPresets();
    if (entry >= presets.size()) return;
    auto controls = macroControls();
    emulator::loadRestartPreset(presets[entry], controls, p_.dialogs);
}

void RestartPage::restoreAtStartup(bool serviceAnswered) {
    if (!file_.load()) {
        if (!file_.problem().empty())
            p_.dialogs.message(file_.problem(), "Brenvale", forms::MessageIcon::Warning);
        return;
    }
    auto& f = p_.mainForm;
    if (file_.hasMacro() && (!serviceAnswered || !file_.macroSentToService())) {
        file_.applyMacro(f);
        if (serviceAnswered) saveMacro(false);
    }
    if (file_.hasSchedule() && (!serviceAnswered || !file_.scheduleSentToService())) {
        file_.applySchedule(f);
        if (serviceAnswered) saveSchedule(false);
    }
}

}  // namespace brenvale::supervision
