// Boss Hunt's place in the program: the process, its start button and its tab's option handlers.

#include "engine/engine_private.h"

namespace brenvale::engine {

void Engine::wireBossHunt() {
    app::Application& app = p_.app;
    platform::Platform& pf = p_.platform;
    auto& main = app.mainForm();
    bossHunt_ = std::make_unique<processes::BossHuntProcess>(processes::BossHuntParts{
        *actions_, *watchdog_, main, *pf.system, app.dialogs(),
        [&app](forms::Button& b) { app.armSpamGuard(b); }, adapters_->emulator, adapters_->service,
        *rewards_, [this] { castSettings_->CastSettingsReset(); },
        [&app](const std::string& reason) { app.stopFor(reason, false); }});
    app.setProcess(app::StartButton::BossHunt, [this] { bossHunt_->cxButton50000Click(); });
    processes::connectBossHuntOptionHandlers(main);
}

}  // namespace brenvale::engine
