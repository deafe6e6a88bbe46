#include "processes/duel/cup_drop.h"

#include <exception>

#include "actions/process_start.h"
#include "processes/duel/duel_screen_tests.h"
#include "runtime/silent_abort.h"

namespace brenvale::processes {

using namespace std::chrono_literals;

namespace {

constexpr std::string_view kAutoCupDrop = "cxCheckBox20";
constexpr std::string_view kViduCupDrop = "cxCheckBox40";

}  // namespace

CupDropProcess::CupDropProcess(CupDropParts parts)
    : ProcessBase(parts.actions, parts.mainForm, kDuelTests, {}), p_(std::move(parts)) {
    auto& w = p_.cupDropForm;
    auto& autoDrop = w.get<forms::CheckBox>(kAutoCupDrop);
    autoDrop.propertiesChanged.connect([&w, &autoDrop] {
        w.get("cxMaskEdit1").setEnabled(autoDrop.checked());
        w.get("cxMaskEdit2").setEnabled(autoDrop.checked());
    });
    // The Duel page's "Settings" opens the window beside the main window, not modally.
    p_.mainForm.get<forms::Button>("cxButton6").clicked.connect([&w] { w.show(); });
}

bool CupDropProcess::checked(const forms::Form& form, std::string_view box) const {
    return form.get<forms::CheckBox>(box).checked();
}

std::optional<long long> CupDropProcess::number(const forms::Form& form,
                                                std::string_view edit) const {
    return form.get<forms::MaskEdit>(edit).number();
}

forms::MaskEdit* CupDropProcess::countEdit() const {
    const auto& who = a_.state.KullanicininSonBaslattigiIslem;
    if ((who == "duel" || who == "cup_drop") && checked(p_.cupDropForm, kAutoCupDrop))
        return &p_.cupDropForm.get<forms::MaskEdit>("cxMaskEdit3");
    if (who == "multiple_duel" && checked(p_.mainForm, kViduCupDrop))
        return &p_.mainForm.get<forms::MaskEdit>("cxMaskEdit49");
    return nullptr;
}

void CupDropProcess::kick() {
    p_.watchdog.KickWatchdog(a_.state.RestartHangiIslem == "cup_drop" ? "CupDrop" : "");
}

void CupDropProcess::stopAndEnd() {
    p_.mainForm.get<forms::CheckBox>(actions::kStopAfterCatch).setChecked(false);
    stopAll();
    statusLine("READY", forms::colours::Green);
    throw runtime::SilentAbort{};
}

// ---- start button and start -------------------------------------------------------------------

void CupDropProcess::cxButton6000Click() {
    auto& s = a_.state;
    s.KullanicininSonBaslattigiIslem = "cup_drop";
    p_.mainForm.get<forms::MaskEdit>("cxMaskEdit49").setNumber(0);
    p_.cupDropForm.get<forms::MaskEdit>("cxMaskEdit3").setNumber(0);
    s.RestartHangiIslem = "cup_drop";
    actions::checkVersionAtStart(p_.service);
    run();
}

void CupDropProcess::start() {
    a_.state.CupDropIslemi = true;
    const actions::StartParts parts{
        a_, p_.mainForm, p_.system, p_.dialogs, p_.armSpamGuard, p_.emulator, p_.service};
    const auto stop = [this] { p_.mainForm.get<forms::Button>(actions::kStopButton).click(); };
    // The drop compares the count with the low value only.
    if (const auto why =
            missingCupValue(p_.mainForm, p_.cupDropForm, a_.state.KullanicininSonBaslattigiIslem,
                            "Cup Drop", false))
        actions::refuseStart(parts, *why, stop);
    actions::beginProcess(parts, {"Cup Drop", "cxButton6000", kCupDropBindings}, stop);
    // A hand-over brings the count the duelling process read; a drop the user started has read
    // nothing yet (the 0 its button stored is no count).
    countKnown_ = a_.state.KullanicininSonBaslattigiIslem != "cup_drop";
    statusLine("Cup Drop is running", forms::colours::Navy);
}

void CupDropProcess::run() {
    start();
    while (a_.state.Durdur) pass();
}

// ---- one duel ---------------------------------------------------------------------------------

bool CupDropProcess::handBack() {
    const auto& who = a_.state.KullanicininSonBaslattigiIslem;
    const auto* edit = countEdit();
    if (edit == nullptr || !countKnown_ || who == "cup_drop") return false;
    const bool multiple = who == "multiple_duel";
    // An edit emptied during the run gives no value to compare with.
    const auto low =
        multiple ? number(p_.mainForm, "cxMaskEdit18") : number(p_.cupDropForm, "cxMaskEdit2");
    const auto count = edit->number();
    if (!low || !count || *low <= *count) return false;
    if (p_.hooks.resetToReady) p_.hooks.resetToReady();
    const auto& again = multiple ? p_.hooks.handBackToMultipleDuel : p_.hooks.handBackToDuel;
    if (again) again();
    return true;
}

void CupDropProcess::pass() {
    auto& s = a_.state;
    kick();
    try {
        p_.service.CatchCountIncrease(3);
    } catch (const std::exception&) {
        // Usage counts are best effort.
    }
    a_.step("kupa 1");
    // The loop ends at its next wait; the armed timer starts the duelling again.
    (void)handBack();

    kick();
    waitForOpening();
    a_.wait(2s);
    s.KapismaKupaDusurBaslatildi = false;
    const int castRuns = p_.hooks.challengeCastRuns ? p_.hooks.challengeCastRuns() : 0;
    if (checked(p_.mainForm, "cxCheckBox29") && p_.hooks.challengeResultCollect)
        p_.hooks.challengeResultCollect(castRuns == 0);
    if (s.KapismaBaslatildi && castRuns > 0) {
        if (p_.hooks.startChallengeCasts) p_.hooks.startChallengeCasts();
        stopAll();
    }

    openDuel();
    kick();
    a_.wait(1500ms);
    a_.click(kFirstFishPress, 1);
    a_.wait(1500ms);
    a_.click(650, 430, 1);
    a_.wait(25s);  // the duel runs; nobody fishes

    readTrophies();
    a_.step("kupa 4");
    kick();
    if (checked(p_.cupDropForm, "cxCheckBox1")) p_.duel.ForfeitDuel();
    leaveAndClear();

    if (checked(p_.mainForm, actions::kStopAfterCatch)) stopAndEnd();
    if (s.KullanicininSonBaslattigiIslem == "cup_drop" && checked(p_.cupDropForm, kAutoCupDrop) &&
        countKnown_) {
        const auto low = number(p_.cupDropForm, "cxMaskEdit2");
        const auto count = number(p_.cupDropForm, "cxMaskEdit3");
        if (low && count && *low > *count) stopAndEnd();
    }
}

void CupDropProcess::waitForOpening() {
    auto& s = a_.state;
    while (!test("home") && !test("tasks") && !test("broken line") && s.Durdur) {
        a_.step("kupa 2");
        a_.wait(250ms);
        closeIfShown("offer", screens::kOfferClose, 1s, 2s);
        if (checked(p_.mainForm, "cxCheckBox47")) p_.rewards.RewardPopupCollect();
        closeIfShown("broken line", screens::kBrokenLineClose, 250ms, 2s);
        if (test("result")) {
            a_.click(screens::kCastPress, 1);
            a_.wait(3s);
        }
    }
}

void CupDropProcess::openDuel() {
    auto& s = a_.state;
    const bool task = p_.mainForm.get<forms::ComboBox>("cxComboBox1").itemIndex() > 0;
    if (task) {
        s.DuelloBirinciGorev = p_.duel.DuelloKonumYakala();
        (void)p_.duel.DuelloGorevSec(true);
    } else {
        a_.click(kDuelHomePress, 1);
    }
    if (test("result") || test("broken line")) return;
    kick();
    a_.step("kupa 3");
    while (!test("fish selection") && !test("result") && !test("broken line") && s.Durdur) {
        a_.wait(2s);
        p_.rewards.RewardPopupCollect();
        // A task's duel opens on its start screen first, as in the duel loop.
        if (task && test("duel task")) {
            (void)p_.duel.DuelloGorevSec(true);
            a_.wait(3s);
        }
        if (test("home")) {
            a_.click(kDuelHomePress, 1);
            a_.wait(2s);
        }
    }
}

void CupDropProcess::readTrophies() {
    auto* edit = countEdit();
    if (edit == nullptr || !p_.KupaDegeriYeni) return;
    const auto reading = p_.KupaDegeriYeni();
    if (p_.hooks.trophiesRead)
        p_.hooks.trophiesRead(reading.anyDigit() ? std::optional<int>{reading.value}
                                                 : std::nullopt);
    // Unreadable: unknown, not 0. The count stored before stays and the next duel reads again.
    if (!reading.anyDigit()) return;
    edit->setNumber(reading.value - 30);
    countKnown_ = true;
}

void CupDropProcess::leaveAndClear() {
    auto& s = a_.state;
    kick();
    while (!test("result") && s.Durdur) a_.wait(250ms);
    a_.wait(1s);
    (void)a_.device.setCursorPos(a_.screenPoint(screens::kCastPress));
    a_.wait(1s);
    a_.click(screens::kCastPress, 1);
    a_.wait(3s);
    for (int i = 0; i < 2; ++i) {
        if (!test("result")) continue;
        a_.click(screens::kCastPress, 1);
        a_.wait(3s);
    }
}

}  // namespace brenvale::processes
