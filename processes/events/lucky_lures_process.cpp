#include "processes/events/lucky_lures_process.h"

#include "actions/process_start.h"
#include "actions/shared_options.h"
#include "processes/events/event_screen_tests.h"
#include "processes/fight/fight_modes.h"

namespace brenvale::processes {

using namespace std::chrono_literals;

namespace {

constexpr std::string_view kStartButton = "cxButton20000";
constexpr std::array<std::string_view, 4> kPowerOptions{"cxCheckBoxLLGuc1", "cxCheckBoxLLGuc2",
                                                        "cxCheckBoxLLGuc3", "cxCheckBoxLLGuc5"};
constexpr std::array<std::string_view, 3> kTierLabels{"cxLabel103", "cxLabel104", "cxLabel105"};
constexpr int kAttempts = 5;

}  // namespace

LuckyLuresProcess::LuckyLuresProcess(EventParts parts)
    : EventProcessBase(std::move(parts), kLuckyLuresTests, kLuckyLuresCounts) {}

bool LuckyLuresProcess::entrySeen() const {
    return test("entry") || test("entry 2");
}

// ---- start button and start -------------------------------------------------------------------

void LuckyLuresProcess::cxButton20000Click() {
    // Unlike the tournament's start, the scheduled-restart counter is left as it is.
    resetCastOptionsAndCheckVersion();
    run();
}

void LuckyLuresProcess::run() {
    runVisits("lucky_lures", {"Lucky Lures", kStartButton, kLuckyLuresBindings});
}

// ---- one visit --------------------------------------------------------------------------------

bool LuckyLuresProcess::pass() {
    auto& s = a_.state;
    a_.step("LL 1");
    kick();
    while (!entrySeen() && s.Durdur) {
        a_.step("LL 2");
        a_.wait(500ms);
        closeOfferIfShown();
        if (checked("cxCheckBox49")) p_.rewards.RewardPopupCollect();
    }
    if (!afterEntry(&forms::SharedState::KapismaLuckyLuresBaslatildi, "cxCheckBox45", true))
        return false;

    if (test("entry")) a_.click(920, 700, 2);
    if (test("entry 2")) a_.click(82, 540, 2);
    a_.wait(100ms);
    kick();
    while (!test("event screen") && s.Durdur) {
        a_.step("LL 3");
        a_.wait(500ms);
    }
    a_.wait(2s);

    for (int n = 0; n < kAttempts && attempt(); ++n) {
    }
    countTier(tierShown());

    a_.click(1140, 557, 2);
    a_.wait(2s);
    kick();
    while (!entrySeen() && s.Durdur) {
        a_.step("LL 23");
        closeOfferIfShown();
        a_.wait(1s);
        p_.rewards.RewardPopupCollect();
    }
    a_.wait(2s);
    return true;
}

int LuckyLuresProcess::tierShown() {
    if (count("top tier") >= 101) return 3;
    if (test("tier 2")) return 2;
    if (test("tier 1")) return 1;
    return 0;
}

void LuckyLuresProcess::countTier(int tier) {
    if (tier >= 1 && tier <= 3) {
        const auto i = static_cast<std::size_t>(tier - 1);
        auto& label = p_.mainForm.get<forms::Label>(kTierLabels[i]);
        label.setCaption(
            actions::incrementedCounterText(label.caption(), std::string(kTierPrefixes[i])));
    }
    if (p_.hooks.tierCounted) p_.hooks.tierCounted(tier);
}

// ---- one attempt ------------------------------------------------------------------------------

bool LuckyLuresProcess::attempt() {
    auto& s = a_.state;
    if (!s.Durdur) return false;
    a_.step("LL 4");
    a_.wait(500ms);
    if (count("top tier") > 100) return false;  // the top tier is reached

    a_.click(1140, 557, 2);
    a_.wait(400ms);
    while (count("pre-cast panel") <= 249 && !test("cast button") && s.Durdur) {
        a_.step("LL 5");
        a_.wait(500ms);
    }
    a_.wait(500ms);
    if (!test("cast button")) a_.click(1094, 369, 2);
    kick();
    while (!test("cast button") && s.Durdur) {
        a_.step("LL 6");
        a_.wait(500ms);
    }
    a_.wait(2s);
    powers();

    a_.step("LL 7");
    a_.click(screens::kCastPress, 2);
    a_.wait(100ms);
    a_.click(screens::kCastPress, 2);
    kick();
    biteWait("LL 8", {});
    const FightCall call{a_,
                         [this] { kick(); },
                         runtime::Duration{1200},
                         [this] { return checked("cxCheckBoxLLAnindaYakala"); },
                         [this] { return checked("cxCheckBoxLLFastClaim"); },
                         saved_};
    (void)playFight(kLuckyLuresFight, call);
    if (!checked("cxCheckBoxLLFastClaim")) resultWait();

    a_.wait(1s);
    if (!test("event screen")) a_.click(screens::kClaimPress, 1);
    while (!test("event screen") && s.Durdur) {
        a_.step("LL 22");
        a_.wait(500ms);
    }
    a_.wait(2s);
    return true;
}

void LuckyLuresProcess::powers() {
    for (std::size_t i = 0; i < kLuckyLuresPowers.size(); ++i) {
        const auto& power = kLuckyLuresPowers[i];
        if (a_.test(power.test) == checked(kPowerOptions[i])) continue;
        a_.click(power.press.x, power.press.y, 2);
        a_.wait(500ms);
    }
}

void LuckyLuresProcess::resultWait() {
    auto& s = a_.state;
    a_.wait(2s);
    kick();
    int kept = 0;
    while (!test("catch card") && !test("broken line") && !test("first-open") &&
           !test("cast button 0.97") && s.Durdur) {
        a_.step("LL 21");
        a_.wait(1s);
        if (count("keep button") >= 501 && ++kept > 2) break;
    }
}

// ---- the tab's handlers -----------------------------------------------------------------------

void connectLuckyLuresOptionHandlers(forms::Form& f, std::function<void()> showChallengeSettings) {
    using forms::CheckBox;
    auto& usePower = f.get<CheckBox>("cxCheckBox42");
    usePower.propertiesChanged.connect([&f, &usePower] {
        for (auto p : kPowerOptions) f.get<CheckBox>(p).setChecked(false);
        for (auto p : kPowerOptions) f.get(p).setEnabled(usePower.checked());
    });
    f.get<CheckBox>("cxCheckBoxLLFastClaim").propertiesChanged.connect([&f] {
        actions::cxCheckBox41PropertiesChange(f);
    });
    f.get<forms::Button>("cxButton39").clicked.connect([&f] {
        for (std::size_t i = 0; i < kTierLabels.size(); ++i)
            f.get(kTierLabels[i]).setCaption(std::string(kTierPrefixes[i]) + "0");
    });
    f.get<forms::Button>("cxButton38").clicked.connect([show = std::move(showChallengeSettings)] {
        if (show) show();
    });
}

}  // namespace brenvale::processes
