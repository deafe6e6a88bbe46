#include "processes/events/grand_tournament_process.h"

#include <array>

#include "actions/process_start.h"
#include "actions/screen_tests.h"
#include "actions/shared_options.h"
#include "processes/events/event_screen_tests.h"
#include "processes/fight/fight_modes.h"
#include "runtime/silent_abort.h"

namespace brenvale::processes {

using namespace std::chrono_literals;

namespace {

constexpr std::string_view kStartButton = "cxButton21000";
// Powers 1 … 6 of the power bar: the option of each; power 4 has none (it is switched off).
constexpr std::array<std::string_view, 6> kPowerOptions{"cxCheckBoxGTGuc1", "cxCheckBoxGTGuc2",
                                                        "cxCheckBoxGTGuc3", "",
                                                        "cxCheckBoxGTGuc5", "cxCheckBoxGTGuc6"};

}  // namespace

GrandTournamentProcess::GrandTournamentProcess(EventParts parts)
    : EventProcessBase(std::move(parts), kGrandTournamentTests, kGrandTournamentCounts) {}

bool GrandTournamentProcess::entrySeen() const {
    return test("entry") || test("entry right") || test("entry left");
}

// ---- start button and start -------------------------------------------------------------------

void GrandTournamentProcess::cxButton21000Click() {
    resetCastOptionsAndCheckVersion();
    p_.watchdog.armScheduledRestartCounter();
    run();
}

void GrandTournamentProcess::run() {
    runVisits("grand_tournament", {"Grand Tournament", kStartButton, kGrandTournamentBindings});
}

// ---- one visit --------------------------------------------------------------------------------

bool GrandTournamentProcess::pass() {
    auto& s = a_.state;
    a_.wait(1s);
    if (checked("cxCheckBox39")) p_.rewards.GreenPackOpen();
    a_.step("GT 1");
    kick();
    while (!entrySeen() && s.Durdur) {
        a_.step("GT 2");
        a_.wait(2s);
        closeOfferIfShown();
        if (checked("cxCheckBox54")) p_.rewards.RewardPopupCollect();
    }
    a_.wait(3s);
    // A visit counts once it plays a game (`games`): with no hearts left the visits go on and on.
    if (!afterEntry(&forms::SharedState::KapismaGrandTournamentBaslatildi, "cxCheckBox8", false))
        return false;

    a_.step("GT 3");
    powers();
    a_.step("GT 4");
    openTournament();
    kick();
    while (!test("tournament") && s.Durdur) {
        a_.step("3");
        a_.wait(500ms);
    }
    a_.wait(1500ms);
    if (checked(actions::kStopAfterCatch)) {
        stopAfterCatching();
        return false;
    }
    if (checked("cxCheckBoxGTRepeatTheGame") && test("repeat")) {
        a_.click(870, 585, 2);
        a_.wait(4s);
        if (test("repeat green")) {
            a_.click(640, 597, 2);
            a_.wait(4s);
        }
    }
    a_.wait(1500ms);
    a_.step("GT 5");
    kick();
    games();

    kick();
    while (!test("exit") && s.Durdur) {
        a_.step("GT 24");
        a_.wait(500ms);
    }
    const int stopWhen = p_.mainForm.get<forms::ComboBox>("cxRadioGroup6").itemIndex();
    if (stopWhen == 1 || (stopWhen == 2 && test("won"))) {
        stopAfterCatching();
        return false;
    }
    closeIfShown("exit", {1244, 67}, 500ms, 6s, 2);
    closeOfferIfShown();
    if (challengeCheck(&forms::SharedState::KapismaGrandTournamentBaslatildi, "cxCheckBox8"))
        return false;
    if (!s.KapismaBaslatildi) p_.watchdog.ScheduledRestartCheck();
    return true;
}

// Powers 1, 2, 3, 5 and 6 follow their options; power 4 is switched off whenever it is on.
void GrandTournamentProcess::powers() {
    const bool event = a_.test(actions::screens::kEventLayout);
    const auto& slots = event ? actions::screens::kEventPowerSlots : actions::screens::kPowerSlots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        vision::ScreenTest slot = slots[i];
        // The first slot's test takes the capture the others read.
        if (i == 0) slot.capture = true;
        const bool on = a_.test(slot);
        const bool wanted = !kPowerOptions[i].empty() && checked(kPowerOptions[i]);
        if (on == wanted) continue;
        a_.click(slot.region.x1, slot.region.y1, 2);
        a_.wait(250ms);
    }
}

void GrandTournamentProcess::openTournament() {
    if (test("entry")) {
        a_.click(463, 90, 2);
        a_.wait(100ms);
    }
    if (test("entry right")) {
        a_.click(594, 90, 2);
        a_.wait(100ms);
    }
    if (test("entry left")) {
        a_.click(332, 90, 2);
        a_.wait(100ms);
    }
}

// ---- the games --------------------------------------------------------------------------------

