#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "forms/controls.h"
#include "runtime/timer.h"

namespace brenvale::supervision {

// Seconds between scheduled restarts for an item of "Start restarting by specifying a time."
// (`cxComboBox31`); none for "Never" (item 0) or an index outside the list.
[[nodiscard]] std::optional<int> scheduledRestartSeconds(int itemIndex);

// What the watchdog and the scheduled restart work with; all of it lives on the main window.
struct WatchdogParts {
    runtime::Timer& TmBalikTakip;
    runtime::Timer& TmBalikTakipCupDrop;
    runtime::Timer& TmRestart;
    runtime::Timer& TmManuelRestartSay;
    const forms::CheckBox& cxCheckBox6;   // "Restart is active."
    const forms::ComboBox& cxComboBox31;  // scheduled-restart list
    forms::MaskEdit& cxMaskEdit47;        // restart second counter
    forms::Button& cxButton3;             // "STOP All Catching (F9)"
    // The Duel page's mode list; until the Duel page is built there is none, which reads as
    // "Home screen duel" (the watchdog stays active).
    const forms::ComboBox* cxComboBox1 = nullptr;
    // Stops with its reason told (the status line, the run log); empty: the stop button's click.
    // `fault` is false for the schedule.
    std::function<void(const std::string& reason, bool fault)> stopFor = {};
};

// The two triggers of a game restart: the inactivity watchdog every process kicks before its long
// waits, and the scheduled restart counted in seconds. Both stop the running process and arm
// `TmRestart`, whose expiry runs the restart recovery.
class Watchdog {
public:
    // Takes over the handlers of the two watchdog timers and the second counter.
    explicit Watchdog(WatchdogParts parts);

    // "CupDrop" restarts the Cup Drop watchdog, anything else the common one; both are off while
    // the Duel mode list is on a task.
    void KickWatchdog(std::string_view Kind);
    void TmBalikTakipTimer();
    void TmBalikTakipCupDropTimer();
    void TmManuelRestartSayTimer();
    // Stops for a restart when the counter has passed the scheduled interval.
    void ScheduledRestartCheck();
    // The start buttons' step: count from 0 when a schedule is chosen, else stop counting.
    void armScheduledRestartCounter();

private:
    void fired(runtime::Timer& t, const std::string& reason);
    void stop(const std::string& reason, bool fault);

    WatchdogParts p_;
};

}  // namespace brenvale::supervision
