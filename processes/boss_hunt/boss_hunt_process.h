#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "actions/game_actions.h"
#include "actions/process_base.h"
#include "actions/process_ports.h"
#include "actions/reward_popups.h"
#include "actions/screen_tests.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "platform/platform.h"
#include "processes/fight/fight_engine.h"
#include "supervision/watchdog.h"

namespace brenvale::processes {

// The Boss Hunt page's screen tests. All pictures are stored with the program.
inline constexpr std::array<vision::ScreenTest, 7> kBossHuntTests{{
    actions::screens::kHuntScreen,
    {"hunt button",
     {1100, 452, 1110, 456},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnV_BH_HuntTusu",
     0.97,
     true},
    {"collection",
     {1208, 106, 1218, 110},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnV_BH_BossHuntCollection",
     0.97,
     true},
    {"take ok",
     {1108, 678, 1118, 681},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnV_BH_BalikAlOkTusu",
     0.97,
     true},
    {"new boss",
     {635, 714, 645, 717},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnV_BH_YeniBossAlTusu",
     0.97,
     true},
    {"no attempts",
     {314, 389, 324, 392},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnV_BH_HaklarBitti",
     0.97,
     true},
    actions::screens::kBossGauge,
}};

// The eight pictures the hunt compares, bound at its start (catalogue pictures of the same name).
inline constexpr std::array<actions::SlotBinding, 8> kBossHuntBindings{{
    {"ImageEnV_BH_AnaEkran", ""},
    {"ImageEnV_BH_HuntTusu", ""},
    {"ImageEnV_BH_BossHuntCollection", ""},
    {"ImageEnV_BH_BalikAlOkTusu", ""},
    {"ImageEnV_BH_YeniBossAlTusu", ""},
    {"ImageEnV_BH_HaklarBitti", ""},
    {"ImageEnV_BH_BalikIbresi", ""},
    {"ImageEnV_BH_CastTusuBasmaKontrolu", ""},
}};

inline constexpr std::string_view kNotOnHuntPageMessage =
    "To start the Hunt, you must log in to the Boss Hunt page.";
// Why the hunt stopped by itself, as the status line and the run log say it.
inline constexpr std::string_view kNoAttemptsReason = "no hunt attempts are left";
inline constexpr std::string_view kHuntsDoneReason = "the number of hunts asked for is done";

// What the hunt works with. Nothing here is owned.
struct BossHuntParts {
    const actions::GameActions& actions;
    supervision::Watchdog& watchdog;
    forms::Form& mainForm;  // TFmMain: the Boss Hunt page, the stop panel, the status line
    platform::SystemInfo& system;
    forms::Dialogs& dialogs;
    std::function<void(forms::Button&)> armSpamGuard;
    actions::EmulatorDiscovery& emulator;
    actions::ServiceHooks& service;
    actions::RewardPopups& rewards;
    // The Cast page's options back to their reset values (`CastSettingsReset`).
    std::function<void()> castSettingsReset;
    // A stop the hunt decides on, with its reason; empty: a click on "STOP All Catching (F9)".
    std::function<void(const std::string&)> stopFor;
};

// Boss Hunt: from the game's Boss Hunt page, press the hunt button, wait for the bite, strike and
// play the boss fight on the bar probe; between hunts confirm the catch, take a new boss and
// close the collection window. Endless or a given number of hunts; it stops by itself when the
// game says no attempts are left. Its start button is `cxButton50000Click`; `run` is the
// program's `BossHuntProcess`.
class BossHuntProcess : private actions::ProcessBase {
public:
    explicit BossHuntProcess(BossHuntParts parts);

    void cxButton50000Click();
    void run();

private:
    void start();
    void hunt();
    void countHunt();
    void clearToHuntButton();

    [[noreturn]] void stopAndEnd();
    [[noreturn]] void stopFor(std::string_view reason);
    void kick() override { p_.watchdog.KickWatchdog(""); }

    BossHuntParts p_;
    std::optional<platform::Point> saved_;
};

// "Number of casting starts" of the Boss Hunt page (`cxComboBox34PropertiesChange`): "Specified
// number" puts 1 into the count box and enables it; "Endless" empties and disables it.
void connectBossHuntOptionHandlers(forms::Form& mainForm);

}  // namespace brenvale::processes
