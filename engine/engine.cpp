#include "engine/engine.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "app/windows.h"
#include "engine/engine_private.h"
#include "online/machine_ids.h"
#include "online/online_windows.h"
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

}  // namespace

std::string wallDate() {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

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
    rewards_ = std::make_unique<actions::RewardPopups>(*actions_);
    traps_ = std::make_unique<actions::TrapToggle>(*actions_);
    resources_ = std::make_unique<actions::ResourceCollection>(
        *actions_, [this] { rewards_->RewardPopupCollect(); });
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
    wireCast();
    wireDuel();
    wireBossHunt();
    wireMultipleDuelAndCupDrop();
    buildEventProcesses();
    wireFishingBattle();
    wireChallenge();
    wireRestart();
    // A process that hands over arms the next one's timer before it presses STOP.
    app.setStopIsHandOver([this] { return handOverPending(); });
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
    p_.app.setStopIsHandOver({});
    *alive_ = false;
    for (const char* t :
         {"TmBalikTakip", "TmBalikTakipCupDrop", "TmManuelRestartSay", "TmKapismaKupaDusurmeBaslat",
          "TmKapismaDuelBaslat", "TmCokluDuelloBaslat"}) {
        p_.app.timer(t).stop();
        p_.app.timer(t).setHandler({});
    }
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
