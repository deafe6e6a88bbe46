#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actions/game_actions.h"
#include "actions/process_ports.h"
#include "actions/resource_collection.h"
#include "actions/reward_popups.h"
#include "actions/trap_toggle.h"
#include "app/application.h"
#include "app/startup_services.h"
#include "emulator/capture_window.h"
#include "emulator/discovery.h"
#include "emulator/readers/number_readers.h"
#include "emulator/readers/radar_thresholds.h"
#include "emulator/screen_comparer.h"
#include "input/mouse_input.h"
#include "input/send_keys.h"
#include "online/desktop_trust.h"
#include "online/machine_ids.h"
#include "online/online.h"
#include "platform/platform.h"
#include "processes/boss_hunt/boss_hunt_process.h"
#include "processes/cast/cast_process.h"
#include "processes/challenge/challenge_radar_process.h"
#include "processes/challenge/challenge_scheduler.h"
#include "processes/duel/cup_drop.h"
#include "processes/duel/duel_process.h"
#include "processes/duel/fish_selection.h"
#include "processes/duel/multiple_duel.h"
#include "processes/events/grand_tournament_process.h"
#include "processes/events/lucky_lures_process.h"
#include "processes/fishing_battle/fishing_battle_process.h"
#include "processes/fishing_battle/round_powers.h"
#include "runtime/runtime.h"
#include "settings/cast_settings.h"
#include "settings/challenge_radar_settings.h"
#include "settings/duel_settings.h"
#include "settings/fishing_battle_settings.h"
#include "settings/grand_tour_settings.h"
#include "settings/multiple_duel_settings.h"
#include "supervision/diagnostic_images.h"
#include "supervision/restart_page.h"
#include "supervision/restart_recovery.h"
#include "supervision/run_log.h"
#include "supervision/stuck_detector.h"
#include "supervision/watchdog.h"
#include "vision/template_library.h"

namespace brenvale::engine {

// Makes the Tesseract engine for the start-up step; nothing when its language data is missing.
class TesseractOcrFactory final : public app::OcrEngineFactory {
public:
    std::shared_ptr<vision::OcrEngine> create(const std::string& language,
                                              const std::filesystem::path& dataFolder,
                                              int engineMode) override;
};

// The start-up services of a program without the remote service, but with its OCR engine.
[[nodiscard]] app::StartupServices offlineStartupServices();

// What the engine is built over, filled by name (the first five are always given). Nothing here is
// owned except what the engine is handed.
struct EngineParts {
    app::Application& app;
    platform::Platform& platform;
    runtime::Runtime& runtime;
    std::filesystem::path dataFolder;
    std::filesystem::path templatePack;

