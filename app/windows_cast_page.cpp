#include "app/window_pages.h"

#include <string>
#include <utility>
#include <vector>

namespace brenvale::app::window_pages {

// ---- Cast page ("     CAST     " of "Cast"): the options of ordinary fishing ----------------
// Their handlers are connected by the Cast process (connectCastOptionHandlers); the Cast settings
// file stores them.
std::vector<std::string> buildCastPage(forms::Form& f) {
    const std::vector<std::string> counts{"Endless", "Specified number"};
    f.add<Label>("castPassesLabel", "Number of casting starts");
    combo(f, "cxComboBox2", "", counts, 0);
    edit(f, "cxMaskEdit2", "", "").setEnabled(false);
    f.add<Label>("castScoreStopLabel",
                 "Stop if the caught fish score is above the specified value.");
    combo(f, "cxComboBox5", "", counts, 0);
    edit(f, "cxMaskEdit3", "", "").setEnabled(false);
    f.add<CheckBox>("cxCheckBox1", "Prevent Booster").setChecked(true);
    f.add<CheckBox>("cxCheckBoxBaitCast", "Prevent Bait").setChecked(true);
    f.add<CheckBox>("cxCheckBox17", "Instant Catch");
    f.add<Label>("castStarStopLabel", "Stop when you catch fish of the chosen star value.");
    for (int n = 0; n < 5; ++n)
        f.add<CheckBox>("cxCheckBox" + std::to_string(60 + n), std::to_string(11 + n));
    f.add<CheckBox>("cxCheckBox37", "Use Radar");
    edit(f, "cxMaskEdit36", "Num. of starts", "0").setEnabled(false);
    edit(f, "cxMaskEdit37", "Radar top value", "0").setEnabled(false);
    auto& turnOff = f.add<CheckBox>("cxCheckBox38", "Turn off powers when complete");
    turnOff.setChecked(true);
    turnOff.setEnabled(false);
    f.add<CheckBox>("cxCheckBox66", "Catch Variants").setEnabled(false);
    f.add<Label>("cxLabel80", "Radar value top :");
    f.add<CheckBox>("cxCheckBox41", "Fast Claim");
    f.add<CheckBox>("cxCheckBox58", "Collect&&Build Resources").setChecked(true);
    std::vector<std::string> castWait{"Cast Wait"};
    for (int s = 1; s <= 40; ++s) castWait.push_back(std::to_string(s) + " Sec");
    combo(f, "cxComboBox36", "", std::move(castWait), 0);
    f.add<CheckBox>("cxCheckBox28", "Start the Challenge ");
    button(f, "cxButton47", "");  // opens TFmKapisma
    f.add<CheckBox>("cxCheckBox46", "Collect Rewards");
    button(f, "castResourcesButton", "").setVisible(false);  // opens TFmFarm
    // Developer options: hidden in the normal configuration.
    for (auto [name, caption] :
         {std::pair{"cxCheckBox50", "Only Boss Fish"}, std::pair{"cxCheckBox52", "Only Dream Fish"},
          std::pair{"cxCheckBox15", "Yüksek Skor Balık"}, std::pair{"cxCheckBox13", "Random Catch"},
          std::pair{"cxCheckBox14", "Instant catch task"}})
        f.add<CheckBox>(name, caption).setVisible(false);
    edit(f, "cxMaskEdit8", "", "12", false);
    edit(f, "cxMaskEdit4", "", "12", false);
    button(f, "cxButton48", "").setVisible(false);  // opens TFmCastPower
    return {str(main_controls::CastStart),
            "castPassesLabel",
            "cxComboBox2",
            "cxMaskEdit2",
            "castScoreStopLabel",
            "cxComboBox5",
            "cxMaskEdit3",
            "cxCheckBox1",
            "cxCheckBoxBaitCast",
            "cxCheckBox17",
            "castStarStopLabel",
            "cxCheckBox60",
            "cxCheckBox61",
            "cxCheckBox62",
            "cxCheckBox63",
            "cxCheckBox64",
            "cxCheckBox37",
            "cxMaskEdit36",
            "cxMaskEdit37",
            "cxCheckBox38",
            "cxCheckBox66",
            "cxLabel80",
            "cxCheckBox41",
            "cxCheckBox58",
            "cxComboBox36",
            "cxCheckBox28",
            "cxButton47",
            "cxCheckBox46",
            "castResourcesButton"};
}

}  // namespace brenvale::app::window_pages
