#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "actions/game_actions.h"
#include "actions/process_base.h"
#include "actions/process_ports.h"
#include "actions/resource_collection.h"
#include "actions/reward_popups.h"
#include "actions/trap_toggle.h"
#include "emulator/readers/radar_thresholds.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "platform/platform.h"
#include "processes/fishing_battle/round_powers.h"
#include "supervision/watchdog.h"

namespace brenvale::processes {

// How a battle ended, as the reward screen's place told it.
enum class BattleResult { Win1, Win2, Win3, Lost };
[[nodiscard]] std::string_view nameOf(BattleResult r);  // "win1" … "lost"

// Steps of other families that the battle calls; the empty ones do nothing.
struct BattleHooks {
    std::function<void()> castSettingsReset;     // `CastSettingsReset` of the settings module
    std::function<void()> restartResourceTimer;  // `TmFarmStart` of the resource window
    std::function<void()> showRunAsAdministrator;
    // The challenge: "Number of Cast runs." of its window, collecting a finished challenge
    // (`ChallengeResultCollect`, argument 0 or 1) and handing over to the challenge's casts
    // (`TmKapismaCastBaslatFB`, armed before the stop). The engine fills the ones a caller left
    // empty from its challenge; without them the battle never hands over.
    std::function<int()> challengeCastRuns;
    std::function<void(int)> challengeResultCollect;
    std::function<void()> startChallengeCasts;
    // Told of each battle's end as the program counted it, for the run's log.
    std::function<void(BattleResult)> battleEnded;
};

// What the battle loop works with. Nothing here is owned.
struct BattleParts {
    const actions::GameActions& actions;
    supervision::Watchdog& watchdog;
    forms::Form& mainForm;         // TFmMain: the F&B tab, the stop panel, the status lines
    forms::Form& radarWindow;      // TFmFbRadarDegerleri
    forms::Form& challengeWindow;  // TFmKapisma: its hidden cast counter
    platform::SystemInfo& system;
    forms::Dialogs& dialogs;
    std::function<void(forms::Button&)> armSpamGuard;
    actions::CastReaders& readers;
    emulator::RadarThresholds& thresholds;
    actions::EmulatorDiscovery& emulator;
    actions::ServiceHooks& service;
    actions::RewardPopups& rewards;
    actions::ResourceCollection& resources;
    RoundPowers& powers;
    std::function<void()> resetToReady;  // the stop button's `ResetToReady`
    BattleHooks hooks;
};

inline constexpr std::array<std::string_view, 4> kResultCounters{"cxLabelFBWin1", "cxLabelFBWin2",
                                                                 "cxLabelFBWin3", "cxLabelFBLost"};

// The Fishing Battle: enters a battle from the lobby, casts through its five rounds with the
// round's powers, radar and fights, counts the place on the reward screen, claims the rewards and
// enters the next battle. Its start button is `cxButton19000Click`; `run` is the program's
// `FishingBattleProcess`, which restart recovery and the challenge hand-back call directly.
class FishingBattleProcess : private actions::ProcessBase {
public:
    explicit FishingBattleProcess(BattleParts parts);

    void cxButton19000Click();
    void run();
    // The result counters back to "0".
    void cxButton21Click();

private:
    void start();
    void pass();
    void enterBattle();
    void preRound();
    void castLimits();
    void castCycle();
    void radarSelection(int h, int& threshold);
    void strikeFightClaim();
    void battleEnd();

    void bookkeeping();
    void startBattle();
    void claimCatch();
    [[noreturn]] void stopAndEnd();
    void kick() override { p_.watchdog.KickWatchdog(""); }
    using ProcessBase::count;
    [[nodiscard]] int item(std::string_view list) const;
    [[nodiscard]] bool rewardScreen() const { return a_.comparer.FishingBattleOdulEkrani(); }
    // The round whose flag is set (1 … 5); nothing after the fifth.
    [[nodiscard]] const RoundControls* round() const;
    void count(BattleResult r);

    BattleParts p_;

    bool entry_ = true;
    std::array<int, 5> casts_{};
    bool limitReached_ = false;  // this cycle found its round's "Cast Count" reached
    bool screenshotSent_ = false;
    std::optional<std::size_t> battleFishClass_;  // found at an earlier cast of this run
    std::optional<platform::Point> saved_;
};

// The F&B tab's option handlers: the round pages, the radar values and the result counters'
// reset `cxButton21`.
void connectBattleOptionHandlers(forms::Form& mainForm, forms::Form& radarWindow);

}  // namespace brenvale::processes
