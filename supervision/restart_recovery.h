#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "actions/game_actions.h"
#include "forms/form.h"
#include "runtime/timer.h"
#include "supervision/stuck_detector.h"

namespace brenvale::supervision {

// One row of the resume table: the value a process puts into `RestartHangiIslem` at its start
// and what starts it again after a restart. A process that is not built yet has no start; the
// recovery then starts nothing and says so in the run log.
struct ResumeRow {
    std::string_view value;    // "cast", "duello", …
    std::string_view process;  // its name in the run log
    std::function<void()> start;
};

// The resume table in its fixed order, every row without a start. The program fills in the
// starts of the processes it has (`setResume`).
[[nodiscard]] std::vector<ResumeRow> defaultResumeTable();

// The macro repeat interval for an item of "Waiting time to restart": 60 s + 30 s per item.
[[nodiscard]] runtime::Duration macroRepeatInterval(int itemIndex);

// Where the BlueStacks 5 launcher shows the game for an "Icon Position" of 1 … 5; none for any
// other place.
[[nodiscard]] std::optional<platform::Point> blueStacks5LauncherIcon(long long place);

// The controls and timers the recovery reads, all of them on the main window except the macro
// repeat timer of the settings data module.
struct RestartRecoveryParts {
    const actions::GameActions& actions;
    forms::Form& mainForm;
    runtime::Timer& TmRestart;
    runtime::Timer& TmRetartTekrarBekleme;  // macro repeat interval; stops itself when it fires
    // A line for the run log (resume of a process that is not built yet).
    std::function<void(const std::string&)> log;
    // The game froze or went away while the recovery waited for its fishing screen: stop with
    // this reason. TmRestart is already armed, so the restart begins again from the macro;
    // not for the restart page's test, which only stops.
    std::function<void(const std::string&)> gaveUp;
};

// How long the wait for the fishing screen, once the game is back, goes on while the screen does
// not change before the recovery gives up and the restart is tried again. The watchdog's figure:
// the recovery taps and closes something every few seconds, so a live game changes long before.
inline constexpr runtime::Duration kRecoveryFrozenLimit = std::chrono::minutes{2};

// The recovery's screen tests and the pictures it binds for them, for the checks that hold them
// against the template catalogue.
[[nodiscard]] std::span<const vision::ScreenTest> restartRecoveryTests();
[[nodiscard]] std::span<const actions::SlotBinding> restartRecoveryBindings();

// Brings the game back after the watchdog or the schedule stopped a process: replays the click
// macro of the restart page until the game's cast screen is back, closes the pop-ups a fresh
// start shows, and starts the process named in `RestartHangiIslem` again.
class RestartRecovery {
public:
    // Takes over the handlers of TmRestart and the macro repeat timer.
    explicit RestartRecovery(RestartRecoveryParts parts);
    ~RestartRecovery();
    RestartRecovery(const RestartRecovery&) = delete;
    RestartRecovery& operator=(const RestartRecovery&) = delete;

    // The start of a resume-table value; an unknown value is ignored.
    void setResume(std::string_view value, std::function<void()> start);
    [[nodiscard]] std::span<const ResumeRow> resumeTable() const { return table_; }

    void TmRestartTimer();
    // Runs with the run flag set; a stop unwinds it with the silent abort, which the caller
    // handles.
    void RestartRecoveryRun(bool Resume);

    // From the recovery's start until it resumes a process or ends: the supervision that watches
    // the processes leaves the recovery to its own limits.
    [[nodiscard]] bool recovering() const { return recovering_; }

    // A recovery begins; it resumes a process (its resume value).
    forms::Signal<> recoveryStarted;
    forms::Signal<const std::string&> resuming;

private:
    [[nodiscard]] bool matches(std::string_view name) const;
    void clickAt(platform::Point at, std::uint8_t hold) const;
    void moveAndClick(int x, int y) const;
    void replayMacro(std::span<const std::string_view> labels);
    void restartRepeatTimer();
    void returnWaitPass();
    void battleResult(const vision::ScreenTest& test, const actions::ColourCount& colours);
    void closeIfShown(std::string_view test, platform::Point at, runtime::Duration before,
                      runtime::Duration after);
    void closeLeftovers();
    void castScreenWait(bool second);
    // Gives up when the working image has not changed for kRecoveryFrozenLimit.
    void checkNotFrozen(SameScreenClock& screen);
    void resume();

    [[nodiscard]] bool checked(std::string_view box) const;
    [[nodiscard]] long long number(std::string_view edit) const;

    RestartRecoveryParts p_;
    const actions::GameActions& a_;
    std::vector<ResumeRow> table_;
    bool recovering_ = false;
    bool resumes_ = false;  // this recovery resumes a process (not the restart page's test)
};

}  // namespace brenvale::supervision
