#include "processes/challenge/challenge_window.h"

#include <algorithm>
#include <array>
#include <string>

#include "forms/controls.h"
#include "forms/table_grid.h"

namespace brenvale::processes {

using forms::CheckBox;
using forms::ComboBox;
using forms::MaskEdit;

namespace {

constexpr std::array<const char*, 5> kPowers{"cxCheck_R1_P1", "cxCheck_R1_P2", "cxCheck_R1_P3",
                                             "cxCheck_R1_P5", "cxCheck_R1_P6"};
constexpr std::array<const char*, 5> kStars{"cxCheckBox60", "cxCheckBox61", "cxCheckBox62",
                                            "cxCheckBox63", "cxCheckBox64"};

void setEndOptions(forms::Form& w, bool enabled) {
    w.get("challengeStarLabel").setEnabled(enabled);
    for (const char* n : kStars) {
        auto& star = w.get<CheckBox>(n);
        if (!enabled) star.setChecked(false);
        star.setEnabled(enabled);
    }
    auto& score = w.get<MaskEdit>("cxMaskEdit1");
    if (!enabled) score.setNumber(0);
    score.setEnabled(enabled);
}

}  // namespace

void connectChallengeWindowHandlers(forms::Form& w) {
    auto& choice = w.get<ComboBox>("cxRadioGroup2");
    choice.propertiesChanged.connect([&w, &choice] {
        const bool fish = choice.text() == "Challenge Fish";
        if (!fish) {
            w.get<ComboBox>("cxComboBox2").setItemIndex(0);
            w.get<ComboBox>("cxComboBox3").setItemIndex(0);
            w.get<CheckBox>("cxCheckBox2").setChecked(false);
        }
        for (const char* n : {"cxComboBox2", "cxComboBox3", "cxCheckBox2", "cxButton2"})
            w.get(n).setEnabled(fish);
    });
    auto& left = w.get<ComboBox>("cxComboBox2");
    auto& right = w.get<ComboBox>("cxComboBox3");
    left.propertiesChanged.connect([&left, &right] {
        if (left.itemIndex() > 0) right.setItemIndex(0);
    });
    right.propertiesChanged.connect([&left, &right] {
        if (right.itemIndex() > 0) left.setItemIndex(0);
    });
    // The arrow beside a list: one click more, never "0" (a list with nothing chosen gets 1).
    // The last item stays: past it the list would choose nothing.
    const auto oneMore = [](ComboBox& list) {
        const int last = static_cast<int>(list.items().size()) - 1;
        int next = list.itemIndex() + 1;
        if (next == 0) ++next;
        list.setItemIndex(std::min(next, last));
    };
    w.get<forms::Button>("cxButton3").clicked.connect([&left, oneMore] { oneMore(left); });
    w.get<forms::Button>("cxButton4").clicked.connect([&right, oneMore] { oneMore(right); });

    auto& runs = w.get<MaskEdit>("cxMaskEdit2");
    auto& fastClaim = w.get<CheckBox>("cxCheckBox41");
    runs.propertiesChanged.connect([&w, &runs, &fastClaim] {
        const bool on = runs.numberOr(0) > 0;
        for (const char* n : kPowers) {
            auto& power = w.get<CheckBox>(n);
            power.setChecked(false);
            power.setEnabled(on);
        }
        setEndOptions(w, false);
        if (on && !fastClaim.checked()) setEndOptions(w, true);
    });
    fastClaim.propertiesChanged.connect([&w, &runs, &fastClaim] {
        setEndOptions(w, !fastClaim.checked() && runs.numberOr(0) > 0);
    });
    for (const char* n : kStars) {
        auto& star = w.get<CheckBox>(n);
        star.propertiesChanged.connect([&w, &star] {
            if (!star.checked()) return;
            for (const char* other : kStars)
                if (&w.get<CheckBox>(other) != &star) w.get<CheckBox>(other).setChecked(false);
        });
    }
    auto& minutes = w.get<MaskEdit>("cxMaskEdit4");
    minutes.propertiesChanged.connect([&w] { w.get<MaskEdit>("cxMaskEdit5").setNumber(0); });
}

void ChallengeWindowReset(forms::Form& w, const std::function<void()>& stopCheckTimer) {
    auto& choice = w.get<ComboBox>("cxRadioGroup2");
    choice.setItemIndex(0);
    choice.setItemIndex(1);
    w.get<MaskEdit>("cxMaskEdit2").setNumber(0);
    for (const char* n : kStars) w.get<CheckBox>(n).setChecked(false);
    w.get<MaskEdit>("cxMaskEdit1").setNumber(0);
    for (const char* n : kPowers) w.get<CheckBox>(n).setChecked(false);
    if (stopCheckTimer) stopCheckTimer();
    w.get<MaskEdit>("cxMaskEdit4").setNumber(kChallengeRecheckMinutes);
    w.get<MaskEdit>("cxMaskEdit5").setNumber(0);
    w.get<forms::TableGrid>("cxGridKapisma").edit([](forms::Table& t) { t.clear(); });
}

}  // namespace brenvale::processes
