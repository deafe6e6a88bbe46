#include "app/window_pages.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/radio_group.h"

namespace brenvale::app::window_pages {

// ---- Event pages ("Grand Tournament" and "Lucky Lures" of "L&&L") -------------------------------
// Their handlers are connected by the event processes; the Grand Tournament settings file stores
// the first page's options.

// The start buttons reset the Cast tab's options: say so where the user presses them.
constexpr std::string_view kCastResetNote =
    "Starting resets the Cast tab's options to their defaults (a challenge handed to Cast runs "
    "with them): save your Cast settings first to keep them.";

std::vector<std::string> buildGrandTournamentPage(forms::Form& f) {
    f.add<CheckBox>("cxCheckBox8", "Start the Challenge");
    button(f, "cxButton9", "Settings");  // shows TFmKapisma
    f.add<CheckBox>("cxCheckBox54", "Collect Rewards");
    f.add<CheckBox>("cxCheckBox55", "USE POWER");
    for (auto [name, caption] : {std::pair{"cxCheckBoxGTGuc1", "Power 1 :  WEIGHT"},
                                 std::pair{"cxCheckBoxGTGuc2", "Power 2 :  CATCH CHANCE"},
                                 std::pair{"cxCheckBoxGTGuc3", "Power 3 :  SPEED"},
                                 std::pair{"cxCheckBoxGTGuc5", "Power 5 :  LUCK"},
                                 std::pair{"cxCheckBoxGTGuc6", "Power 6 :  PRO LINE"}})
        f.add<CheckBox>(name, caption).setEnabled(false);
    f.add<CheckBox>("cxCheckBoxGTAnindaYakala", "Instant Catch");
    f.add<CheckBox>("cxCheckBoxGTFastClaim", "Fast Claim");
    f.add<CheckBox>("cxCheckBoxGTRepeatTheGame", "Repeat The Game").setChecked(true);
    auto& stopWhen = f.add<forms::RadioGroup>("cxRadioGroup6");
    stopWhen.setItems(
        {"Endless loop", "Stop when hearts are over", "Stop if the Tournament is won"});
    stopWhen.setItemIndex(0);
    f.add<CheckBox>("cxCheckBox56", "Don't Cast last 10 seconds").setChecked(true);
    f.add<CheckBox>("cxCheckBoxBaitGT", "Prevent Bait").setChecked(true);
    f.add<Label>("gtCastResetNote", str(kCastResetNote));
    return {"cxCheckBox8",           "cxButton9",
            "cxCheckBox54",          "cxCheckBox55",
            "cxCheckBoxGTGuc1",      "cxCheckBoxGTGuc2",
            "cxCheckBoxGTGuc3",      "cxCheckBoxGTGuc5",
            "cxCheckBoxGTGuc6",      "cxCheckBoxGTAnindaYakala",
            "cxCheckBoxGTFastClaim", "cxCheckBoxGTRepeatTheGame",
            "cxRadioGroup6",         "cxCheckBox56",
            "cxCheckBoxBaitGT",      str(main_controls::GrandTournamentStart),
            "gtCastResetNote"};
}

std::vector<std::string> buildLuckyLuresPage(forms::Form& f) {
    f.add<Label>("cxLabel103", "Tier 1 reward : 0");
    f.add<Label>("cxLabel104", "Tier 2 reward : 0");
    f.add<Label>("cxLabel105", "Tier 3 reward : 0");
    button(f, "cxButton39", "Reset");
    f.add<CheckBox>("cxCheckBox45", "Start the Challenge");
    button(f, "cxButton38", "Settings");
    f.add<CheckBox>("cxCheckBox49", "Collect Rewards").setVisible(false);
    f.add<CheckBox>("cxCheckBox42", "USE POWER");
    for (auto [name, caption] : {std::pair{"cxCheckBoxLLGuc1", "Power 1 :  WEIGHT"},
                                 std::pair{"cxCheckBoxLLGuc2", "Power 2 :  CATCH CHANCE"},
                                 std::pair{"cxCheckBoxLLGuc3", "Power 3 :  SPEED"},
                                 std::pair{"cxCheckBoxLLGuc5", "Power 5 :  LUCK"}})
        f.add<CheckBox>(name, caption).setEnabled(false);
    f.add<CheckBox>("cxCheckBoxLLAnindaYakala", "Instant Catch");
    f.add<CheckBox>("cxCheckBoxLLFastClaim", "Fast Claim");
    f.add<Label>("llCastResetNote", str(kCastResetNote));
    return {"cxLabel103",
            "cxLabel104",
            "cxLabel105",
            "cxButton39",
            "cxCheckBox45",
            "cxButton38",
            "cxCheckBox49",
            "cxCheckBox42",
            "cxCheckBoxLLGuc1",
            "cxCheckBoxLLGuc2",
            "cxCheckBoxLLGuc3",
            "cxCheckBoxLLGuc5",
            "cxCheckBoxLLAnindaYakala",
            "cxCheckBoxLLFastClaim",
            str(main_controls::LuckyLuresStart),
            "llCastResetNote"};
}

// ---- Boss Hunt page ("Boss Hunt" of "L&&L"): the number of hunts -------------------------------
// Its handler is connected by the Boss Hunt process; the page has no settings file.
std::vector<std::string> buildBossHuntPage(forms::Form& f) {
    f.add<Label>("huntCountLabel", "Number of casting starts");
    combo(f, "cxComboBox34", "", {"Endless", "Specified number"}, 0);
    auto& count = edit(f, "cxMaskEdit34", "", "");
    count.setEnabled(false);
    count.setDigitsOnly(true);
    return {str(mc::HuntStart), "huntCountLabel", "cxComboBox34", "cxMaskEdit34"};
}

}  // namespace brenvale::app::window_pages
