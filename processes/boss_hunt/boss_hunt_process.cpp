#include "processes/boss_hunt/boss_hunt_process.h"

#include <exception>

#include "actions/process_start.h"
#include "processes/fight/fight_modes.h"
#include "runtime/silent_abort.h"

namespace brenvale::processes {

using namespace std::chrono_literals;

namespace {

constexpr std::string_view kHuntCountList = "cxComboBox34";
constexpr std::string_view kHuntCountEdit = "cxMaskEdit34";
constexpr std::string_view kHuntCountCaption = "Number of casting starts";  // the edit's label

}  // namespace

BossHuntProcess::BossHuntProcess(BossHuntParts parts)
    : ProcessBase(parts.actions, parts.mainForm, kBossHuntTests, {}), p_(std::move(parts)) {}

void BossHuntProcess::stopAndEnd() {
    stopAll();
    throw runtime::SilentAbort{};
}

void BossHuntProcess::stopFor(std::string_view reason) {
    if (!p_.stopFor) stopAndEnd();
    a_.state.Durdur = false;
    p_.stopFor(std::string(reason));
    throw runtime::SilentAbort{};
}

// ---- start button and start -------------------------------------------------------------------

void BossHuntProcess::cxButton50000Click() {
    if (p_.castSettingsReset) p_.castSettingsReset();
    actions::checkVersionAtStart(p_.service);
    run();
}

void BossHuntProcess::start() {
    a_.state.RestartHangiIslem = "boss_hunt";
    const actions::StartParts parts{
        a_, p_.mainForm, p_.system, p_.dialogs, p_.armSpamGuard, p_.emulator, p_.service};
    // A count the user has not given is no count: read as 0 it would end the hunt at once.
    if (p_.mainForm.get<forms::ComboBox>(kHuntCountList).itemIndex() > 0 &&
        !p_.mainForm.get<forms::MaskEdit>(kHuntCountEdit).number())
        actions::refuseStart(
            parts,
            actions::numberNeededMessage("Boss Hunt", kHuntCountCaption, "on the Boss Hunt page"),
            [this] { stopAll(); });
    actions::beginProcess(parts, {"Boss Hunt", "cxButton50000", kBossHuntBindings},
                          [this] { stopAll(); });
    if (!test("hunt screen")) {
        p_.dialogs.message(std::string(kNotOnHuntPageMessage), "Brenvale");
        // Nothing was pressed in the game; the stop only brings the program back to READY.
        stopAndEnd();
    }
    statusLine("HUNT is running", forms::colours::Navy);
    a_.wait(2s);
    a_.step("Hunt 1");
}

void BossHuntProcess::run() {
    start();
    while (a_.state.Durdur) hunt();
}

// ---- one hunt ---------------------------------------------------------------------------------

// With N in the count box, N hunts begin and the process stops at the start of hunt N + 1.
void BossHuntProcess::countHunt() {
    auto& list = p_.mainForm.get<forms::ComboBox>(kHuntCountList);
    if (list.itemIndex() <= 0) return;
    auto& left = p_.mainForm.get<forms::MaskEdit>(kHuntCountEdit);
    if (left.numberOr(0) < 1) {
        list.setItemIndex(0);
        stopFor(kHuntsDoneReason);
    }
    left.setNumber(left.numberOr(0) - 1);
}

// The catch card, the new-boss offer and the collection window stand between two hunts.
void BossHuntProcess::clearToHuntButton() {
    auto& s = a_.state;
    while (!test("hunt button") && s.Durdur) {
        a_.step("Hunt 3");
        a_.wait(500ms);
        if (test("collection")) {
            a_.click(1195, 68, 1);
            a_.wait(2s);
        }
        closeIfShown("take ok", {1121, 650}, 1s, 4s);
        closeIfShown("new boss", {637, 682}, 1s, 4s);
        p_.rewards.RewardPopupCollect();
    }
}

void BossHuntProcess::hunt() {
    auto& s = a_.state;
    a_.step("Hunt 2");
    try {
        p_.service.CatchCountIncrease(4);
    } catch (const std::exception&) {
        // Usage counts are best effort.
    }
    countHunt();
    kick();
    clearToHuntButton();
    a_.wait(500ms);
    if (p_.mainForm.get<forms::CheckBox>(actions::kStopAfterCatch).checked()) {
        p_.mainForm.get<forms::CheckBox>(actions::kStopAfterCatch).setChecked(false);
        stopAll();
        statusLine("READY", forms::colours::Green);
        throw runtime::SilentAbort{};
    }
    a_.step("Hunt 4");
    a_.click(1116, 417, 1);

    while (a_.count(screens::kSwipeMark) < 30 && a_.count(screens::kStrikeButton) < 1500 &&
           s.Durdur) {
        a_.step("Hunt 5");
        a_.wait(500ms);
        if (test("no attempts")) {
            a_.wait(1s);
            a_.click(1194, 62, 1);
            stopFor(kNoAttemptsReason);
        }
    }
    // The hunt's pause, the strike (more than 1500 strike pixels) and the bar-probe fight; a
    // swipe bite is not played.
    const FightCall call{a_, [this] { kick(); }, 2s, {}, {}, saved_};
    (void)playFight(kBossHuntFight, call);
}

// ---- the page's handlers ----------------------------------------------------------------------

void connectBossHuntOptionHandlers(forms::Form& f) {
    auto& list = f.get<forms::ComboBox>(kHuntCountList);
    auto& edit = f.get<forms::MaskEdit>(kHuntCountEdit);
    list.propertiesChanged.connect([&list, &edit] {
        const bool counted = list.itemIndex() == 1;
        if (counted)
            edit.setNumber(1);
        else
            edit.setText("");
        edit.setEnabled(counted);
    });
}

}  // namespace brenvale::processes
