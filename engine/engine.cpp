#include "engine/engine.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "app/windows.h"
#include "emulator/window_search.h"
#include "input/background_play.h"
#include "online/machine_ids.h"
#include "online/online_windows.h"
#include "processes/cast/cast_options.h"
#include "processes/cast/cast_pictures.h"
#include "processes/challenge/radar_top_values.h"
#include "processes/fishing_battle/radar_values.h"
#include "runtime/silent_abort.h"
#include "vision/ocr/tesseract_ocr_engine.h"

namespace brenvale::engine {

namespace mc = app::main_controls;

std::shared_ptr<vision::OcrEngine> TesseractOcrFactory::create(
    const std::string& language, const std::filesystem::path& dataFolder, int /*engineMode*/) {
    // The engine always reads one line of digits, which is what the readers' mode 7 asks for.
    vision::TesseractOcrEngineOptions options;
    options.dataFolder = dataFolder;
    options.language = language;
    auto engine = vision::TesseractOcrEngine::create(options);
    if (!engine) return nullptr;
    return std::move(engine).value();
}

app::StartupServices offlineStartupServices() {
    app::StartupServices s = app::StartupServices::notConfigured();
    s.ocr = std::make_unique<TesseractOcrFactory>();
    return s;
}

namespace {

constexpr std::string_view kResimWindow = "TFmResim";
constexpr std::string_view kChallengeWindow = "TFmKapisma";
constexpr std::string_view kAdminWindow = "TFmYoneticiCalistir";

// The advice windows of discovery, shown modally through the program's dialogs; the stop is a
// click on "STOP All Catching (F9)".
class DialogsDiscoveryUi final : public emulator::DiscoveryUi {
public:
    explicit DialogsDiscoveryUi(app::Application& app) : app_(app) {}
    void showEmulatorError(bool withAdministratorLine) override {
        auto& f = app_.form("TFmHataIleti");
        if (withAdministratorLine) {
            f.get("administratorLabel").setVisible(true);
            f.get("runAsAdministratorButton").setVisible(true);
        }
        app_.dialogs().showModal(f);
    }
    void showNoEmulator() override { app_.dialogs().showModal(app_.form("TFmHataIleti2")); }
    void showBlueStacksAdvert() override {
        app_.dialogs().showModal(app_.form("TFmBlueStacksReklamKapat"));
    }
    void showMessage(const std::string& text) override { app_.dialogs().message(text, "Brenvale"); }
    void stopAllCatching() override { app_.button(mc::StopAll).click(); }

private:
    app::Application& app_;
};

// Installer downloads where no service says where to fetch from.
class RefusingDownloader final : public online::Downloader {
public:
    void start(const std::string&, const std::filesystem::path&, Progress, Done done) override {
        if (done) done("Downloads are off: no remote data service is configured.");
    }
    [[nodiscard]] bool running() const override { return false; }
};

std::string clockText(long long secondsOfDay) {
    secondsOfDay %= 24 * 3600;
    if (secondsOfDay < 0) secondsOfDay += 24 * 3600;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", secondsOfDay / 3600,
                  secondsOfDay / 60 % 60, secondsOfDay % 60);
    return text;
}

// The wall clock's time of day at a runtime instant: now, less how long ago the instant was.
std::string wallTimeOfDayAt(const runtime::Runtime& runtime, runtime::Instant at) {
    using namespace std::chrono;
    const auto now = system_clock::to_time_t(system_clock::now());
    // std::localtime is the portable call; its shared result is safe on the program's one thread.
    const std::tm* local = std::localtime(&now);
    if (local == nullptr) return clockText(0);
    const long long secondsNow = local->tm_hour * 3600LL + local->tm_min * 60LL + local->tm_sec;
    return clockText(secondsNow - duration_cast<seconds>(runtime.now() - at).count());
}

// Today's date, for the diagnostic folders' names.
std::string wallDate() {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

template <typename T>
T& ensure(forms::Form& form, std::string_view name) {
    if (T* c = form.find<T>(name)) return *c;
    return form.add<T>(std::string(name));
}

}  // namespace

// Cast's view of the real pieces.
class Engine::Adapters {
public:
    struct Readers final : actions::CastReaders {
        explicit Readers(emulator::NumberReaders& r) : readers(r) {}
        void CatchStarClassRead() override { readers.CatchStarClassRead(); }
        std::string CatchScoreRead() override {
            std::string score;
            readers.CatchScoreRead(score);
            return score;
        }
        void BalikRadarDegeriYeni() override { readers.BalikRadarDegeriYeni(); }
        emulator::NumberReaders& readers;
    };

