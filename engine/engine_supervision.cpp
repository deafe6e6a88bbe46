// The program's supervision of a run: restart and recovery after a silent or stuck game, the
// restart page, the stuck detector, the diagnostic pictures and the run log.

#include "app/windows.h"
#include "emulator/window_search.h"
#include "engine/engine_private.h"

namespace brenvale::engine {

namespace mc = app::main_controls;

// Restart and recovery, the page, the program's own supervision and the run log.
void Engine::wireRestart() {
    app::Application& app = p_.app;
    auto& main = app.mainForm();
    auto& state = app.state();
    auto& stepTrace = main.get<forms::MaskEdit>(mc::StepTrace);

    runLog_ = std::make_unique<supervision::RunLog>(
        p_.dataFolder, [this] { return p_.timeOfDayAt(p_.runtime.now()); });
    runLog_->onProblem = [&main](const std::string& message) {
        main.get<forms::StatusBar>(mc::StatusLine).set(0, message, forms::colours::Red);
    };
    diagnostics_ = std::make_unique<supervision::DiagnosticImages>(p_.dataFolder);
    auto log = [this, &state, &stepTrace](const std::string& text) {
        runLog_->write(state.RestartHangiIslem, stepTrace.text(), text);
    };

    recovery_ = std::make_unique<supervision::RestartRecovery>(supervision::RestartRecoveryParts{
        *actions_, main, app.timer("TmRestart"), app.timer("TmRetartTekrarBekleme", "TDmKontrol"),
        log, [&app](const std::string& reason) { app.stopFor(reason); }});
    recovery_->setResume("cast", [this] { cast_->run(); });
    recovery_->setResume("duello", [this] { duel_->run(); });
    recovery_->setResume("grand_tournament", [this] { grandTournament_->run(); });
    recovery_->setResume("lucky_lures", [this] { luckyLures_->run(); });
    recovery_->setResume("fishing_battle", [this] { battle_->run(); });
    recovery_->setResume("cup_drop", [this] { cupDrop_->run(); });
    recovery_->setResume("coklu_duello",
                         [&app] { app.startButton(app::StartButton::MultipleDuel).click(); });
    recovery_->setResume("challenge_radar", [this] { challengeRadar_->run(); });
    recovery_->recoveryStarted.connect([log, &main] {
        main.get<forms::StatusBar>(mc::StatusLine)
            .set(0, "Restarting the game", forms::colours::Navy);
        log("Restart of the game begins.");
    });
    recovery_->resuming.connect([log, &app](const std::string& value) {
        app.clearStopReason();
        log("Resumed \"" + value + "\" after the restart.");
    });

    auto& pf = p_.platform;
    restartPage_ = std::make_unique<supervision::RestartPage>(supervision::RestartPageParts{
        main, app.dialogs(), *pf.input, state, app.waits(), *recovery_, p_.dataFolder,
        [&app](forms::Button& b) { app.armSpamGuard(b); },
        [this] { discovery_->PencereKontrolu(true); },
        [this] { discovery_->PencereKontrolu2(true); },
        [this, &state] { emulator::ChromeKonumYakala(*p_.platform.windows, state); },
        // Without a configured service nothing is sent and the local file keeps the values.
        [this, &app] {
            if (p_.serviceClient == nullptr) return false;
            try {
                online_->restartSettings().RestartSettingsSave();
                return true;
            } catch (const std::exception& e) {
                app.showError(e.what());
                return false;
            }
        },
        [this, &app] {
            if (p_.serviceClient == nullptr) return false;
            try {
                online_->restartSettings().ScheduledRestartSave();
                return true;
            } catch (const std::exception& e) {
                app.showError(e.what());
                return false;
            }
        }});
    app.setAfterServiceStep([this](bool answered) { restartPage_->restoreAtStartup(answered); });

    auto& restartActive = main.get<forms::CheckBox>("cxCheckBox6");
    stuck_ = std::make_unique<supervision::StuckDetector>(
        p_.runtime, p_.stuckLimits,
        [this]() -> const base::Image& { return capture_->ImageEnView1; },
        [this, &state, &restartActive] {
            // The event processes and Challenge with Radar keep no busy flag: the process
            // started last names them while a start has gone through and no stop since. A window
            // check or the Challenge Settings "TEST" also sets `Durdur`: no process is watched
            // then.
            const bool event =
                state.ProcessRunning && (state.RestartHangiIslem == "grand_tournament" ||
                                         state.RestartHangiIslem == "lucky_lures" ||
                                         state.RestartHangiIslem == "challenge_radar");
            // A restart under way has limits of its own: the macro's replays for a game that
            // stays away would look like presses of a screen that does not change.
            return restartActive.checked() && state.Durdur && !recovery_->recovering() &&
                   (state.CastIslemi || state.DuelIslemi || state.CupDropIslemi ||
                    state.FishingBattleIslemi || event);
        },
        [&app](const std::string& reason) {
            // Treated as the watchdog treats a silent game.
            app.timer("TmRestart").start();
            app.stopFor(reason);
        });
    // The forms outlive the engine: its handlers there look whether it is still here.
    const std::weak_ptr<bool> alive = alive_;
    stepTrace.changed.connect([this, alive, &stepTrace] {
        if (alive.expired() || !*alive.lock()) return;
        const auto& working = capture_->ImageEnView1;
        stuck_->stepChanged(stepTrace.text());
        diagnostics_->add(working, stepTrace.text(), p_.runtime.now(),
                          p_.timeOfDayAt(p_.runtime.now()));
    });
    actions_->onClick = [this](int x, int y) { stuck_->clicked({x, y}); };
    actions_->onBlindPresses = [this](bool begin) { stuck_->blindPresses(begin); };
    app.stoppedFor.connect([this, alive](const std::string& reason, bool fault) {
        if (!alive.expired() && *alive.lock()) onStopFor(reason, fault);
    });
}

void Engine::onStopFor(const std::string& reason, bool fault) {
    auto& state = p_.app.state();
    const auto& label = p_.app.mainForm().get<forms::MaskEdit>(mc::StepTrace).text();
    std::string text = "Stopped: " + reason;
    if (fault) {
        const auto now = p_.runtime.now();
        const auto time = p_.timeOfDayAt(now);
        diagnostics_->add(capture_->ImageEnView1, label, now, time, true);
        if (const auto folder = diagnostics_->write(wallDate() + "_" + time))
            text += " Pictures: " + folder->string();
    }
    runLog_->write(state.RestartHangiIslem, label, text);
}

}  // namespace brenvale::engine
