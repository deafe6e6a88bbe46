#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "actions/game_actions.h"
#include "actions/process_base.h"
#include "actions/process_ports.h"
#include "actions/process_start.h"
#include "actions/reward_popups.h"
#include "actions/trap_toggle.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "platform/platform.h"
#include "supervision/watchdog.h"

namespace brenvale::processes {

// Steps of other families that the event processes call; the empty ones do nothing.
struct EventHooks {
    // The challenge: "Number of Cast runs." of its settings, collecting a finished challenge
    // (`ChallengeResultCollect`, told whether to enter no new one) and handing over to the
    // challenge casts (`TmKapismaCastBaslatGT` or `TmKapismaCastBaslatLL`, armed before the
    // stop).
    std::function<int()> challengeCastRuns;
    std::function<void(bool noEntry)> challengeResultCollect;
    std::function<void()> startChallengeCasts;
    // The tab's "Settings" button: the Challenge Settings window.
    std::function<void()> showChallengeSettings;
    // Told of each Lucky Lures visit's count: the tier added to (0: none).
    std::function<void(int tier)> tierCounted;
};

// What the event processes work with. Nothing here is owned.
struct EventParts {
    const actions::GameActions& actions;
    supervision::Watchdog& watchdog;
    forms::Form& mainForm;       // TFmMain: the event tabs, stop panel, status lines
    forms::Form& challengeForm;  // TFmKapisma: its cast counter
    platform::SystemInfo& system;
    forms::Dialogs& dialogs;
    std::function<void(forms::Button&)> armSpamGuard;
    actions::EmulatorDiscovery& emulator;
    actions::ServiceHooks& service;
    actions::RewardPopups& rewards;
    actions::TrapToggle& traps;
    // `CastSettingsReset` of the settings data module: the start buttons put the Cast tab's
    // options back to their defaults, so that a challenge handed to Cast runs with them.
    std::function<void()> castSettingsReset;
    EventHooks hooks;
};

// What both event processes share: the stop after the catching, the challenge check between
// visits, the visits' loop and the events' bite wait.
class EventProcessBase : protected actions::ProcessBase {
protected:
    // `tests` and `counts` are the process's own tables.
    EventProcessBase(EventParts parts, std::span<const vision::ScreenTest> tests,
                     std::span<const actions::ColourCount> counts)
        : ProcessBase(parts.actions, parts.mainForm, tests, counts), p_(std::move(parts)) {}

    // The wait after a cast: until the bite sign or the strike button shows, the line breaks,
    // `alsoEnds` holds or the first-open screen shows. A catch card still up is kept and a cast
    // button still showing pressed.
    void biteWait(std::string_view step, const std::function<bool()>& alsoEnds);

    void kick() override { p_.watchdog.KickWatchdog(""); }
    // "Stop after the catching.(F10)" is checked: uncheck it, press the stop button, READY.
    void stopAfterCatching();
    // The special offer seen while waiting for the main screen: closed.
    void closeOfferIfShown();
    // The challenge check between visits, with the process's flag, option and hand-over. True
    // when it handed over to the challenge casts (the process has been stopped).
    bool challengeCheck(bool forms::SharedState::*flag, std::string_view startTheChallenge);
    void usageCount();
    // What follows the event's entry showing, in both events: the usage count (unless
    // `countUsage` is off: the process counts a visit itself), the scheduled restart check when
    // the home screen's mode is Duel and no challenge runs, "stop after the catching" and the
    // challenge check. False when the process ends there.
    bool afterEntry(bool forms::SharedState::*challengeFlag, std::string_view startTheChallenge,
                    bool countUsage);
    // The events' start: the resume value the restart recovery will use, the steps every process
    // start shares, "<caption> is running" on the status line; then one visit after another while
    // they go on.
    void runVisits(std::string_view resumeValue, const actions::StartRequest& request);
    // One visit of the event; false when the process ends.
    virtual bool pass() = 0;
    // The start buttons' common steps: Cast options back to their defaults, the version check
    // (its errors ignored).
    void resetCastOptionsAndCheckVersion();

    EventParts p_;
    std::optional<platform::Point> saved_;
};

}  // namespace brenvale::processes
