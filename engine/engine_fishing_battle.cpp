// The Fishing Battle's place in the program.

#include <cstdio>
#include <string>
#include <vector>

#include "app/windows.h"
#include "engine/engine_private.h"
#include "processes/challenge/radar_top_values.h"
#include "processes/fishing_battle/radar_values.h"

namespace brenvale::engine {

namespace mc = app::main_controls;

// The Fishing Battle: round tracking and powers, the record thresholds, the process, its tab's
// handlers and the radar values window.
void Engine::wireFishingBattle() {
    app::Application& app = p_.app;
    auto& main = app.mainForm();
    auto& radarWindow = app.form(processes::kRadarValuesWindow);
    auto& roundPages = main.get<app::PageControl>(mc::BattleRoundPages);

    // The challenge fish record window and the class values of Challenge with Radar, which the
    // class thresholds write.
    auto& challengeRecords = app.form("TFmChallangeFishRecord");
    std::vector<std::string> percentages;
    for (int p = 0; p <= 10; ++p) {
        char text[16];
        std::snprintf(text, sizeof text, "%%-0.%02d", p);
        percentages.emplace_back(text);
    }
    const auto classControls = [&](std::string_view name) {
        auto& c = ensure<forms::ComboBox>(challengeRecords,
                                          "cxComboBox_FishRecordDusurulecek_" + std::string(name));
        if (c.items().empty()) c.setItems(percentages);
        return emulator::ClassRecordControls{
            c, ensure<forms::MaskEdit>(main, "cxMaskE_RadarTopValue_" + std::string(name))};
    };
    const auto round = [&](std::size_t i) {
        return emulator::FbRoundRecordControls{
            radarWindow.get<forms::ComboBox>(processes::kRadarRounds[i].percentage),
            main.get<forms::MaskEdit>(processes::kRounds[i].radarTopValue)};
    };
    thresholds_ = std::make_unique<emulator::RadarThresholds>(emulator::ThresholdParts{
        *readers_,
        app.state(),
        {round(0), round(1), round(2), round(3), round(4)},
        {classControls("Common"), classControls("Rare"), classControls("Epic"),
         classControls("Mythical"), classControls("Legendary"), classControls("Special")},
        [&main] { processes::RadarFishValuesUpdate(main); }});
    roundPowers_ = std::make_unique<processes::RoundPowers>(
        processes::RoundPowerParts{*actions_, main, *traps_, *capture_, app.timer("TmFbRoundTimer"),
                                   [&roundPages](int n) { roundPages.setActivePage(n - 1); }});

    auto hooks = p_.battleHooks;
    if (!hooks.castSettingsReset)
        hooks.castSettingsReset = [this] { castSettings_->CastSettingsReset(); };
    if (!hooks.showRunAsAdministrator)
        hooks.showRunAsAdministrator = p_.castHooks.showRunAsAdministrator;
    if (!hooks.restartResourceTimer) hooks.restartResourceTimer = p_.castHooks.restartResourceTimer;
    fillChallengeHooks(hooks);
    battle_ = std::make_unique<processes::FishingBattleProcess>(processes::BattleParts{
        *actions_, *watchdog_, main, radarWindow, app.form(kChallengeWindow), *p_.platform.system,
        app.dialogs(), [&app](forms::Button& b) { app.armSpamGuard(b); }, adapters_->readers,
        *thresholds_, adapters_->emulator, adapters_->service, *rewards_, *resources_,
        *roundPowers_, [&app] { app.ResetToReady(); }, std::move(hooks)});
    app.setProcess(app::StartButton::FishingBattle, [this] { battle_->cxButton19000Click(); });

    processes::connectBattleOptionHandlers(main, radarWindow);
    processes::connectCastPowerHandlers(app.form("TFmCastPower"));
    main.get<forms::Button>("cxButton21").clicked.connect([this] { battle_->cxButton21Click(); });
    // `RadarDegerleriShow`: the window opens on the round the tab shows, and its pages lead the
    // tab's.
    auto& radarPages = radarWindow.get<app::PageControl>(processes::kRadarValuesPages);
    for (const auto& r : processes::kRounds)
        main.get<forms::Button>(r.radarValuesButton)
            .clicked.connect([&app, &radarWindow, &radarPages, &roundPages] {
                radarPages.setActivePage(roundPages.activePage());
                (void)app.dialogs().showModal(radarWindow);
            });
    radarPages.pageChanging.connect([&roundPages](int index) { roundPages.setActivePage(index); });
    main.get<forms::Button>("cxButton27").clicked.connect([&app] {
        app.form(kChallengeWindow).show();
    });
    fisBatSettings_ =
        std::make_unique<settings::FisBatSettings>(main, radarWindow, app.dialogs(), p_.dataFolder);
    settings::connectFisBatSettingsMenu(app.form("TDmKontrol"), *fisBatSettings_);
}

}  // namespace brenvale::engine
