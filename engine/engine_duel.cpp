// The duel family's place in the program: the fish order, the Duel process and its settings, the
// Multiple Duelling Task and Cup Drop beside it, and the hand-overs between them.

#include "app/windows.h"
#include "engine/engine_private.h"

namespace brenvale::engine {

void Engine::wireDuel() {
    app::Application& app = p_.app;
    platform::Platform& pf = p_.platform;
    auto& main = app.mainForm();
    auto& orderWindow = app.form("TFmBalikSiralama");
    fishOrder_ = std::make_unique<processes::FishOrder>(orderWindow);
    auto duelHooks = p_.duelHooks;
    if (!duelHooks.resetToReady) duelHooks.resetToReady = [&app] { app.ResetToReady(); };
    if (!duelHooks.showRunAsAdministrator)
        duelHooks.showRunAsAdministrator = p_.castHooks.showRunAsAdministrator;
    if (!duelHooks.restartResourceTimer)
        duelHooks.restartResourceTimer = p_.castHooks.restartResourceTimer;
    fillChallengeHooks(duelHooks);
    if (!duelHooks.taskAdvance) duelHooks.taskAdvance = [this] { multipleDuel_->taskAdvance(); };
    if (!duelHooks.countTaskWin) duelHooks.countTaskWin = [this] { multipleDuel_->countTaskWin(); };
    if (!duelHooks.startCupDrop)
        duelHooks.startCupDrop = [this, &app] {
            const bool multiple = app.state().KullanicininSonBaslattigiIslem == "multiple_duel";
            handedOver.emit(
                {multiple ? "multiple_duel" : "duel", "cup_drop", trophyCount(multiple)});
            app.timer("TmKapismaKupaDusurmeBaslat").start();
        };
    duel_ = std::make_unique<processes::DuelProcess>(processes::DuelParts{
        *actions_, *watchdog_, main, app.form("TFmCupDrop"), *pf.system, app.dialogs(),
        [&app](forms::Button& b) { app.armSpamGuard(b); }, adapters_->readers,
        [this] { return readers_->KupaDegeriYeni(); }, adapters_->emulator, adapters_->records,
        adapters_->service, *rewards_, *traps_, *resources_, *fishOrder_, std::move(duelHooks)});
    app.setProcess(app::StartButton::Duel, [this] { duel_->cxButton4000Click(); });
    processes::connectDuelOptionHandlers(
        main, [&app, &orderWindow] { (void)app.dialogs().showModal(orderWindow); });
    duelSettings_ = std::make_unique<settings::DuelSettings>(settings::DuelSettingsParts{
        main, app.form("TFmCupDrop"), orderWindow,
        [this]() -> const forms::Table& { return fishOrder_->dxMemData1(); },
        [this](const forms::Table& rows) { fishOrder_->setOrder(rows); },
        [this] { fishOrder_->cxButton2Click(); }, app.dialogs(), p_.dataFolder});
    settings::connectDuelSettingsMenu(app.form("TDmKontrol"), *duelSettings_);
}

void Engine::wireMultipleDuelAndCupDrop() {
    app::Application& app = p_.app;
    auto& main = app.mainForm();
    multipleDuel_ = std::make_unique<processes::MultipleDuelTasks>(processes::MultipleDuelParts{
        *actions_, main, app.form("TFmCupDrop"), app.timer("TmCokluDuelloBaslat"), *duel_});
    app.setProcess(app::StartButton::MultipleDuel, [this] { multipleDuel_->cxButton10Click(); });
    multipleDuelSettings_ =
        std::make_unique<settings::MultipleDuelSettings>(settings::MultipleDuelSettingsParts{
            main, multipleDuel_->grid(), [this] { multipleDuel_->cxButton23Click(); },
            app.dialogs(), p_.dataFolder});
    settings::connectMultipleDuelSettingsMenu(app.form("TDmKontrol"), *multipleDuelSettings_);

    auto hooks = p_.cupDropHooks;
    if (!hooks.resetToReady) hooks.resetToReady = [&app] { app.ResetToReady(); };
    fillChallengeHooks(hooks);
    if (!hooks.handBackToDuel)
        hooks.handBackToDuel = [this, &app] {
            handedOver.emit({"cup_drop", "duel", trophyCount(false)});
            cupDropHandsBackToDuel_ = true;
            app.timer("TmKapismaDuelBaslat").start();
        };
    if (!hooks.handBackToMultipleDuel)
        hooks.handBackToMultipleDuel = [this, &app] {
            handedOver.emit({"cup_drop", "multiple_duel", trophyCount(true)});
            app.timer("TmCokluDuelloBaslat").start();
        };
    cupDrop_ = std::make_unique<processes::CupDropProcess>(processes::CupDropParts{
        *actions_, *watchdog_, main, app.form("TFmCupDrop"), *p_.platform.system, app.dialogs(),
        [&app](forms::Button& b) { app.armSpamGuard(b); },
        [this] { return readers_->KupaDegeriYeni(); }, adapters_->emulator, adapters_->service,
        *rewards_, *duel_, std::move(hooks)});
    app.setProcess(app::StartButton::CupDrop, [this] { cupDrop_->cxButton6000Click(); });

    // `TmKapismaDuelBaslat` and `TmKapismaKupaDusurmeBaslat` (Duel or Cup Drop again, after the
    // other or after a challenge's casts) have one handler each for both hand-backs, in
    // engine_challenge.cpp.
}

std::optional<long long> Engine::trophyCount(bool multipleDuel) const {
    const auto& edit = multipleDuel ? p_.app.mainForm().get<forms::MaskEdit>("cxMaskEdit49")
                                    : p_.app.form("TFmCupDrop").get<forms::MaskEdit>("cxMaskEdit3");
    return edit.number();
}

}  // namespace brenvale::engine