    struct Emulator final : actions::EmulatorDiscovery {
        Emulator(emulator::EmulatorDiscovery& d, platform::WindowSystem& w, forms::SharedState& s)
            : discovery(d), windows(w), state(s) {}
        void PencereKontrolu(bool Boyutlandir) override { discovery.PencereKontrolu(Boyutlandir); }
        void ChromeKonumYakala() override { emulator::ChromeKonumYakala(windows, state); }
        emulator::EmulatorDiscovery& discovery;
        platform::WindowSystem& windows;
        forms::SharedState& state;
    };

    struct Records final : actions::CatchRecords {
        Records(online::CatchRecords& r, std::function<std::string(runtime::Instant)> t)
            : records(r), timeOfDayAt(std::move(t)) {}
        void appendCatch(const actions::CatchRow& row) override {
            records.appendFishRecord({timeOfDayAt(row.Saat), row.Score,
                                      static_cast<int>(row.OltaZaman), row.Yildiz,
                                      row.BalikSinifi});
        }
        void countStar(int stars) override { records.increaseStarCounter(stars); }
        [[nodiscard]] bool screenshotWanted(int stars) const override {
            return records.screenshotOptionChecked(stars);
        }
        void BalikYildizResimKaydet(std::string_view kind, std::string_view fishClass,
                                    int stars) override {
            records.BalikYildizResimKaydet(std::string(kind), std::string(fishClass), stars);
        }
        online::CatchRecords& records;
        std::function<std::string(runtime::Instant)> timeOfDayAt;
    };

    struct Service final : actions::ServiceHooks {
        Service(online::OnlineFeatures& o, const vision::TemplateLibrary& l)
            : online(o), library(l) {}
        void VersionCheck() override { online.update().VersionCheck(); }
        void CatchCountIncrease(int count) override {
            online.catchRecords().CatchCountIncrease(static_cast<online::CatchProcess>(count));
        }
        void KullaniciResimGonder(std::string_view process) override {
            online.catchRecords().KullaniciResimGonder(process);
        }
        void UserRecordLoad() override { online.userRecord().UserRecordLoad(); }
        void TemplateDownload() override { online.templates().TemplateDownload(); }
        // The start's one attempt at the service, its errors ignored: when the service is out of
        // reach the pack's own pictures may serve. Loaded when no picture Cast needs is missing.
        [[nodiscard]] bool TemplatesLoaded() const override {
            online.serviceStepAtProcessStart();
            return missingPictures().empty();
        }
        [[nodiscard]] std::vector<std::string> missingPictures() const override {
            return processes::missingCastPictures(library);
        }
        online::OnlineFeatures& online;
        const vision::TemplateLibrary& library;
    };

    Adapters(emulator::NumberReaders& r, emulator::EmulatorDiscovery& d, platform::WindowSystem& w,
             forms::SharedState& s, online::OnlineFeatures& o, const vision::TemplateLibrary& l,
             std::function<std::string(runtime::Instant)> t)
        : readers(r), emulator(d, w, s), records(o.catchRecords(), std::move(t)), service(o, l) {}

    Readers readers;
    Emulator emulator;
    Records records;
    Service service;
};

Engine::Engine(EngineParts parts) : p_(std::move(parts)) {
    app::Application& app = p_.app;
    platform::Platform& pf = p_.platform;
    auto& main = app.mainForm();
    auto& state = app.state();

    if (!p_.templatePack.empty()) {
        const auto report = library_.loadPack(p_.templatePack);
        if (!report.problems.empty())
            throw std::runtime_error("template pack " + p_.templatePack.string() + ": " +
                                     report.problems.front().message);
    }
    if (!p_.userPack.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(p_.userPack, ec))
            throw std::runtime_error("template pack " + p_.userPack.string() +
                                     ": there is no such folder");
        userPackReport_ = library_.loadPack(p_.userPack);
    }
    if (p_.servicePictures) p_.servicePictures(library_);
    if (!p_.timeOfDayAt)
        p_.timeOfDayAt = [&rt = p_.runtime](runtime::Instant at) {
            return wallTimeOfDayAt(rt, at);
        };

