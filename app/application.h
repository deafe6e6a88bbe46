#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/page_control.h"
#include "app/shell_tables.h"
#include "app/startup_services.h"
#include "forms/controls.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/shared_state.h"
#include "forms/signal.h"
#include "platform/geometry.h"
#include "platform/platform.h"
#include "runtime/runtime.h"
#include "runtime/timer.h"
#include "runtime/waits.h"

namespace brenvale::app {

// The balloon hint of the main window's hint controller.
struct BalloonHint {
    bool visible = false;
    std::string caption;
    std::string text;
    platform::Point at;  // screen point the balloon points at
    friend bool operator==(const BalloonHint&, const BalloonHint&) = default;
};

inline constexpr std::string_view kBusyHintCaption = "Vidu Reelstorm";
inline constexpr std::string_view kBusyHintText =
    "Please stop other ongoing processes\r\nbefore starting a new one.";
inline constexpr std::string_view kNoConnectionMessage =
    "Could not establish remote data connection.";
inline constexpr std::string_view kServiceNotConfigured = "Remote data service not configured.";

// A key released while the main window has the focus.
struct KeyRelease {
    int virtualKey = 0;
    bool ctrl = false;
    bool shift = false;
};

// The program's shell: the shared state, every window's form (created once, in start-up order),
// the main window's timers and the behaviour around the processes: start-up step, hot keys, busy
// rule, stop at once and after the catch, ResetToReady, the spam guard, developer toggles and the
// relaunch with administrator rights. Portable and headless; the Qt views only draw it.
class Application {
public:
    struct Dependencies {
        runtime::Runtime& runtime;
        forms::Dialogs& dialogs;
        platform::HotKeys& hotKeys;
        platform::SystemInfo& system;
        platform::Shell& shell;
        StartupServices startup;           // empty parts report "not configured"
        std::filesystem::path dataFolder;  // where the OCR language data lives
    };

    explicit Application(Dependencies deps);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    [[nodiscard]] forms::SharedState& state() { return state_; }
    [[nodiscard]] runtime::Runtime& runtime() { return runtime_; }
    [[nodiscard]] runtime::Waits& waits() { return waits_; }
    [[nodiscard]] forms::Dialogs& dialogs() { return dialogs_; }

    // Windows, in creation order; each exists for the whole run.
    [[nodiscard]] const std::vector<std::unique_ptr<forms::Form>>& windows() const {
        return windows_;
    }
    // Throws std::out_of_range for an unknown window.
    [[nodiscard]] forms::Form& form(std::string_view name) const;
    [[nodiscard]] forms::Form& mainForm() const { return *windows_.front(); }
    [[nodiscard]] forms::Button& button(std::string_view name) const;
    [[nodiscard]] forms::Button& startButton(StartButton b) const;

    // Timers by window and name (`TmSpamTimer` of "TFmMain", `TmTekrarBalikSec` of
    // "TFmKapisma"); throws std::out_of_range for an unknown one. The watchdog, restart and
    // challenge timers are here without handlers; their owners set them.
    [[nodiscard]] runtime::Timer& timer(std::string_view name,
                                        std::string_view window = "TFmMain") const;
    runtime::Timer& addTimer(std::string_view window, std::string name, runtime::Duration interval,
                             runtime::Timer::Mode mode = runtime::Timer::Mode::OneShot);

    // The process behind a start button. It runs inside the button's click; a stop unwinds it
    // with the silent abort, which the click catches.
    void setProcess(StartButton b, std::function<void()> process);
    // Whether the STOP press under way is a process handing over to the next (the challenge casts
    // and back, Duel and Cup Drop): the run goes on, and so does the scheduled-restart count,
    // which only a user's stop puts back to 0. Empty: every stop is a user's.
    void setStopIsHandOver(std::function<bool()> handingOver) {
        stopIsHandOver_ = std::move(handingOver);
    }
    // The first step of every process start: its start button goes grey for two seconds.
    void armSpamGuard(forms::Button& startButtonOfProcess);

    // Where a control of the main window is on the screen, for the balloon hint; the views
    // provide it.
    void setScreenRectProvider(std::function<std::optional<platform::Rect>(std::string_view)> f) {
        screenRectOf_ = std::move(f);
    }

