#include "processes/cast/cast_process.h"

#include <array>
#include <charconv>
#include <exception>

#include "actions/process_start.h"
#include "processes/cast/cast_options.h"
#include "processes/cast/cast_screen_tests.h"
#include "processes/fight/fight_modes.h"
#include "runtime/silent_abort.h"

namespace brenvale::processes {

using namespace std::chrono_literals;

namespace {

long long scoreValue(const std::string& text) {
    long long v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return r.ec == std::errc{} ? v : 0;
}

}  // namespace

CastProcess::CastProcess(CastParts parts)
    : ProcessBase(parts.actions, parts.mainForm, kCastTests, kCastCounts), p_(std::move(parts)) {}

forms::ComboBox& CastProcess::list(std::string_view name) const {
    return p_.mainForm.get<forms::ComboBox>(name);
}

const std::array<ScreenTest, 6>& CastProcess::powerLayout() const {
    return test("event layout") ? actions::screens::kEventPowerSlots
                                : actions::screens::kPowerSlots;
}

// ---- start button and start -------------------------------------------------------------------

void CastProcess::cxButton1000Click() {
    // The watchdog is active only while the Duel mode list is on "Home screen duel".
    if (auto* duelMode = p_.mainForm.find<forms::ComboBox>("cxComboBox1"))
        duelMode->setItemIndex(0);
    if (p_.hooks.resetChallengeSeconds) p_.hooks.resetChallengeSeconds();
    if (p_.hooks.restartResourceTimer) p_.hooks.restartResourceTimer();
    actions::checkVersionAtStart(p_.service);
    p_.watchdog.armScheduledRestartCounter();
    run();
}

void CastProcess::start() {
    scoreText_ = "0";
    starValue_ = 0;
    if (auto* casts = p_.challengeWindow.find<forms::MaskEdit>("cxMaskEdit3")) casts->setNumber(0);
    auto& s = a_.state;
    s.KapismaBaslatildi = false;

    s.CastIslemi = true;
    if (!s.KapismaFishingBattleBaslatildi && !s.KapismaDuelloBaslatildi &&
        !s.KapismaKupaDusurBaslatildi)
        s.RestartHangiIslem = "cast";
    actions::beginProcess(
        {a_, p_.mainForm, p_.system, p_.dialogs, p_.armSpamGuard, p_.emulator, p_.service},
        {"Cast", "cxButton1000", actions::screens::kCastBindings},
        [this] { p_.mainForm.get<forms::Button>(actions::kStopButton).click(); });

    if (test("hunt screen") && p_.hooks.startBossHunt) {
        p_.hooks.startBossHunt();
        // The hunt ended in a stop: Cast goes no further (nor says it is running).
        if (!s.Durdur) throw runtime::SilentAbort{};
    }

    try {
        p_.service.KullaniciResimGonder("cast");
    } catch (const std::exception&) {
        // Screen uploads are best effort.
    }
    statusLine("CAST is running", forms::colours::Navy);
    a_.step("cast 1");
}

void CastProcess::run() {
    start();
    while (a_.state.Durdur) pass();
    a_.step("cast 34");
}

// ---- one pass ---------------------------------------------------------------------------------

void CastProcess::pass() {
    auto& s = a_.state;
    if (p_.hooks.challengeTimerCheck) p_.hooks.challengeTimerCheck();
    a_.step("cast 2");
    kick();
    if (!s.KapismaBaslatildi) p_.watchdog.ScheduledRestartCheck();

    if (++s.BalikTutmaSayisi > 4) {
        try {
            p_.service.CatchCountIncrease(1);
        } catch (const std::exception&) {
            // Usage counts are best effort.
        }
        s.BalikTutmaSayisi = 0;
    }

    auto& passes = list("cxComboBox2");
    auto& left = edit("cxMaskEdit2");
    if (passes.itemIndex() == 1 && !left.text().empty()) {
        if (left.numberOr(0) < 1) {
            p_.mainForm.get<forms::CheckBox>("cxCheckBox1").setChecked(true);
            p_.mainForm.get<forms::StatusBar>("dxStatusBar1").setText("Operations are finished.");
            passes.setItemIndex(0);  // empties the count edit
            stopAll();
            // Nothing more this pass: a kick now would arm the watchdog the stop just turned off.
            return;
        } else {
            // Counted down only while passes remain: after the stop the edit is empty.
            left.setNumber(left.numberOr(0) - 1);
        }
    }

    a_.step("cast 3");
    kick();
    screenWait();

    keep_ = false;
    a_.wait(250ms);
    a_.step("cast 5");
    closeIfShown("gift", screens::kGiftClose, 500ms, 2s);
    closeIfShown("boss fight", kBossFightClose, 1s, 1s);

    powers();
    if (checked("cxCheckBoxBaitCast")) p_.traps.TuzakKapatAc("CAST");
    a_.step("cast 7");
    if (checked("cxCheckBox39")) p_.rewards.GreenPackOpen();
    if (checked("cxCheckBox58")) p_.resources.KaynakTopla();
    if (p_.hooks.reselectionCheck) p_.hooks.reselectionCheck();
    a_.step("cast 8");
    if (p_.hooks.challengeStep) p_.hooks.challengeStep();
    if (p_.hooks.castPower) p_.hooks.castPower();

    castOut();
    developerWaits();
    radarRerolls();
    biteWait();
    strikeAndReel();
    if (!checked("cxCheckBox41")) catchResult();
    afterCatch();
}

void CastProcess::screenWait() {
    while (!test("cast button") && !test("broken line") && a_.state.Durdur) {
        a_.step("cast 4");
        a_.wait(250ms);
        closeIfShown("gift", screens::kGiftClose, 500ms, 2s);
        closeIfShown("offer", screens::kOfferClose, 1s, 2s);
        closeIfShown("boss fight", kBossFightClose, 1s, 1s);
        if (count("green bar") > 300) {
            a_.wait(250ms);
            a_.click(screens::kGreenBarClose, 1);
            a_.wait(2s);
        }
        if (!keep_ && (test("catch card") || count("keep button") >= 501)) {
            keep_ = true;
            a_.wait(1s);
            a_.click(screens::kClaimPress, 1);
            a_.wait(2s);
        }
        if (checked("cxCheckBox46")) p_.rewards.RewardPopupCollect();
    }
}

void CastProcess::powers() {
    const bool challenge = a_.state.KapismaBaslatildi;
    const bool radar = checked("cxCheckBox37") && edit("cxMaskEdit36").numberOr(0) > 0 &&
                       edit("cxMaskEdit37").numberOr(0) > 0;
    if (!challenge && radar) {
        ScreenTest slot4 = powerLayout()[3];
        slot4.capture = true;
        if (!a_.test(slot4)) {
            a_.click(slot4.region.x1, slot4.region.y1, 2);
            a_.wait(300ms);
        }
    } else if (checked("cxCheckBox38") && checked("cxCheckBox37")) {
        p_.mainForm.get<forms::CheckBox>("cxCheckBox1").setChecked(true);
    }

    a_.step("cast 6");
    if (checked("cxCheckBox1") && !challenge) {
        // Every slot is read on the layout test's capture.
        for (const auto& slot : powerLayout()) {
            if (!a_.test(slot)) continue;
            a_.click(slot.region.x1, slot.region.y1, 2);
            a_.wait(300ms);
        }
    }
}

void CastProcess::castOut() {
    a_.step("cast 11");
    const int seconds = list("cxComboBox36").itemIndex();
    if (seconds > 0) a_.wait(std::chrono::seconds(seconds));
    castTime_ = a_.waits.runtime().now();
    a_.click(screens::kCastPress, 2);
    a_.wait(100ms);
    a_.click(screens::kCastPress, 2);
}

void CastProcess::lineRecovery() {
    if (test("loose line")) {
        kick();
        a_.click(70, 700, 2);
        a_.wait(2s);
        a_.click(screens::kCastPress, 2);
    }
    if (closeIfShown("broken line", screens::kBrokenLineClose, 250ms, 2s))
        a_.click(screens::kCastPress, 2);
}

void CastProcess::developerWaits() {
    auto waitFor = [this](std::string_view label, std::string_view sign, int above,
                          runtime::Duration round) {
        int n = 0;
        a_.step(label);
        while (count(sign) <= above && a_.state.Durdur) {
            a_.wait(round);
            if (++n == 43) {
                lineRecovery();
                n = 0;
            }
        }
    };
    if (checked("cxCheckBox50")) waitFor("cast 12", "boss-only sign", 499, 100ms);
    if (checked("cxCheckBox52")) waitFor("cast 13", "dream-only sign", 299, 20ms);
}

void CastProcess::radarRerolls() {
    a_.step("cast 14");
    auto& starts = edit("cxMaskEdit36");
    auto& top = edit("cxMaskEdit37");
    if (a_.state.KapismaBaslatildi || !checked("cxCheckBox37") || starts.numberOr(0) <= 0 ||
        top.numberOr(0) <= 0)
        return;
    kick();
    ProcessBase::radarRerolls(
        p_.readers, {"cast 15",
                     // "Variants": shorter waits, and a variant fish is kept whatever its value.
                     [this] { return checked("cxCheckBox66"); },
                     [&starts] { return starts.numberOr(0) <= 0; },
                     true,
                     [&starts] { starts.setNumber(starts.numberOr(0) - 1); },
                     [this, &top](int value, bool variants) {
                         return (variants && a_.state.SiraDisiSeckin) || value > top.numberOr(0);
                     },
                     {}});
}

void CastProcess::biteWait() {
    a_.step("cast 16");
    int recasts = 0;
    kick();
    ProcessBase::biteWait({"cast 17", [this, &recasts] {
                               // The cast did not go out: cast again.
                               a_.wait(250ms);
                               a_.click(screens::kCastPress, 2);
                               if (!a_.state.ProgramYoneticiOlarakCalisti && ++recasts == 6 &&
                                   p_.hooks.showRunAsAdministrator)
                                   p_.hooks.showRunAsAdministrator();
                           }});
}

// ---- strike and reel --------------------------------------------------------------------------

void CastProcess::strikeAndReel() {
    a_.step("cast 18");
    if (checked("cxCheckBox13"))
        edit("cxMaskEdit4").setNumber(std::uniform_int_distribution<int>(6, 45)(random_));
    const FightCall call{a_,
                         [this] { kick(); },
                         strikeWait(list("cxComboBox11").itemIndex()),
                         [this] { return checked("cxCheckBox17"); },
                         [this] { return checked("cxCheckBox41"); },
                         saved_};
    (void)playFight(kCastFight, call);
}

// ---- catch result -----------------------------------------------------------------------------

void CastProcess::catchResult() {
    auto& s = a_.state;
    a_.wait(2s);
    a_.step("cast 27");
    kick();
    int keepSeen = 0;
    bool landed = false;
    for (;;) {
        if (test("catch card")) {
            landed = true;
            break;
        }
        if (test("broken line") || test("first-open") || test("cast button") || !s.Durdur) break;
        a_.step("cast 28");
        a_.wait(1s);
        if (count("keep button") >= 501 && ++keepSeen > 2) {
            landed = true;
            break;
        }
    }
    // A fish that got away leaves no card: nothing to read, record, count or keep.
    if (!landed) return;

    a_.wait(1s);
    p_.readers.CatchStarClassRead();
    a_.wait(3s);
    scoreText_ = p_.readers.CatchScoreRead();
    const long long score = scoreValue(scoreText_);
    p_.records.appendCatch(actions::CatchRow{static_cast<int>(score), castTime_, s.BalikYildiz,
                                             s.BalikSinifi, edit("cxMaskEdit4").numberOr(0)});

    auto& scoreList = list("cxComboBox5");
    auto& scoreEdit = edit("cxMaskEdit3");
    if (scoreList.itemIndex() == 1 && !scoreEdit.text().empty() && scoreEdit.numberOr(0) <= score) {
        scoreList.setItemIndex(0);
        a_.state.Durdur = false;
        p_.mainForm.get<forms::CheckBox>("cxCheckBox1").setChecked(true);
        p_.mainForm.get<forms::Button>(actions::kStopButton).click();
    }

    a_.step("cast 29");
    starValue_ = s.BalikYildiz;
    for (int n = 15; n >= 12; --n) {
        if (p_.records.screenshotWanted(n) && starValue_ == n) {
            a_.wait(500ms);
            p_.records.BalikYildizResimKaydet("Cast", s.BalikSinifi, starValue_);
        }
    }
    starCountersAndStops();

    while (test("multi-hook arrow") && s.Durdur) {
        a_.step("cast 30");
        a_.wait(500ms);
    }
    a_.wait(750ms);
    a_.step("cast 32");
    keep_ = true;
    a_.click(screens::kClaimPress, 1);
}

void CastProcess::starCountersAndStops() {
    struct StarRule {
        int counter;
        int from;
        int to;
        std::string_view box;
    };
    static constexpr std::array<StarRule, 5> kRules{{{11, 11, 13, "cxCheckBox60"},
                                                     {12, 12, 13, "cxCheckBox61"},
                                                     {13, 13, 13, "cxCheckBox62"},
                                                     {14, 14, 14, "cxCheckBox63"},
                                                     {15, 15, 15, "cxCheckBox64"}}};
    for (const auto& rule : kRules) {
        if (starValue_ < rule.from || starValue_ > rule.to) continue;
        p_.records.countStar(rule.counter);
        if (!checked(rule.box)) continue;
        statusLine(std::to_string(rule.counter) + " star fish caught.", forms::colours::Black);
        stopAll();
    }
}

void CastProcess::afterCatch() {
    if (test("broken line")) {
        a_.wait(250ms);
        if (!test("cast button")) a_.click(screens::kBrokenLineClose, 1);
        a_.wait(750ms);
    }
    closeIfShown("first-open", screens::kFirstOpenClose, 1s, 2s);
    closeIfShown("offer", screens::kOfferClose, 1s, 2s);
    if (checked(actions::kStopAfterCatch)) {
        p_.mainForm.get<forms::CheckBox>(actions::kStopAfterCatch).setChecked(false);
        p_.mainForm.get<forms::Button>(actions::kStopButton).click();
        statusLine("READY", forms::colours::Green);
        throw runtime::SilentAbort{};
    }
    if (!checked("cxCheckBox14")) a_.wait(1s);
    a_.step("cast 33");
}

}  // namespace brenvale::processes
