#include "actions/reward_popups.h"

namespace brenvale::actions {

using namespace std::chrono_literals;

bool RewardPopups::test(std::string_view name) const {
    return a_.test(vision::findScreenTest(kRewardTests, name));
}

int RewardPopups::count(std::string_view name) const {
    return a_.count(actions::findColourCount(kRewardCounts, name));
}

void RewardPopups::guardedClick(platform::Point at) {
    a_.wait(1s);
    if (!test("broken line") && !test("cast screen") && count("red corner") < 200) a_.click(at, 2);
    a_.wait(2500ms);
}

void RewardPopups::blueBarChoice(platform::Point at) {
    if (count("blue bar") <= 20)
        a_.click(at, 2);
    else
        a_.click(screens::kQuickClaimLowPress, 2);
}

void RewardPopups::RewardPopupCollect() {
    a_.bind(kRewardBindings);
    a_.step("odul_1");
    if (test("broken line")) return;  // the caller deals with the line-broken message
    if (test("quick claim")) {
        a_.wait(1s);
        if (!test("cast screen")) blueBarChoice(screens::kQuickClaimPress);
        a_.wait(2500ms);
    }
    a_.step("odul_2");
    a_.closeIfShown(screens::kClaimAll, screens::kClaimAllPress, 1s, 2500ms, 2);
    a_.step("odul_3");
    // From here on the counts read the capture of the last fresh test.
    if (count("green panel A") > 400) guardedClick({1089, 629});
    if (count("blue strip") > 200 || count("dark strip") > 30)
        guardedClick(screens::kQuickClaimLowPress);
    if (count("yellow banner") > 500 && count("green panel B") > 400) {
        a_.wait(1s);
        if (!test("broken line") && !test("cast screen") && count("red corner") < 200)
            blueBarChoice({1179, 636});
        a_.wait(2500ms);
    }
    a_.step("odul_4");
    if (test("take button") && count("take colour") > 30) guardedClick({728, 705});
}

void RewardPopups::GreenPackOpen() {
    a_.bind(kRewardBindings);
    a_.bind(kGreenPackBindings);
    if (!test("green pack")) return;
    a_.wait(1s);
    a_.click(800, 685, 2);
    while (!test("reward screen") && a_.state.Durdur) {
        a_.step("yesil_1");
        a_.wait(1s);
    }
    a_.wait(3s);
    while (!test("cast screen") && a_.state.Durdur) {
        a_.step("yesil_2");
        a_.wait(2s);
        RewardPopupCollect();
    }
    a_.wait(6s);
}

}  // namespace brenvale::actions
