// The event processes' place in the program: the Grand Tournament and Lucky Lures, their start
// buttons and tabs' handlers, the steps of other families they call and the Grand Tournament
// settings menu.

#include "engine/engine_private.h"

namespace brenvale::engine {

void Engine::buildEventProcesses() {
    app::Application& app = p_.app;
    auto& main = app.mainForm();
    auto& hooks = p_.eventHooks;
    if (!hooks.showChallengeSettings)
        hooks.showChallengeSettings = [&app] { app.form(kChallengeWindow).show(); };
    const auto parts = [this, &app, &main](std::string_view toCastTimer) {
        auto eventHooks = p_.eventHooks;
        fillChallengeHooks(eventHooks, toCastTimer);
        return processes::EventParts{*actions_,
                                     *watchdog_,
                                     main,
                                     app.form(kChallengeWindow),
                                     *p_.platform.system,
                                     app.dialogs(),
                                     [&app](forms::Button& b) { app.armSpamGuard(b); },
                                     adapters_->emulator,
                                     adapters_->service,
                                     *rewards_,
                                     *traps_,
                                     [this] { castSettings_->CastSettingsReset(); },
                                     std::move(eventHooks)};
    };
    grandTournament_ =
        std::make_unique<processes::GrandTournamentProcess>(parts("TmKapismaCastBaslatGT"));
    app.setProcess(app::StartButton::GrandTournament,
                   [this] { grandTournament_->cxButton21000Click(); });
    luckyLures_ = std::make_unique<processes::LuckyLuresProcess>(parts("TmKapismaCastBaslatLL"));
    app.setProcess(app::StartButton::LuckyLures, [this] { luckyLures_->cxButton20000Click(); });
    processes::connectGrandTournamentOptionHandlers(main, hooks.showChallengeSettings);
    processes::connectLuckyLuresOptionHandlers(main, hooks.showChallengeSettings);
    grandTourSettings_ =
        std::make_unique<settings::GrandTourSettings>(main, app.dialogs(), p_.dataFolder);
    settings::connectGrandTourSettingsMenu(app.form("TDmKontrol"), *grandTourSettings_);
}

}  // namespace brenvale::engine