    // The pictures the service would deliver, filled in after the pack is loaded; the simulated
    // game's backend gives its own. Empty: the template download delivers them.
    std::function<void(vision::TemplateLibrary&)> servicePictures = {};
    // The service client; none: the not-configured stand-in (every call fails, the features that
    // ignore service errors carry on offline).
    service::ServiceClient* serviceClient = nullptr;
    // Installer downloads; none: a downloader that refuses.
    online::Downloader* downloader = nullptr;
    std::vector<base::Image> helpPictures = {};
    // The time of day a runtime instant stands for ("HH:MM:SS"), for the Fish Records rows; empty:
    // the wall clock, counted back from now.
    std::function<std::string(runtime::Instant)> timeOfDayAt = {};
    // Steps of other families that Cast calls; the empty ones do nothing.
    processes::CastHooks castHooks = {};
    // A pack the user cut from their own screen, over `templatePack` (which may be empty): the
    // pictures it holds replace the ones beneath, the ones it lacks stay as they were.
    std::filesystem::path userPack = {};
    // When a process makes no progress while it keeps the watchdog happy.
    supervision::StuckLimits stuckLimits = {};
    // Steps of other families that the duel loop calls, and its observers.
    processes::DuelHooks duelHooks = {};
    // Steps of other families that the Grand Tournament and Lucky Lures call, and their
    // observers.
    processes::EventHooks eventHooks = {};
    // Steps of other families that the battle calls, and its observers.
    processes::BattleHooks battleHooks = {};
    // Steps of other families that Cup Drop calls, and its observer; those left empty that the
    // engine has (the reset, the hand-backs) are the engine's.
    processes::CupDropHooks cupDropHooks = {};
    // Steps of other families that Challenge with Radar calls, and its observers.
    processes::ChallengeRadarHooks challengeRadarHooks = {};
};

// The program's composition root: the automation graph, built once here and owned here, over
// the application, the platform and the runtime it is handed (EngineParts).
//
// What it owns and shares among the processes: the template library (the pack, the user's pack
// over it, then the service's pictures), the capture window, the screen comparer, mouse and keys
// (every press goes through the mouse's emulator-only device), emulator discovery and its advice
// windows, the number readers, the game actions, and the routines every process shares — the
// reward pop-ups, the trap (bait) toggle and the resource collection, which no process owns.
//
// Every process family, each wired in a file of its own and started by its button through the
// Application: Cast (engine_cast.cpp); Duel with its fish order, the Multiple Duelling Task and
// Cup Drop, with the hand-overs between them (engine_duel.cpp); Boss Hunt (engine_boss_hunt.cpp);
// the Grand Tournament and Lucky Lures (engine_events.cpp); the Fishing Battle with its round
// powers and radar thresholds (engine_fishing_battle.cpp); the challenge scheduler, the
// hand-over timers between a process and Cast's challenge casts, and Challenge with Radar
// (engine_challenge.cpp). Each comes with its tab's option handlers and, where it has one, its
// settings menu, and the steps of other families it calls (its hooks) are filled in here where the
// caller left them empty.
//
// Supervision: the watchdog, which every process kicks, and the scheduled restart (both arm
// `TmRestart`); in engine_supervision.cpp the restart recovery that resumes the process that was
// running, the restart page (its settings saved through the service when there is one), the
// stuck detector (a process that keeps the watchdog happy but makes no progress), the diagnostic
// pictures of each step and of a fault, and the run log that every stop is written to.
//
// The service (engine_adapters.cpp): the online features, over the given service client and
// downloader or, without them, stand-ins that refuse; the processes reach them through their
// ports — the version check, the catch counts and records, the user's pictures, the user record,
// the template download, and the pictures check at each process's start, which after one attempt
// at the service names those of that process's own bindings that are still missing. The start-up
// step binds the gauge needles and, once the service has answered or not, restores the restart
// page's values.
//
// The Application and its forms outlive the engine: the destructor takes back every start button
// and the service-step handler, stops the watchdog's and the hand-back timers and takes back their
// handlers; its handlers on the forms that could outlive it look whether it is still there.
class Engine {
public:
    // Throws std::runtime_error when the template pack cannot be read (a user pack may lack
    // pictures; its report says which).
    explicit Engine(EngineParts parts);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] vision::TemplateLibrary& templates() { return library_; }
    // What loading the user pack found; empty without one.
    [[nodiscard]] const vision::PackLoadReport& userPackReport() const { return userPackReport_; }
    [[nodiscard]] emulator::CaptureWindow& capture() { return *capture_; }
    [[nodiscard]] supervision::Watchdog& watchdog() { return *watchdog_; }
    [[nodiscard]] processes::CastProcess& cast() { return *cast_; }
    [[nodiscard]] processes::DuelProcess& duel() { return *duel_; }
    [[nodiscard]] processes::BossHuntProcess& bossHunt() { return *bossHunt_; }
    [[nodiscard]] processes::ChallengeScheduler& challenge() { return *challenge_; }
    [[nodiscard]] processes::ChallengeRadarProcess& challengeRadar() { return *challengeRadar_; }
    [[nodiscard]] settings::ChallengeRadarSettings& challengeRadarSettings() {
        return *challengeRadarSettings_;
    }
    // The challenge places recorded this run (`dxMemKapisma`).
    [[nodiscard]] const std::vector<processes::ChallengePlace>& challengePlaces() const {
        return places_;
    }
    // Told of each hand-over of challenge casts ("duel" → "cast" and back).
    std::function<void(std::string_view from, std::string_view to)> onHandOver;
    // A hand-over timer is running: the stopped process's successor starts when it fires.
    [[nodiscard]] bool handOverPending();
    [[nodiscard]] processes::FishOrder& fishOrder() { return *fishOrder_; }
    [[nodiscard]] processes::FishingBattleProcess& fishingBattle() { return *battle_; }
    [[nodiscard]] processes::RoundPowers& roundPowers() { return *roundPowers_; }
    [[nodiscard]] settings::DuelSettings& duelSettings() { return *duelSettings_; }
    [[nodiscard]] processes::MultipleDuelTasks& multipleDuel() { return *multipleDuel_; }
    [[nodiscard]] settings::MultipleDuelSettings& multipleDuelSettings() {
        return *multipleDuelSettings_;
    }
    [[nodiscard]] processes::CupDropProcess& cupDrop() { return *cupDrop_; }
    [[nodiscard]] settings::CastSettings& castSettings() { return *castSettings_; }
    [[nodiscard]] processes::GrandTournamentProcess& grandTournament() { return *grandTournament_; }
    [[nodiscard]] processes::LuckyLuresProcess& luckyLures() { return *luckyLures_; }
    [[nodiscard]] settings::GrandTourSettings& grandTourSettings() { return *grandTourSettings_; }
    [[nodiscard]] settings::FisBatSettings& fisBatSettings() { return *fisBatSettings_; }
    [[nodiscard]] online::OnlineFeatures& online() { return *online_; }
    [[nodiscard]] supervision::RestartRecovery& recovery() { return *recovery_; }
    [[nodiscard]] supervision::RestartPage& restartPage() { return *restartPage_; }
    [[nodiscard]] supervision::StuckDetector& stuckDetector() { return *stuck_; }
    [[nodiscard]] supervision::RunLog& runLog() { return *runLog_; }
    // The catch list of the Fish Records window.
    [[nodiscard]] const forms::Table& fishRecords() const;

