#include "app/window_pages.h"

#include <string>
#include <vector>

#include "app/shell_tables.h"

namespace brenvale::app::window_pages {

// The buttons behind the settings data module's menu entries; the option sets connect them.
void buildSettingsMenus(forms::Form& f) {
    for (const auto& row : kSettingsMenus)
        for (const auto& entry : row.entries)
            if (!entry.button.empty()) button(f, entry.button, std::string(entry.caption));
}

// The "Settings" inner page: the options the user record stores and the notification group.
std::vector<std::string> buildSettingsPage(forms::Form& f) {
    combo(f, "cxComboBox11", "CAST & DUEL Strike waiting time",
          {"Very Short", "Short", "Normal", "Long", "Very Long"}, 2);
    f.add<CheckBox>("cxCheckBox39", "Open green reward packs");
    f.add<CheckBox>("cxCheckBox19", "Fix BlueStacks 5.6.0   Cast line breaking issue.");
    f.add<CheckBox>(str(mc::PlayInBackground), "Play in the background (the mouse stays free)");
    button(f, "cxButton19", "  Save");
    f.add<Label>("notificationSettingsHeading", "Notification settings");
    edit(f, "cxMaskEdit1", "Your e-mail adress", "");
    f.add<CheckBox>("cxCheckBox3", "Send e-mail when 11 stars fish is caught.");
    f.add<CheckBox>("cxCheckBox5", "Send e-mail when 12 stars fish is caught.");
    f.add<CheckBox>("cxCheckBox4", "Send e-mail after long period of inactivity.");
    button(f, "cxButton8", "Save");
    // Off until the user chooses it: what leaves the computer is the user's call.
    f.add<CheckBox>("uploadScreenCropsCheckBox",
                    "Send a small crop of the game screen to the service at process starts");
    return {"cxComboBox11", "cxCheckBox39",
            "cxCheckBox19", str(mc::PlayInBackground),
            "cxButton19",   "notificationSettingsHeading",
            "cxMaskEdit1",  "cxCheckBox3",
            "cxCheckBox5",  "cxCheckBox4",
            "cxButton8",    "uploadScreenCropsCheckBox"};
}

// The "Restart the game" inner page; the restart logic fills in what its buttons do.
std::vector<std::string> buildRestartPage(forms::Form& f) {
    f.add<Label>(
        "cxLabel52",
        "After the game closes or freezes, the macro below activates and reopens the game.");
    f.add<CheckBox>("cxCheckBox6", "Restart is active.");
    button(f, "cxButton35", "Load preset");
    edit(f, "cxMaskEdit45", "Emulator used", "");
    edit(f, "cxMaskEdit46", "Icon Position", "");
    std::vector<std::string> waits;
    for (int halfMinutes = 2; halfMinutes <= 14; ++halfMinutes) {
        const std::string whole = std::to_string(halfMinutes / 2);
        waits.push_back(whole + (halfMinutes % 2 ? ".5" : "") + " Minute");
    }
    combo(f, "cxComboBox32", "Waiting time to restart", std::move(waits), 1);
    auto& schedule =
        combo(f, "cxComboBox31", "Start restarting by specifying a time.",
              {"Never", "Every 30 minutes", "Every 1 hours", "Every 2 hours", "Every 3 hours",
               "Every 4 hours", "Every 5 hours", "Every 6 hours", "Every 7 hours", "Every 8 hours"},
              0);
    schedule.setEnabled(false);
    button(f, "cxButton36", "Save");
    button(f, "cxButton34", "Reset");
    button(f, str(mc::RestartTest), "Test");
    button(f, "cxButton32", "Save");
    edit(f, mc::RestartSeconds, "", "0", false);
    return {"cxLabel52",    "cxCheckBox6",  "cxButton35",   "cxMaskEdit45",
            "cxMaskEdit46", "cxComboBox32", "cxComboBox31", "cxButton36",
            "cxButton34",   "cxButton33",   "cxButton32",   str(mc::RestartSeconds)};
}

// The developer page "1": the four click groups of the restart macro.
std::vector<std::string> buildDeveloperPage(forms::Form& f) {
    struct Group {
        const char* option;
        int firstEdit;
        const char* capture;
    };
    const Group groups[] = {{"cxCheckBox31", 19, "cxButton15"},
                            {"cxCheckBox32", 22, "cxButton29"},
                            {"cxCheckBox33", 25, "cxButton30"},
                            {"cxCheckBox34", 28, "cxButton31"}};
    std::vector<std::string> placed;
    int n = 1;
    for (const auto& g : groups) {
        auto& option = f.add<CheckBox>(g.option, "Simulate mouse click - " + std::to_string(n++));
        option.setEnabled(false);
        placed.emplace_back(g.option);
        const char* captions[] = {"X :", "Y :", "Wait Time (Second) :"};
        const char* defaults[] = {"0", "0", "5"};
        for (int i = 0; i < 3; ++i) {
            const std::string name = "cxMaskEdit" + std::to_string(g.firstEdit + i);
            edit(f, name, captions[i], defaults[i]).setEnabled(false);
            placed.push_back(name);
        }
        button(f, g.capture, "Capture").setEnabled(false);
        placed.emplace_back(g.capture);
    }
    return placed;
}

}  // namespace brenvale::app::window_pages
