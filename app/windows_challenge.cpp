#include "app/window_pages.h"

#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "forms/radio_group.h"
#include "forms/table_grid.h"

namespace brenvale::app::window_pages {

// ---- Challenge with Radar page ("Challenge with Radar" of "Cast") ----------------------------
// Its handlers are connected by the Challenge with Radar process; its settings file stores them.
std::vector<std::string> buildChallengeRadarPage(forms::Form& f) {
    static constexpr std::array<const char*, 6> kClasses{"Common",   "Rare",      "Epic",
                                                         "Mythical", "Legendary", "Special"};
    std::vector<std::string> placed{str(mc::ChallengeRadarStart)};
    auto put = [&placed](Control& c) -> Control& {
        placed.push_back(c.name());
        return c;
    };
    put(f.add<CheckBox>("cxCheckBoxBaitChallenge", "Prevent Bait"));
    f.get<CheckBox>("cxCheckBoxBaitChallenge").setChecked(true);
    put(edit(f, "cxMaskE_RadarUseCount", "Radar use count", "0"));
    edit(f, "cxMaskE_RadarUseCount_Say", "", "1", false);
    auto& byValue = f.add<forms::RadioButton>("cxRadioBtnRadarTopValue", "Radar top value");
    auto& byRecord = f.add<forms::RadioButton>("cxRadioBtnRadarTopValueFishRecord",
                                               "Radar top value by Fish Record");
    auto& byClass = f.add<forms::RadioButton>("cxRadioBtnRadarTopValueFishClass",
                                              "Radar top value by Fish Class");
    byValue.setChecked(true);
    forms::groupRadioButtons({&byValue, &byRecord, &byClass});
    put(byValue);
    put(byRecord);
    put(byClass);
    put(edit(f, "cxMaskE_RadarTopValue", "", "0"));
    put(f.add<Label>("challengeFishValueLabel", "Fish caught value"));
    for (const char* c : kClasses) {
        put(f.add<Label>(std::string("challengeClassLabel") + c, c)).setEnabled(false);
        put(edit(f, std::string("cxMaskE_RadarTopValue_") + c, "", "0")).setEnabled(false);
        put(edit(f, std::string("cxMaskE_FishValue_") + c, "", "0")).setEnabled(false);
    }
    std::vector<std::string> counts;
    for (int n = 1; n <= 10; ++n) counts.push_back(std::to_string(n));
    put(combo(f, "cxComboBox_CastCount", "CAST Count", std::move(counts), 0));
    put(f.add<Label>("cxLabel124", "Fish caught value")).setEnabled(false);
    std::vector<std::string> percentages;
    for (int p = 1; p <= 10; ++p) {
        char text[16];
        std::snprintf(text, sizeof text, "%%-0.%02d", p);
        percentages.emplace_back(text);
    }
    put(combo(f, "cxComboBox33", "", std::move(percentages), 1)).setEnabled(false);
    const char* powers[][3] = {{"cxCheckBoxChallengeAgirlik", "Power 1 :", "WEIGHT"},
                               {"cxCheckBoxChallengeZar", "Power 2 :", "CATCH CHANCE"},
                               {"cxCheckBoxChallengeHiz", "Power 3 :", "SPEED"},
                               {"cxCheckBoxChallengeSans", "Power 5 :", "LUCK"},
                               {"cxCheckBoxChallengeProLine", "Power 6 :", "PRO LINE"}};
    for (const auto& p : powers) {
        put(f.add<Label>(std::string(p[0]) + "Label", p[1]));
        put(f.add<CheckBox>(p[0], p[2]));
    }
    edit(f, "cxMaskE_ChallengeBirSaat", "", "1", false);
    button(f, "cxButton44", "Remaining time").setVisible(false);
    return placed;
}

// The challenge fish record window: how much each class's threshold lies below the record.
void buildChallengeFishRecordWindow(forms::Form& f) {
    f.setCaption("Challenge fish record");
    static constexpr std::array<std::pair<const char*, int>, 6> kClasses{{{"Common", 1},
                                                                          {"Rare", 1},
                                                                          {"Epic", 2},
                                                                          {"Mythical", 3},
                                                                          {"Legendary", 4},
                                                                          {"Special", 4}}};
    std::vector<std::string> percentages;
    for (int p = 0; p <= 10; ++p) {
        char text[16];
        std::snprintf(text, sizeof text, "%%-0.%02d", p);
        percentages.emplace_back(text);
    }
    for (const auto& [c, item] : kClasses) {
        f.add<Label>(std::string("recordClassLabel") + c, c);
        combo(f, std::string("cxComboBox_FishRecordDusurulecek_") + c, "", percentages, item);
    }
}

// ---- "Challenge Settings": the challenge scheduler's options -----------------------------------
void buildChallengeWindow(forms::Form& f) {
    f.setCaption("Challenge Settings");
    std::vector<std::string> fishCounts;
    for (int i = 0; i <= 30; ++i) fishCounts.push_back(std::to_string(i));
    combo(f, "cxRadioGroup2", "Fish to choose", {"Don't choose fish.", "Challenge Fish"}, 1);
    // Each list with its arrow button, which counts one click more.
    combo(f, "cxComboBox2", "Select the fish from the left", fishCounts, 0);
    button(f, "cxButton3", "<");
    combo(f, "cxComboBox3", "Select the fish from the right", fishCounts, 0);
    button(f, "cxButton4", ">");
    f.add<CheckBox>("cxCheckBox2", "Scroll to the far left");
    button(f, "cxButton2", "TEST");
    f.add<CheckBox>("cxCheckBox3", "Prevent the mysteryious fish from being selected.")
        .setChecked(true);
    f.add<CheckBox>("cxCheckBox1",
                    "Select the challenge fish again if not in the top 10 in the challenge.")
        .setChecked(true);
    edit(f, "cxMaskEdit4", "Checked every 6 minutes", "6", false);
    edit(f, "cxMaskEdit5", "", "0", false);
    edit(f, "cxMaskEdit2", "Number of Cast runs.", "0");
    edit(f, "cxMaskEdit3", "", "0", false);
    const char* powers[][3] = {{"cxCheck_R1_P1", "Power 1 :", "WEIGHT"},
                               {"cxCheck_R1_P2", "Power 2 :", "CATCH CHANCE"},
                               {"cxCheck_R1_P3", "Power 3 :", "SPEED"},
                               {"cxCheck_R1_P5", "Power 5 :", "LUCK"},
                               {"cxCheck_R1_P6", "Power 6 :", "PRO LINE"}};
    for (const auto& p : powers) {
        f.add<Label>(std::string(p[0]) + "Label", p[1]);
        f.add<CheckBox>(p[0], p[2]).setEnabled(false);
    }
    f.add<CheckBox>("cxCheckBox41", "Fast Claim");
    // The star options' heading follows them (see the window's handlers).
    f.add<Label>("challengeStarLabel", "When the specified star value fish is caught.")
        .setEnabled(false);
    for (int n = 11; n <= 15; ++n)
        f.add<CheckBox>("cxCheckBox" + std::to_string(49 + n), std::to_string(n)).setEnabled(false);
    edit(f, "cxMaskEdit1", "When fish of the specified score value are caught.", "0")
        .setEnabled(false);
    button(f, "cxButton13", "Reset");
    button(f, "cxButton1", "CLOSE");
    // "Challenge Score": the places recorded this run. `RecId` numbers the place pictures, which
    // the engine keeps beside the table.
    f.add<forms::TableGrid>(
        "cxGridKapisma",
        forms::Table("dxMemKapisma",
                     {forms::Field::int32("RecId"), forms::Field::text("Place", 20),
                      forms::Field::text("Date", 10), forms::Field::text("Time", 8)}),
        std::vector<forms::TableGrid::Column>{
            {"Place", "Place", false}, {"Date", "Date", false}, {"Time", "Time", false}});
}

}  // namespace brenvale::app::window_pages