    // Each automatic hand-over between the duelling processes and Cup Drop, as it is armed.
    forms::Signal<const processes::Handover&> handedOver;

    // The full picture of the emulator window, for screenshots and uploads (a fresh capture).
    [[nodiscard]] base::Image captureEmulator();
    // A region of the emulator window's own surface, when that window is there and not
    // minimised: what the service uploads may show, and nothing of any other window.
    [[nodiscard]] std::optional<base::Image> emulatorOwnSurface(base::Region region);

private:
    // The processes' ports over the real pieces (engine_private.h, engine_adapters.cpp).
    class Adapters;

    // engine_cast.cpp: Cast, its option handlers and settings menu; the steps Cast borrows from
    // parts that are here (the caller's own hooks stay).
    void wireCast();
    void fillCastHooks();
    // engine_duel.cpp: the fish order, Duel and its settings; the Multiple Duelling Task and Cup
    // Drop beside the duel loop, and their hand-overs.
    void wireDuel();
    void wireMultipleDuelAndCupDrop();
    // The hidden trophy count the Duel process (or the Multiple Duelling Task) keeps.
    [[nodiscard]] std::optional<long long> trophyCount(bool multipleDuel) const;
    // engine_boss_hunt.cpp.
    void wireBossHunt();
    // engine_events.cpp: the Grand Tournament and Lucky Lures, their tabs' handlers and the Grand
    // Tournament settings menu.
    void buildEventProcesses();
    // engine_fishing_battle.cpp.
    void wireFishingBattle();
    // engine_challenge.cpp: the challenge scheduler, Cast's and the other processes' challenge
    // steps, the hand-over timers, and Challenge with Radar.
    void fillChallengeHooks(processes::DuelHooks& duel);
    void fillChallengeHooks(processes::EventHooks& hooks, std::string_view toCastTimer);
    void fillChallengeHooks(processes::BattleHooks& hooks);
    void fillChallengeHooks(processes::CupDropHooks& hooks);
    void fillChallengeCastHooks();
    void wireChallenge();
    void wireChallengeRadar();
    runtime::Timer& handOverTimer(std::string_view name);
    [[nodiscard]] runtime::Timer* findTimer(std::string_view name);
    // engine_supervision.cpp: restart and recovery, the restart page, the stuck detector and the
    // run log; what a stop writes there.
    void wireRestart();
    void onStopFor(const std::string& reason, bool fault);
    // Today's date ("YYYY-MM-DD"), as the diagnostic folders and the place table show it.
    [[nodiscard]] static std::string todayText();