    // Controls of the capture window and the similarity readout that only the engine uses.
    auto& resim = app.form(kResimWindow);
    auto& cxMaskEdit10 = ensure<forms::MaskEdit>(resim, "cxMaskEdit10");
    auto& cxMaskEdit11 = ensure<forms::MaskEdit>(resim, "cxMaskEdit11");
    auto& cxMaskEdit9 = ensure<forms::MaskEdit>(main, "cxMaskEdit9");
    cxMaskEdit9.setVisible(false);
    auto& hiddenStatus = main.get<forms::StatusBar>(mc::HiddenStatusLine);

    capture_ = std::make_unique<emulator::CaptureWindow>(
        emulator::CaptureParts{*pf.windows, *pf.capture, state, hiddenStatus,
                               [&app] { app.stopFor(std::string(input::kEmulatorClosedStatus)); }});
    comparer_ = std::make_unique<emulator::ScreenComparer>(emulator::ComparerParts{
        capture_->ImageEnView1, capture_->ImageEnView3, library_, *capture_, p_.runtime,
        main.get<forms::MaskEdit>(mc::LastMatch), hiddenStatus, cxMaskEdit9});
    mouse_ = std::make_unique<input::MouseInput>(*pf.input, *pf.windows, app.waits(), state,
                                                 [&app, &hiddenStatus](const std::string& status) {
                                                     app.stopFor(status);
                                                     hiddenStatus.setText(status);
                                                 });
    // Every press and key of the program goes through the mouse's checked device, so none of
    // them can reach another window than the emulator.
    input::EmulatorOnlyInput& pressing = mouse_->device();
    keys_ = std::make_unique<input::KeySender>(pressing, app.dialogs(), p_.runtime);
    discoveryUi_ = std::make_unique<DialogsDiscoveryUi>(app);
    discovery_ = std::make_unique<emulator::EmulatorDiscovery>(emulator::DiscoveryParts{
        *pf.windows, pressing, *pf.system, state, *capture_, library_, *comparer_, app.waits(),
        *discoveryUi_, main.get<forms::MaskEdit>(mc::CropX), main.get<forms::MaskEdit>(mc::CropY),
        cxMaskEdit10, cxMaskEdit11});
    readers_ = std::make_unique<emulator::NumberReaders>(
        emulator::ReaderParts{*comparer_, library_, capture_->ImageEnView1, capture_->ImageEnView3,
                              *capture_, app.waits(), state});
    actions_ = std::make_unique<actions::GameActions>(actions::GameActions{
        *comparer_, library_, capture_->ImageEnView1, *mouse_, *keys_, pressing, app.waits(), state,
        main.get<forms::MaskEdit>(mc::StepTrace)});
    watchdog_ = std::make_unique<supervision::Watchdog>(supervision::WatchdogParts{
        app.timer("TmBalikTakip"), app.timer("TmBalikTakipCupDrop"), app.timer("TmRestart"),
        app.timer("TmManuelRestartSay"), main.get<forms::CheckBox>("cxCheckBox6"),
        main.get<forms::ComboBox>("cxComboBox31"), main.get<forms::MaskEdit>(mc::RestartSeconds),
        main.get<forms::Button>(mc::StopAll), main.find<forms::ComboBox>("cxComboBox1"),
        [&app](const std::string& reason, bool fault) { app.stopFor(reason, fault); }});

    installation_ = std::make_unique<online::InstallationIdentity>(*pf.system, *pf.userStore);
    if (!p_.serviceClient) offlineClient_ = std::make_unique<online::NotConfiguredClient>();
    if (!p_.downloader) refusingDownloader_ = std::make_unique<RefusingDownloader>();
    online_ = std::make_unique<online::OnlineFeatures>(
        app, online::OnlineDependencies{p_.serviceClient ? *p_.serviceClient : *offlineClient_,
                                        *installation_, *pf.shell, *pf.userStore, library_,
                                        p_.downloader ? *p_.downloader : *refusingDownloader_,
                                        *verifier_, p_.dataFolder, online::programVersionText(),
                                        [this] { return captureEmulator(); },
                                        [this] { return p_.timeOfDayAt(p_.runtime.now()); },
                                        online::newGuidText, std::move(p_.helpPictures),
                                        [this](base::Region r) { return emulatorOwnSurface(r); }});