void GrandTournamentProcess::games() {
    auto& s = a_.state;
    bool counted = false;
    while (count("start game") >= 251 && s.Durdur) {
        if (!counted) {
            counted = true;
            usageCount();
        }
        if (checked(actions::kStopAfterCatch)) {
            stopAfterCatching();
            throw runtime::SilentAbort{};
        }
        a_.step("GT 6");
        a_.wait(1s);
        a_.click(1180, 553, 2);
        a_.wait(400ms);
        kick();
        while (s.Durdur && cast()) {
        }
    }
}

bool GrandTournamentProcess::cast() {
    auto& s = a_.state;
    kick();
    while (!test("cast button") && !test("round end") && s.Durdur) {
        a_.step("GT 7");
        a_.wait(500ms);
    }
    a_.wait(500ms);
    bool skip = false;
    kick();
    if (checked("cxCheckBox56")) {
        while (count("final seconds") >= 31 && !test("round end") && s.Durdur) {
            a_.step("GT 8");
            a_.wait(250ms);
            skip = true;
        }
    }
    if (skip) {
        a_.wait(2s);
    } else {
        if (checked("cxCheckBoxBaitGT")) p_.traps.TuzakKapatAc("GT");
        a_.click(screens::kCastPress, 2);
        a_.wait(100ms);
        a_.click(screens::kCastPress, 2);
    }
    kick();
    biteWait("GT 9", [this] { return test("round end"); });
    a_.wait(1200ms);
    if (!test("round end")) {
        // The strike wait is behind: the round-end test needed it first.
        const FightCall call{a_,
                             [this] { kick(); },
                             runtime::Duration{0},
                             [this] { return checked("cxCheckBoxGTAnindaYakala"); },
                             [this] { return checked("cxCheckBoxGTFastClaim"); },
                             saved_};
        (void)playFight(kGrandTournamentFight, call);
        afterFight();
    }
    if (!test("round end")) return true;
    roundEnd();
    return false;
}

void GrandTournamentProcess::afterFight() {
    auto& s = a_.state;
    if (!checked("cxCheckBoxGTFastClaim")) {
        a_.wait(2s);
        kick();
        while (!test("catch card") && !test("broken line") && !test("first-open") &&
               !test("round end") && s.Durdur) {
            a_.step("GT 21");
            a_.wait(1s);
            if (count("keep button") > 500) a_.click(screens::kClaimPress, 1);
        }
    }
    if (test("catch card")) a_.click(screens::kClaimPress, 1);
    a_.wait(500ms);
    kick();
    while (!test("broken line") && !test("first-open") && !test("round end") &&
           !test("cast button") && s.Durdur) {
        a_.step("GT 22");
        a_.wait(1s);
        if (count("keep button") >= 501) {
            a_.click(screens::kClaimPress, 1);
            a_.wait(2s);
        }
    }
    closeIfShown("broken line", screens::kBrokenLineClose, 250ms, 2s);
    if (test("cast button")) {
        a_.click(screens::kReelPress, 1);
        a_.wait(250ms);
    }
}

void GrandTournamentProcess::roundEnd() {
    auto& s = a_.state;
    a_.wait(2s);
    a_.click(641, 581, 1);
    a_.wait(5s);
    kick();
    while (!test("tournament") && s.Durdur) {
        a_.step("GT 23");
        a_.wait(500ms);
        p_.rewards.RewardPopupCollect();
    }
    a_.wait(2s);
}

// ---- the tab's handlers -----------------------------------------------------------------------

void connectGrandTournamentOptionHandlers(forms::Form& f,
                                          std::function<void()> showChallengeSettings) {
    using forms::CheckBox;
    static constexpr std::array<std::string_view, 5> kPowers{"cxCheckBoxGTGuc1", "cxCheckBoxGTGuc2",
                                                             "cxCheckBoxGTGuc3", "cxCheckBoxGTGuc5",
                                                             "cxCheckBoxGTGuc6"};
    auto& usePower = f.get<CheckBox>("cxCheckBox55");
    usePower.propertiesChanged.connect([&f, &usePower] {
        for (auto p : kPowers) f.get<CheckBox>(p).setChecked(false);
        for (auto p : kPowers) f.get(p).setEnabled(usePower.checked());
    });
    auto& stopWhen = f.get<forms::ComboBox>("cxRadioGroup6");
    stopWhen.propertiesChanged.connect([&f, &stopWhen] {
        auto& repeat = f.get<CheckBox>("cxCheckBoxGTRepeatTheGame");
        const bool heartsOver = stopWhen.itemIndex() == 1;
        repeat.setChecked(!heartsOver);
        repeat.setEnabled(!heartsOver);
    });
    f.get<CheckBox>("cxCheckBoxGTFastClaim").propertiesChanged.connect([&f] {
        actions::cxCheckBox41PropertiesChange(f);
    });
    f.get<forms::Button>("cxButton9").clicked.connect([show = std::move(showChallengeSettings)] {
        if (show) show();
    });
}

}  // namespace brenvale::processes