    // The template bindings of the start-up step that every process relies on (the cast-gauge
    // needles); the engine that owns the templates sets them.
    void setStartupBindings(std::function<void()> bind) { onStartupBindings_ = std::move(bind); }

    // Main-window creation: hot keys, and the start-up step one second later.
    void FormCreate();
    void TmVeriCekTimer();
    void FormDestroy();

    void onHotKey(int id);
    // The tray menu's entries, by their index in kTrayMenu.
    void trayEntryClicked(std::size_t index);
    void cxButton3Click();
    void StopafterthecatchingF101Click();
    void ResetToReady();
    void TmSpamTimerTimer();
    // A click on the stop panel's own background starts Cast.
    void cxGroupBox5Click();
    void FormKeyUp(KeyRelease key);

    [[nodiscard]] bool busy() const;
    [[nodiscard]] const BalloonHint& balloonHint() const { return hint_; }
    // The hint timer, and the window losing focus, being clicked, resized or moved, hide it.
    void hideBalloonHint();
    forms::Signal<> balloonHintChanged;

    [[nodiscard]] SettingsMenu contextMenu() const { return contextMenu_; }
    forms::Signal<> contextMenuChanged;
    // The entries of the page control's context menu as it stands; empty: no menu.
    [[nodiscard]] std::vector<SettingsMenuEntry> contextMenuEntries() const;
    // An entry of that menu chosen: the data module's button behind it is pressed.
    void contextMenuEntryClicked(std::string_view button);

    // Keys the desktop refused at start-up (another program holds them), by key name.
    [[nodiscard]] const std::vector<std::string>& failedHotKeys() const { return failedHotKeys_; }

    // The main window must close, ending the program (after a successful elevated relaunch).
    forms::Signal<> closeRequested;

    // Shows an error the way the program's default error box does.
    void showError(const std::string& message);

    // A stop the user did not ask for (window gone, capture failure, watchdog, no progress, a
    // failed start): those who keep the run log hear of it first, while the process's step label
    // still stands; then everything stops, and the reason stays on the status line, in red, after
    // "READY" until the next start. `fault` is false for a stop that was planned (the schedule).
    void stopFor(const std::string& reason, bool fault = true);
    [[nodiscard]] const std::string& stopReason() const { return stopReason_; }
    // A start: the reason of the last stop goes from the status line.
    void clearStopReason();
    forms::Signal<const std::string&, bool> stoppedFor;

    // Runs at the end of the start-up step's service part, told whether the service answered and
    // its user record was applied.
    void setAfterServiceStep(std::function<void(bool serviceAnswered)> f) {
        afterServiceStep_ = std::move(f);
    }

private:
    void connectHandlers();
    void runProcess(StartButton b);
    void showBusyHint();
    void reportFailedHotKeys();
    void onPageChanging(std::string_view pageControl, int index);
    void capturePageButtonClick();
    void runAsAdministratorClick(std::string_view window);
    void relaunchTimerTimer(std::string_view window);
    [[nodiscard]] PageControl& pageControl(std::string_view name) const;
    [[nodiscard]] forms::StatusBar& statusLine() const;

    runtime::Runtime& runtime_;
    forms::Dialogs& dialogs_;
    platform::HotKeys& hotKeys_;
    platform::SystemInfo& system_;
    platform::Shell& shell_;
    StartupServices startup_;
    std::filesystem::path dataFolder_;

    forms::SharedState state_;
    runtime::Waits waits_;
    std::vector<std::unique_ptr<forms::Form>> windows_;
    std::map<std::string, std::unique_ptr<runtime::Timer>> timers_;  // key "window.name"
    std::array<std::function<void()>, kStartButtonCount> processes_;
    std::function<bool()> stopIsHandOver_;
    std::function<std::optional<platform::Rect>(std::string_view)> screenRectOf_;
    std::function<void()> onStartupBindings_;

    BalloonHint hint_;
    SettingsMenu contextMenu_ = SettingsMenu::Cast;
    std::vector<std::string> failedHotKeys_;
    bool startupStepRan_ = false;
    std::string stopReason_;
    std::function<void(bool)> afterServiceStep_;
};

}  // namespace brenvale::app
