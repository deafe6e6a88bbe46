// Cast's place in the program: the process and its start button, the steps of other families it
// calls, its tab's option handlers, the background play option and the Cast settings menu.

#include "app/windows.h"
#include "engine/engine_private.h"
#include "input/background_play.h"
#include "processes/cast/cast_options.h"

namespace brenvale::engine {

namespace mc = app::main_controls;

void Engine::wireCast() {
    app::Application& app = p_.app;
    platform::Platform& pf = p_.platform;
    auto& main = app.mainForm();
    fillCastHooks();
    cast_ = std::make_unique<processes::CastProcess>(processes::CastParts{
        *actions_, *watchdog_, main, app.form(kChallengeWindow), *pf.system, app.dialogs(),
        [&app](forms::Button& b) { app.armSpamGuard(b); }, adapters_->readers, adapters_->emulator,
        adapters_->records, adapters_->service, *rewards_, *traps_, *resources_, p_.castHooks});
    app.setProcess(app::StartButton::Cast, [this] { cast_->cxButton1000Click(); });

    // The resources window and its timer come with their own family; until then the option has
    // nothing to restart.
    processes::connectCastOptionHandlers(main, {});
    input::connectBackgroundPlay(main.get<forms::CheckBox>(app::main_controls::PlayInBackground),
                                 *pf.input, app.dialogs());
    castSettings_ = std::make_unique<settings::CastSettings>(main, app.dialogs(), p_.dataFolder);
    settings::connectCastSettingsMenu(app.form("TDmKontrol"), *castSettings_);
}

void Engine::fillCastHooks() {
    auto& hooks = p_.castHooks;
    app::Application& app = p_.app;
    fillChallengeCastHooks();
    if (!hooks.showRunAsAdministrator)
        hooks.showRunAsAdministrator = [&app] {
            auto& advice = app.form(kAdminWindow);
            advice.get<forms::Button>("runAsAdministratorButton").setEnabled(true);
            advice.show();
        };
    // The game shows its Boss Hunt page: the hunt runs first, endless, from its own start button.
    if (!hooks.startBossHunt)
        hooks.startBossHunt = [&app] {
            auto& main = app.mainForm();
            auto& outer = main.get<app::PageControl>(mc::PageControl);
            auto& events = main.get<app::PageControl>(mc::EventPages);
            outer.setActivePage(outer.indexOf("L&&L"));
            events.setActivePage(events.indexOf("Boss Hunt"));
            if (auto* count = main.find<forms::ComboBox>("cxComboBox34")) count->setItemIndex(0);
            app.startButton(app::StartButton::BossHunt).click();
        };
}

}  // namespace brenvale::engine