    adapters_ = std::make_unique<Adapters>(*readers_, *discovery_, *pf.windows, state, *online_,
                                           library_, p_.timeOfDayAt);
    app.setStartupBindings([this] { actions_->bind(actions::kGaugeNeedleBindings); });
    fillCastHooks();
    cast_ = std::make_unique<processes::CastProcess>(processes::CastParts{
        *actions_, *watchdog_, main, app.form(kChallengeWindow), *pf.system, app.dialogs(),
        [&app](forms::Button& b) { app.armSpamGuard(b); }, adapters_->readers, adapters_->emulator,
        adapters_->records, adapters_->service, p_.castHooks});
    app.setProcess(app::StartButton::Cast, [this] { cast_->cxButton1000Click(); });

    // The resources window and its timer come with their own family; until then the option has
    // nothing to restart.
    processes::connectCastOptionHandlers(main, {});
    input::connectBackgroundPlay(main.get<forms::CheckBox>(app::main_controls::PlayInBackground),
                                 *pf.input, app.dialogs());
    castSettings_ = std::make_unique<settings::CastSettings>(main, app.dialogs(), p_.dataFolder);
    settings::connectCastSettingsMenu(app.form("TDmKontrol"), *castSettings_);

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
        adapters_->service, cast_->rewards(), cast_->traps(), cast_->resources(), *fishOrder_,
        std::move(duelHooks)});
    app.setProcess(app::StartButton::Duel, [this] { duel_->cxButton4000Click(); });
    processes::connectDuelOptionHandlers(
        main, [&app, &orderWindow] { (void)app.dialogs().showModal(orderWindow); });
    duelSettings_ = std::make_unique<settings::DuelSettings>(settings::DuelSettingsParts{
        main, app.form("TFmCupDrop"), orderWindow,
        [this]() -> const forms::Table& { return fishOrder_->dxMemData1(); },
        [this](const forms::Table& rows) { fishOrder_->setOrder(rows); },
        [this] { fishOrder_->cxButton2Click(); }, app.dialogs(), p_.dataFolder});
    settings::connectDuelSettingsMenu(app.form("TDmKontrol"), *duelSettings_);

    bossHunt_ = std::make_unique<processes::BossHuntProcess>(processes::BossHuntParts{
        *actions_, *watchdog_, main, *pf.system, app.dialogs(),
        [&app](forms::Button& b) { app.armSpamGuard(b); }, adapters_->emulator, adapters_->service,
        cast_->rewards(), [this] { castSettings_->CastSettingsReset(); },
        [&app](const std::string& reason) { app.stopFor(reason, false); }});
    app.setProcess(app::StartButton::BossHunt, [this] { bossHunt_->cxButton50000Click(); });
    processes::connectBossHuntOptionHandlers(main);
    wireDuelFamily();
    buildEventProcesses();
    wireFishingBattle();
    wireChallenge();
    wireRestart();
}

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
                                     cast_->rewards(),
                                     cast_->traps(),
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
    roundPowers_ = std::make_unique<processes::RoundPowers>(processes::RoundPowerParts{
        *actions_, main, cast_->traps(), *capture_, app.timer("TmFbRoundTimer"),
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
        *thresholds_, adapters_->emulator, adapters_->service, cast_->rewards(), cast_->resources(),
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

std::optional<long long> Engine::trophyCount(bool multipleDuel) const {
    const auto& edit = multipleDuel ? p_.app.mainForm().get<forms::MaskEdit>("cxMaskEdit49")
                                    : p_.app.form("TFmCupDrop").get<forms::MaskEdit>("cxMaskEdit3");
    return edit.number();
}

void Engine::wireDuelFamily() {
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
        cast_->rewards(), *duel_, std::move(hooks)});
    app.setProcess(app::StartButton::CupDrop, [this] { cupDrop_->cxButton6000Click(); });

    // `TmKapismaDuelBaslat` and `TmKapismaKupaDusurmeBaslat` (Duel or Cup Drop again, after the
    // other or after a challenge's casts) have one handler each for both hand-backs, in
    // engine_challenge.cpp.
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
            // started last names them.
            const bool event = state.RestartHangiIslem == "grand_tournament" ||
                               state.RestartHangiIslem == "lucky_lures" ||
                               state.RestartHangiIslem == "challenge_radar";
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

Engine::~Engine() {
    // The Application outlives the engine: nothing it runs may reach the parts going now.
    p_.app.setProcess(app::StartButton::Cast, {});
    p_.app.setProcess(app::StartButton::Duel, {});
    p_.app.setProcess(app::StartButton::BossHunt, {});
    p_.app.setProcess(app::StartButton::GrandTournament, {});
    p_.app.setProcess(app::StartButton::LuckyLures, {});
    p_.app.setProcess(app::StartButton::FishingBattle, {});
    p_.app.setProcess(app::StartButton::MultipleDuel, {});
    p_.app.setProcess(app::StartButton::CupDrop, {});
    p_.app.setProcess(app::StartButton::ChallengeRadar, {});
    p_.app.setAfterServiceStep({});
    *alive_ = false;
    for (const char* t :
         {"TmBalikTakip", "TmBalikTakipCupDrop", "TmManuelRestartSay", "TmKapismaKupaDusurmeBaslat",
          "TmKapismaDuelBaslat", "TmCokluDuelloBaslat"}) {
        p_.app.timer(t).stop();
        p_.app.timer(t).setHandler({});
    }
}

// Challenge with Radar: the process, its seconds counter, its tab's handlers and its settings.
void Engine::wireChallengeRadar() {
    app::Application& app = p_.app;
    auto& main = app.mainForm();
    auto& seconds = app.timer("TmCRBirSaatTakip");
    seconds.setHandler([&main] {
        auto& counter = main.get<forms::MaskEdit>("cxMaskE_ChallengeBirSaat");
        counter.setNumber(counter.numberOr(0) + 1);
    });
    auto hooks = p_.challengeRadarHooks;
    if (!hooks.castSettingsReset)
        hooks.castSettingsReset = [this] { castSettings_->CastSettingsReset(); };
    if (!hooks.ChallengeResultCollect)
        hooks.ChallengeResultCollect = [this](bool noEntry) {
            challenge_->ChallengeResultCollect(noEntry);
        };
    if (!hooks.KapismaBalikSec) hooks.KapismaBalikSec = [this] { challenge_->KapismaBalikSec(); };
    if (!hooks.RadarClassRecordThreshold)
        hooks.RadarClassRecordThreshold = [this](std::string_view fishClass) {
            (void)thresholds_->RadarClassRecordThreshold(fishClass);
        };
    challengeRadar_ =
        std::make_unique<processes::ChallengeRadarProcess>(processes::ChallengeRadarParts{
            *actions_, *watchdog_, main, *p_.platform.system, app.dialogs(),
            [&app](forms::Button& b) { app.armSpamGuard(b); }, adapters_->readers,
            adapters_->emulator, adapters_->records, adapters_->service, cast_->rewards(),
            cast_->traps(), seconds, app.timer("TmManuelRestartSay"), std::move(hooks)});
    app.setProcess(app::StartButton::ChallengeRadar,
                   [this] { challengeRadar_->cxButton30000Click(); });
    processes::connectChallengeRadarOptionHandlers(
        main, [&app] { (void)app.dialogs().showModal(app.form("TFmChallangeFishRecord")); });
    main.get<forms::Button>("cxButton44").clicked.connect([this, &app] {
        (void)readers_->KapismaKalanSureDegeri();
        app.dialogs().message(std::to_string(app.state().KapismaKalanSure));
    });
    challengeRadarSettings_ = std::make_unique<settings::ChallengeRadarSettings>(
        main, app.form("TFmChallangeFishRecord"), app.dialogs(), p_.dataFolder);
    settings::connectChallengeRadarSettingsMenu(app.form("TDmKontrol"), *challengeRadarSettings_);
}

std::string Engine::todayText() {
    return wallDate();
}

const forms::Table& Engine::fishRecords() const {
    return p_.app.form(online::records_controls::Window)
        .get<online::TableGrid>(online::records_controls::Grid)
        .table();
}

base::Image Engine::captureEmulator() {
    capture_->ResimYakala();
    return capture_->ImageEnView1;
}

std::optional<base::Image> Engine::emulatorOwnSurface(base::Region region) {
    const std::string& title = p_.app.state().PencereIsmi;
    if (title.empty()) return std::nullopt;
    const auto window = p_.platform.windows->findByTitle(title);
    if (!window || window->minimised) return std::nullopt;
    // Working-image pixel (x, y) shows window pixel (x - CropX, y - CropY).
    const auto crop = capture_->crop();
    auto pixels = capture_->CaptureWindowRect(
        window->handle, {region.x - crop.CropX, region.y - crop.CropY, region.x1 - crop.CropX,
                         region.y1 - crop.CropY});
    if (!pixels) return std::nullopt;
    return std::move(pixels).value();
}

}  // namespace brenvale::engine
