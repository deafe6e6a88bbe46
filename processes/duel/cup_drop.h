#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "actions/game_actions.h"
#include "actions/process_base.h"
#include "actions/process_ports.h"
#include "actions/reward_popups.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "platform/platform.h"
#include "processes/duel/duel_process.h"
#include "supervision/watchdog.h"
#include "vision/ocr/keep_digits.h"

namespace brenvale::processes {

// One automatic hand-over between the duelling processes and Cup Drop, for the run's log:
// "duel" or "multiple_duel" to "cup_drop" above the high value, and back below the low value.
struct Handover {
    std::string from;
    std::string to;
    std::optional<long long> trophies;  // the count that decided it
};

// Steps of other families that Cup Drop calls; the empty ones do nothing.
struct CupDropHooks {
    std::function<void()> resetToReady;
    // The hand-backs, armed after `ResetToReady`: `TmKapismaDuelBaslat` (the Duel process again)
    // and `TmCokluDuelloBaslat` (the Multiple Duelling Task again).
    std::function<void()> handBackToDuel;
    std::function<void()> handBackToMultipleDuel;
    // The challenge: "Number of Cast runs." of its settings, collecting a finished challenge and
    // handing over to its casts (`TmKapismaCastBaslatKupaDusur`, armed before the stop).
    std::function<int()> challengeCastRuns;
    std::function<void(bool)> challengeResultCollect;
    std::function<void()> startChallengeCasts;
    // Told of each trophy reading: the count, or none when the digits could not be read.
    std::function<void(std::optional<int>)> trophiesRead;
};

// What Cup Drop works with. Nothing here is owned.
struct CupDropParts {
    const actions::GameActions& actions;
    supervision::Watchdog& watchdog;
    forms::Form& mainForm;     // TFmMain: the Duel and task pages, the stop panel
    forms::Form& cupDropForm;  // TFmCupDrop: its options, values and the hidden count
    platform::SystemInfo& system;
    forms::Dialogs& dialogs;
    std::function<void(forms::Button&)> armSpamGuard;
    // The player's trophy count from a fresh capture (`KupaDegeriYeni`).
    std::function<vision::DigitReading()> KupaDegeriYeni;
    actions::EmulatorDiscovery& emulator;
    actions::ServiceHooks& service;
    actions::RewardPopups& rewards;
    // The duel loop's event-page routines and its way of leaving a duel.
    DuelProcess& duel;
    CupDropHooks hooks;
};

// Cup Drop's pictures: the duel's screens (home, result, line broke, fish selection, the event
// page, offers) and the give-up prompt.
inline constexpr std::array<actions::SlotBinding, 19> kCupDropBindings{{
    {"ImageEnView10", "cxImage_Cast"},
    {"ImageEnView11", "cxImage_Isabet"},
    {"ImageEnView12", "cxImage_Ibre"},
    {"ImageEnView14", "cxImage_Ibre2"},
    {"ImageEnView13", "cxImage_Al"},
    {"ImageEnView15", "cxImage_Duello"},
    {"ImageEnView16", "cxImage_CastDuello"},
    {"ImageEnView17", "cxImage_AlDuello"},
    {"ImageEnView18", "cxImage_BittiDuello"},
    {"ImageEnView19", "cxImage_BalikSec"},
    // The one broken-line picture Duel knows the message by, so that both see the same screen.
    {"ImageEnView20", "cxImageC_IpKoptu"},
    {"ImageEnView21", "cxImage_Vazgec"},
    {"ImageEnView22", "cxImage_Vazgec2"},
    {"ImageEnView23", "cxImage_Vazgec3"},
    {"ImageEnView24", "cxImage_Bilgi"},
    {"ImageEnV_KupaDusurOk", ""},
    {"ImageEnV_GorevlerSayfasi", ""},
    {"ImageEnV_SpecialOfferX", ""},
    {"ImageEnV_DuelloGorevEkrani", ""},
}};

// Cup Drop: enters duel after duel, picks fish, does not fish, optionally leaves each duel in
// its last 30 seconds, so that the trophy count goes down. Started by "Start Cup Drop (F6)", or
// by the Duel process (and the Multiple Duelling Task) above the "High Cup Value", to which it
// hands back below the "Low Cup Value". `run` is the program's `CupDropProcess`.
//
// A trophy count that cannot be read is unknown: it neither stops the drop nor hands back, the
// count stored before stays and the next duel reads it again. A drop the user started knows no
// count until its first good reading.
class CupDropProcess : private actions::ProcessBase {
public:
    // Connects the Cup Drop window's option handler ("AUTO CUP DROP" enables the two values) and
    // the Duel page's "Settings" button, which shows the window.
    explicit CupDropProcess(CupDropParts parts);

    void cxButton6000Click();
    void run();

private:
    void start();
    void pass();
    void waitForOpening();
    void openDuel();
    void readTrophies();
    void leaveAndClear();
    [[nodiscard]] bool handBack();

    [[noreturn]] void stopAndEnd();
    void kick() override;
    [[nodiscard]] bool checked(const forms::Form& form, std::string_view box) const;
    // The edit's number; none when it holds none.
    [[nodiscard]] std::optional<long long> number(const forms::Form& form,
                                                  std::string_view edit) const;
    // The hidden count the current caller keeps, when its automatic mode is on; none otherwise.
    [[nodiscard]] forms::MaskEdit* countEdit() const;

    CupDropParts p_;
    bool countKnown_ = false;  // the stored count was read (by Duel or here), not assumed
};

}  // namespace brenvale::processes