    EngineParts p_;
    vision::TemplateLibrary library_;
    vision::PackLoadReport userPackReport_;
    std::unique_ptr<emulator::CaptureWindow> capture_;
    std::unique_ptr<emulator::ScreenComparer> comparer_;
    std::unique_ptr<input::MouseInput> mouse_;
    std::unique_ptr<input::KeySender> keys_;
    std::unique_ptr<emulator::DiscoveryUi> discoveryUi_;
    std::unique_ptr<emulator::EmulatorDiscovery> discovery_;
    std::unique_ptr<emulator::NumberReaders> readers_;
    std::unique_ptr<actions::GameActions> actions_;
    // The routines every process shares: the reward pop-ups, the bait toggle and the resource
    // collection (which collects the pop-ups it brings up).
    std::unique_ptr<actions::RewardPopups> rewards_;
    std::unique_ptr<actions::TrapToggle> traps_;
    std::unique_ptr<actions::ResourceCollection> resources_;
    std::unique_ptr<supervision::Watchdog> watchdog_;
    std::unique_ptr<online::InstallationIdentity> installation_;
    std::unique_ptr<service::ServiceClient> offlineClient_;
    std::unique_ptr<online::Downloader> refusingDownloader_;
    std::unique_ptr<online::InstallerVerifier> verifier_ = online::makeInstallerVerifier();
    std::unique_ptr<online::OnlineFeatures> online_;
    std::unique_ptr<Adapters> adapters_;
    std::unique_ptr<processes::CastProcess> cast_;
    std::unique_ptr<settings::CastSettings> castSettings_;
    std::unique_ptr<processes::FishOrder> fishOrder_;
    std::unique_ptr<processes::DuelProcess> duel_;
    std::unique_ptr<settings::DuelSettings> duelSettings_;
    std::unique_ptr<processes::BossHuntProcess> bossHunt_;
    std::unique_ptr<processes::GrandTournamentProcess> grandTournament_;
    std::unique_ptr<processes::LuckyLuresProcess> luckyLures_;
    std::unique_ptr<settings::GrandTourSettings> grandTourSettings_;
    std::unique_ptr<emulator::RadarThresholds> thresholds_;
    std::unique_ptr<processes::RoundPowers> roundPowers_;
    std::unique_ptr<processes::FishingBattleProcess> battle_;
    std::unique_ptr<settings::FisBatSettings> fisBatSettings_;
    std::unique_ptr<processes::ChallengeScheduler> challenge_;
    std::vector<processes::ChallengePlace> places_;  // dxMemKapisma: lives for the run
    std::unique_ptr<processes::ChallengeRadarProcess> challengeRadar_;
    std::unique_ptr<settings::ChallengeRadarSettings> challengeRadarSettings_;
    // Who armed `TmKapismaDuelBaslat`: Cup Drop (which announces its own hand-back) or the
    // challenge's casts.
    bool cupDropHandsBackToDuel_ = false;
    std::unique_ptr<processes::MultipleDuelTasks> multipleDuel_;
    std::unique_ptr<settings::MultipleDuelSettings> multipleDuelSettings_;
    std::unique_ptr<processes::CupDropProcess> cupDrop_;
    std::unique_ptr<supervision::RunLog> runLog_;
    std::unique_ptr<supervision::DiagnosticImages> diagnostics_;
    std::unique_ptr<supervision::RestartRecovery> recovery_;
    std::unique_ptr<supervision::RestartPage> restartPage_;
    std::unique_ptr<supervision::StuckDetector> stuck_;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace brenvale::engine
