#include "processes/events/event_parts.h"

#include <exception>

#include "actions/process_start.h"
#include "actions/screen_tests.h"
#include "runtime/silent_abort.h"

namespace brenvale::processes {

using namespace std::chrono_literals;
namespace screens = actions::screens;

namespace {}  // namespace

void EventProcessBase::stopAfterCatching() {
    p_.mainForm.get<forms::CheckBox>(actions::kStopAfterCatch).setChecked(false);
    stopAll();
    statusLine("READY", forms::colours::Green);
}

void EventProcessBase::closeOfferIfShown() {
    closeIfShown("offer", screens::kOfferClose, 1s, 2s);
}

bool EventProcessBase::challengeCheck(bool forms::SharedState::*flag,
                                      std::string_view startTheChallenge) {
    auto& s = a_.state;
    s.*flag = false;
    const int castRuns = p_.hooks.challengeCastRuns ? p_.hooks.challengeCastRuns() : 0;
    if (checked(startTheChallenge) && p_.hooks.challengeResultCollect)
        p_.hooks.challengeResultCollect(castRuns <= 0);
    if (!s.KapismaBaslatildi || castRuns <= 0) return false;
    if (auto* counter = p_.challengeForm.find<forms::MaskEdit>("cxMaskEdit3"))
        counter->setNumber(0);
    if (p_.hooks.startChallengeCasts) p_.hooks.startChallengeCasts();
    stopAll();
    return true;
}

void EventProcessBase::usageCount() {
    try {
        p_.service.CatchCountIncrease(4);
    } catch (const std::exception&) {
        // Usage counts are best effort.
    }
}

bool EventProcessBase::afterEntry(bool forms::SharedState::*challengeFlag,
                                  std::string_view startTheChallenge, bool countUsage) {
    if (countUsage) usageCount();
    const bool homeDuel = p_.mainForm.get<forms::ComboBox>("cxComboBox1").itemIndex() <= 0;
    if (homeDuel && !a_.state.KapismaBaslatildi) p_.watchdog.ScheduledRestartCheck();
    if (checked(actions::kStopAfterCatch)) {
        stopAfterCatching();
        return false;
    }
    return !challengeCheck(challengeFlag, startTheChallenge);
}

void EventProcessBase::runVisits(std::string_view resumeValue,
                                 const actions::StartRequest& request) {
    a_.state.RestartHangiIslem = std::string(resumeValue);
    actions::beginProcess(
        {a_, p_.mainForm, p_.system, p_.dialogs, p_.armSpamGuard, p_.emulator, p_.service}, request,
        [this] { stopAll(); });
    statusLine(std::string(request.caption) + " is running", forms::colours::Navy);
    while (a_.state.Durdur && pass()) {
    }
}

void EventProcessBase::resetCastOptionsAndCheckVersion() {
    if (p_.castSettingsReset) p_.castSettingsReset();
    actions::checkVersionAtStart(p_.service);
}

void EventProcessBase::biteWait(std::string_view step, const std::function<bool()>& alsoEnds) {
    auto& s = a_.state;
    while (count("bite sign") <= 29 && count("strike button") <= 1499 && !test("broken line") &&
           !(alsoEnds && alsoEnds()) && !test("first-open") && s.Durdur) {
        a_.step(step);
        a_.wait(500ms);
        if (test("catch card") || count("keep button") >= 501) {
            a_.click(screens::kClaimPress, 1);
            a_.wait(2s);
        }
        if (test("cast button")) {
            a_.wait(100ms);
            a_.click(screens::kCastPress, 2);
        }
    }
}

}  // namespace brenvale::processes
