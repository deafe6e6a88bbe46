#include "app/window_pages.h"

#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/page_control.h"

namespace brenvale::app::window_pages {

// ---- Fishing Battle page ("F&&B"): the battle's options and its five round pages -------------
// Their handlers are connected by the Fishing Battle process (connectBattleOptionHandlers); the
// Fishing Battle settings file stores them.
namespace {

struct FbRoundNames {
    const char* castCount;
    const char* strikeWait;
    const char* castWait;
    const char* radarCount;
    const char* radarTop;
    const char* radarButton;
    int firstStarStop;
    const char* startFrom;
    const char* whileWinning;
};
constexpr std::array<FbRoundNames, 5> kFbRoundNames{{
    {"cxComboBox19", "cxComboBox10", "cxComboBox12", "cxComboBox26", "cxMaskEdit39", "cxButton4",
     140, "cxRadioGroup1", "cxCheckBox21"},
    {"cxComboBox20", "cxComboBox16", "cxComboBox13", "cxComboBox27", "cxMaskEdit38", "cxButton12",
     143, "cxRadioGroup2", "cxCheckBox24"},
    {"cxComboBox21", "cxComboBox17", "cxComboBox14", "cxComboBox28", "cxMaskEdit40", "cxButton41",
     146, "cxRadioGroup3", "cxCheckBox25"},
    {"cxComboBox22", "cxComboBox18", "cxComboBox15", "cxComboBox29", "cxMaskEdit41", "cxButton42",
     149, "cxRadioGroup4", "cxCheckBox26"},
    {"cxComboBox25", "cxComboBox24", "cxComboBox23", "cxComboBox30", "cxMaskEdit42", "cxButton43",
     152, "cxRadioGroup5", "cxCheckBox36"},
}};

std::vector<std::string> castWaitItems() {
    std::vector<std::string> items{"Cast Wait"};
    for (int s = 1; s <= 40; ++s) items.push_back(std::to_string(s) + " Sec");
    return items;
}

}  // namespace

// One round page ("R-n"): its controls, top to bottom.
std::vector<std::string> buildFbRoundPage(forms::Form& f, int n) {
    const FbRoundNames& r = kFbRoundNames[static_cast<std::size_t>(n - 1)];
    const std::string rn = "R" + std::to_string(n);
    std::vector<std::string> placed;
    auto put = [&placed](Control& c) { placed.push_back(c.name()); };
    put(f.add<Label>("fbRoundTitle" + rn, "-- Round " + std::to_string(n) + " Power usage --"));
    const char* powers[] = {"WEIGHT", "CATCH CHANCE", "SPEED", "LUCK", "PRO LINE"};
    const char* slots[] = {"P1", "P2", "P3", "P5", "P6"};
    for (int i = 0; i < 5; ++i) {
        auto& box = f.add<CheckBox>("cxCheck_" + rn + "_" + slots[i], powers[i]);
        box.setEnabled(false);
        put(box);
    }
    auto& multi = f.add<CheckBox>("cxCheck_" + rn + "_MultiHook", "MULTI HOOK");
    multi.setEnabled(false);
    multi.setVisible(false);
    auto& multiCount = combo(f, "cxCombo_FB_" + rn + "_MultiHook", "", {"2", "3", "5"}, 0);
    multiCount.setEnabled(false);
    multiCount.setVisible(false);
    put(combo(f, r.startFrom, "Let's start using power in the fish", {"1", "2", "3"}, 0));
    f.get(r.startFrom).setEnabled(false);
    auto& winning = f.add<CheckBox>(r.whileWinning, "Using booster while winning.");
    winning.setEnabled(false);
    put(winning);
    std::vector<std::string> casts{"Cast Count"};
    for (int c = 1; c <= 5; ++c) casts.push_back(std::to_string(c) + " Cast");
    put(combo(f, r.castCount, "", std::move(casts), 0));
    put(combo(f, r.strikeWait, "Strike waiting time",
              {"Very Short", "Short", "Normal", "Long", "Very Long"}, 2));
    put(combo(f, r.castWait, "", castWaitItems(), 0));
    std::vector<std::string> radar;
    for (int c = 0; c <= 20; ++c) radar.push_back(std::to_string(c));
    auto& radarCount = combo(f, r.radarCount, "Radar count", std::move(radar), 0);
    radarCount.setEnabled(false);
    put(radarCount);
    put(edit(f, r.radarTop, "Radar top value", "0"));
    f.get(r.radarTop).setEnabled(false);
    put(button(f, r.radarButton, "Radar values"));
    auto& variants = f.add<CheckBox>("cxCheckBoxVariants_" + rn, "Catch Variants");
    variants.setEnabled(false);
    put(variants);
    put(f.add<CheckBox>("cxCheckBoxIns_" + rn, "Instant Catch"));
    put(f.add<CheckBox>("cxCheckBoxFast_" + rn, "Fast Claim"));
    put(f.add<Label>("fbStarStopLabel" + rn, "Cast stop when the selected star fish is caught."));
    for (int i = 0; i < 3; ++i) {
        auto& stop = f.add<CheckBox>("cxCheckBox" + std::to_string(r.firstStarStop + i),
                                     std::to_string(11 + i));
        stop.setEnabled(false);
        put(stop);
    }
    return placed;
}

std::vector<std::string> buildFishingBattlePage(forms::Form& f) {
    std::vector<std::string> placed{str(mc::FishingBattleStart)};
    auto put = [&placed](Control& c) { placed.push_back(c.name()); };
    put(f.add<CheckBox>("cxCheckBox20", "USE POWER"));
    put(f.add<CheckBox>("cxCheckBoxBaitFB", "Prevent Bait"));
    f.get<CheckBox>("cxCheckBoxBaitFB").setChecked(true);
    put(f.add<CheckBox>("cxCheckBox27", "Start the Challenge"));
    put(button(f, "cxButton27", "Challenge settings"));  // opens TFmKapisma
    put(f.add<CheckBox>("cxCheckBox48", "Collect Rewards"));
    put(f.add<CheckBox>("cxCheckBox65", "Collect&&Build Resources"));
    f.get<CheckBox>("cxCheckBox65").setChecked(true);
    put(button(f, "cxButton45", ""));  // opens TFmFarm
    f.get("cxButton45").setVisible(false);
    const char* results[] = {"Win 1", "Win 2", "Win 3", "Lost"};
    const char* counters[] = {"cxLabelFBWin1", "cxLabelFBWin2", "cxLabelFBWin3", "cxLabelFBLost"};
    for (int i = 0; i < 4; ++i) {
        put(f.add<Label>(std::string("fbResultCaption") + std::to_string(i + 1), results[i]));
        put(f.add<Label>(counters[i], "0"));
    }
    put(button(f, "cxButton21", "Reset"));
    return placed;
}

// The radar values window: per round, the record and the class sources of "Radar top value".
void buildRadarValuesWindow(forms::Form& f) {
    f.setCaption("Radar top values");
    static constexpr std::array<const char*, 6> kClasses{"Common",   "Rare",      "Epic",
                                                         "Mythical", "Legendary", "Special"};
    static constexpr std::array<forms::Colour, 6> kColours{
        {{64, 64, 64}, {7, 115, 180}, {108, 154, 3}, {155, 30, 166}, {242, 188, 0}, {222, 24, 24}}};
    std::vector<PageControl::Page> pages;
    for (int n = 1; n <= 5; ++n) {
        const std::string rn = "R" + std::to_string(n);
        const std::string round = std::to_string(n);
        std::vector<std::string> placed;
        auto put = [&placed](Control& c) { placed.push_back(c.name()); };
        put(f.add<Label>("recordCaption" + rn,
                         "Round " + round + " Radar top value by Fish RECORD -%"));
        put(f.add<CheckBox>("cxCheckBox_FishRecord_" + rn, "Radar Fish Record"));
        put(f.add<Label>("cxLabel_AllFish_" + rn, "All Fish"));
        f.get("cxLabel_AllFish_" + rn).setEnabled(false);
        std::vector<std::string> percentages;
        for (int p = 0; p <= 25; ++p) {
            char text[16];
            std::snprintf(text, sizeof text, "%%-0.%02d", p);
            percentages.emplace_back(text);
        }
        put(combo(f, "cxComboBox_FishRecord_" + rn, "", std::move(percentages), 10));
        f.get("cxComboBox_FishRecord_" + rn).setEnabled(false);
        put(f.add<Label>("classCaption" + rn, "Round " + round + " Radar top value by Fish class"));
        put(f.add<CheckBox>("cxCheckBoxFishClassValue" + rn, "Fish Class - Radar Value"));
        for (std::size_t c = 0; c < kClasses.size(); ++c) {
            auto& label =
                f.add<Label>(std::string("cxLabelFishClass") + kClasses[c] + rn, kClasses[c]);
            label.setFontColour(kColours[c]);
            label.setEnabled(false);
            put(label);
            put(edit(f, std::string("cxMaskE_FishValue_") + kClasses[c] + "_" + rn, "", "0"));
            f.get(std::string("cxMaskE_FishValue_") + kClasses[c] + "_" + rn).setEnabled(false);
        }
        pages.push_back({"R-" + round, true, "", std::move(placed)});
    }
    f.add<PageControl>("cxPageControl2", std::move(pages));
}

// The Cast Power developer window: Cast's own power choice.
void buildCastPowerWindow(forms::Form& f) {
    f.setCaption("Cast Power");
    const char* powers[] = {"WEIGHT", "CATCH CHANCE", "SPEED", "LUCK", "PRO LINE"};
    const char* boxes[] = {"cxCheck_Power1", "cxCheck_Power2", "cxCheck_Power3", "cxCheck_Power5",
                           "cxCheck_Power6"};
    const char* labels[] = {"Power 1 :", "Power 2 :", "Power 3 :", "Power 5 :", "Power 6 :"};
    for (int i = 0; i < 5; ++i) {
        f.add<Label>(std::string("castPowerLabel") + std::to_string(i + 1), labels[i]);
        f.add<CheckBox>(boxes[i], powers[i]).setEnabled(false);
    }
    combo(f, "cxComboBox1", "", {"Disable", "1", "2", "3", "4", "5"}, 0);
    combo(f, "cxComboBoxCastWait1", "", castWaitItems(), 0);
    combo(f, "cxComboBoxCastWait2", "", castWaitItems(), 0);
}

}  // namespace brenvale::app::window_pages
