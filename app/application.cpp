#include "app/application.h"

#include <exception>
#include <stdexcept>

#include "app/windows.h"
#include "runtime/silent_abort.h"
#include "service/machine_id.h"

namespace brenvale::app {

namespace {

using namespace std::chrono_literals;
namespace mc = main_controls;
using Mode = runtime::Timer::Mode;

constexpr std::string_view kMain = "TFmMain";
constexpr std::string_view kChallengeWindow = "TFmKapisma";
constexpr std::string_view kAdminWindow = "TFmYoneticiCalistir";
constexpr std::string_view kEmulatorErrorWindow = "TFmHataIleti";
constexpr std::string_view kNoEmulatorWindow = "TFmHataIleti2";
constexpr std::string_view kRelaunchTimer = "relaunchTimer";

// The start-up step looks for the service connection this often, this many times.
constexpr runtime::Duration kConnectionPoll = 2s;
constexpr int kConnectionPolls = 5;

std::string timerKey(std::string_view window, std::string_view name) {
    std::string key(window);
    key += '.';
    key += name;
    return key;
}

}  // namespace

Application::Application(Dependencies deps)
    : runtime_(deps.runtime),
      dialogs_(deps.dialogs),
      hotKeys_(deps.hotKeys),
      system_(deps.system),
      shell_(deps.shell),
      startup_(std::move(deps.startup)),
      dataFolder_(std::move(deps.dataFolder)),
      waits_(runtime_, state_.Durdur,
             [this] { statusLine().set(0, "READY", forms::colours::Green); }),
      windows_(createWindows()) {
    startup_.completeWithDefaults();

    const std::string main(kMain);
    addTimer(main, "TmVeriCek", 1000ms);
    addTimer(main, "TmSpamTimer", 2000ms);
    addTimer(main, "TmHintGizle", 5000ms);
    // Owned by the watchdog, restart, challenge, duel-task, battle and chat logic.
    addTimer(main, "TmBalikTakip", 120000ms);
    addTimer(main, "TmBalikTakipCupDrop", 180000ms);
    addTimer(main, "TmRestart", 3000ms);
    addTimer(main, "TmManuelRestartSay", 1000ms, Mode::Repeating);
    addTimer(main, "TmCRBirSaatTakip", 1000ms, Mode::Repeating);
    addTimer(main, "TmCokluDuelloBaslat", 1000ms);
    addTimer(main, "TmKapismaKupaDusurmeBaslat", 3000ms);
    addTimer(main, "TmKapismaDuelBaslat", 3000ms);
    addTimer(main, "TmFbRoundTimer", 3000ms);
    addTimer(main, "TmChatKontrol", 10000ms);
    addTimer(main, "TmChatButtonYak", 500ms, Mode::Repeating);
    addTimer(kChallengeWindow, "TmTekrarBalikSec", 1000ms, Mode::Repeating);
    addTimer("TDmKontrol", "TmRetartTekrarBekleme", 90000ms);
    addTimer(kAdminWindow, std::string(kRelaunchTimer), 1500ms);
    addTimer(kEmulatorErrorWindow, std::string(kRelaunchTimer), 1500ms);

    connectHandlers();
    // Until a process of this version fills its start button, starting it says it is not here.
    for (const auto& row : kProcessesInThisVersion)
        if (!row.available)
            setProcess(row.start, [this, b = row.start] {
                statusLine().set(0, notAvailableText(b), forms::colours::Red);
            });
}

Application::~Application() = default;

forms::Form& Application::form(std::string_view name) const {
    for (const auto& f : windows_)
        if (f->name() == name) return *f;
    throw std::out_of_range("no such window: " + std::string(name));
}

forms::Button& Application::button(std::string_view name) const {
    return mainForm().get<forms::Button>(name);
}

forms::Button& Application::startButton(StartButton b) const {
    return button(startButtonName(b));
}

runtime::Timer& Application::timer(std::string_view name, std::string_view window) const {
    const auto it = timers_.find(timerKey(window, name));
    if (it == timers_.end())
        throw std::out_of_range("window " + std::string(window) +
                                " has no such timer: " + std::string(name));
    return *it->second;
}

runtime::Timer& Application::addTimer(std::string_view window, std::string name,
                                      runtime::Duration interval, runtime::Timer::Mode mode) {
    auto key = timerKey(window, name);
    if (timers_.count(key) != 0)
        throw std::invalid_argument("window " + std::string(window) +
                                    " already has a timer named " + name);
    auto t = std::make_unique<runtime::Timer>(runtime_, std::move(name), interval, mode);
    auto& ref = *t;
    timers_.emplace(std::move(key), std::move(t));
    return ref;
}

PageControl& Application::pageControl(std::string_view name) const {
    return mainForm().get<PageControl>(name);
}

forms::StatusBar& Application::statusLine() const {
    return mainForm().get<forms::StatusBar>(mc::StatusLine);
}

void Application::connectHandlers() {
    for (std::size_t i = 0; i < kStartButtonCount; ++i) {
        const auto b = static_cast<StartButton>(i);
        startButton(b).clicked.connect([this, b] { runProcess(b); });
    }
    button(mc::StopAll).clicked.connect([this] { cxButton3Click(); });
    button(mc::CapturePage).clicked.connect([this] { capturePageButtonClick(); });

    timer("TmVeriCek").setHandler([this] { TmVeriCekTimer(); });
    timer("TmSpamTimer").setHandler([this] { TmSpamTimerTimer(); });
    timer("TmHintGizle").setHandler([this] { hideBalloonHint(); });

    for (std::string_view pc : {mc::PageControl, mc::CastPages, mc::DuelPages, mc::EventPages})
        pageControl(pc).pageChanging.connect([this, pc](int index) { onPageChanging(pc, index); });

    for (std::string_view w : {kAdminWindow, kEmulatorErrorWindow}) {
        auto& f = form(w);
        f.get<forms::Button>("runAsAdministratorButton").clicked.connect([this, w] {
            runAsAdministratorClick(w);
        });
        timer(kRelaunchTimer, w).setHandler([this, w] { relaunchTimerTimer(w); });
    }
    auto closeWith = [](forms::Form& f, forms::ModalResult r) {
        f.setModalResult(r);
        f.hide();
    };
    auto& admin = form(kAdminWindow);
    admin.get<forms::Button>("cancelButton").clicked.connect([&admin, closeWith] {
        closeWith(admin, forms::ModalResult::Cancel);
    });
    for (std::string_view w : {kEmulatorErrorWindow, kNoEmulatorWindow}) {
        auto& f = form(w);
        f.get<forms::Button>("okButton").clicked.connect([&f, closeWith] {
            closeWith(f, forms::ModalResult::Ok);
        });
    }

    hotKeys_.setHandler([this](int id) { onHotKey(id); });
}

void Application::setProcess(StartButton b, std::function<void()> process) {
    processes_.at(static_cast<std::size_t>(b)) = std::move(process);
}

void Application::runProcess(StartButton b) {
    // A copy: the hook may be replaced while its process runs.
    const auto process = processes_.at(static_cast<std::size_t>(b));
    if (!process) return;
    clearStopReason();
    try {
        process();
    } catch (const runtime::SilentAbort&) {
        // A stop: the process has unwound; nothing to report.
    }
}

void Application::armSpamGuard(forms::Button& startButtonOfProcess) {
    startButtonOfProcess.setEnabled(false);
    timer("TmSpamTimer").start();
}

void Application::TmSpamTimerTimer() {
    timer("TmSpamTimer").stop();
    for (std::string_view name : kSpamGuardButtons) button(name).setEnabled(true);
}

void Application::FormCreate() {
    state_.BalikTutmaSayisi = 0;
    failedHotKeys_.clear();
    for (const auto& e : kHotKeys) {
        auto atom = hotKeys_.addAtom(std::string(e.atom));
        if (!atom) {
            failedHotKeys_.emplace_back(e.keyName);
            continue;
        }
        state_.*e.field = *atom;
        if (!hotKeys_.registerHotKey(*atom, e.virtualKey)) failedHotKeys_.emplace_back(e.keyName);
    }
    // Said once, after the window is up, instead of the key silently never arriving.
    if (!failedHotKeys_.empty()) runtime_.post([this] { reportFailedHotKeys(); });
    timer("TmVeriCek").start();
}

void Application::reportFailedHotKeys() {
    std::string keys;
    for (const auto& k : failedHotKeys_) {
        if (!keys.empty()) keys += ", ";
        keys += k;
    }
    dialogs_.message("These hot keys could not be registered because another program holds them: " +
                         keys + ".\r\nUse the buttons or the tray menu instead.",
                     "Brenvale", forms::MessageIcon::Warning);
}

void Application::TmVeriCekTimer() {
    timer("TmVeriCek").stop();
    if (startupStepRan_) return;
    startupStepRan_ = true;

    if (onStartupBindings_) onStartupBindings_();
    // A test that cannot tell counts as elevated: better no advice than advice that is wrong.
    state_.ProgramYoneticiOlarakCalisti = system_.isProcessElevated().valueOr(true);

    bool serviceAnswered = false;
    [&] {
        auto& connection = *startup_.connection;
        if (connection.state() == ServiceConnection::State::NotConfigured) {
            // Nothing to wait for; say it once where it does not get in the way.
            mainForm()
                .get<forms::Label>(mc::ServiceStatus)
                .setCaption(std::string(kServiceNotConfigured));
            return;
        }
        for (int polls = 0;
             connection.state() != ServiceConnection::State::Open && polls < kConnectionPolls;
             ++polls)
            waits_.pumpWithoutAbort(kConnectionPoll);
        if (connection.state() != ServiceConnection::State::Open) {
            dialogs_.message(std::string(kNoConnectionMessage), "Brenvale");
            return;
        }
        try {
            startup_.userRecord->UserRecordLoad();
            serviceAnswered = true;
            startup_.versionChecker->VersionCheck();
            startup_.templates->TemplateDownload();
        } catch (const std::exception& e) {
            showError(e.what());
        }
    }();
    if (afterServiceStep_) afterServiceStep_(serviceAnswered);

    // The OCR engine needs only its language data, not the service: made in every case.
    try {
        state_.OCR = startup_.ocr->create("eng", dataFolder_, 7);
    } catch (const std::exception&) {
        state_.OCR.reset();
    }
}

void Application::FormDestroy() {
    for (const auto& e : kHotKeys) {
        int& id = state_.*e.field;
        if (id == 0) continue;
        (void)hotKeys_.unregisterHotKey(id);
        (void)hotKeys_.deleteAtom(id);
        id = 0;
    }
}

bool Application::busy() const {
    return state_.CastIslemi || state_.DuelIslemi || state_.CupDropIslemi ||
           state_.FishingBattleIslemi;
}

void Application::onHotKey(int id) {
    if (id == 0) return;
    for (const auto& e : kHotKeys) {
        if (state_.*e.field != id) continue;
        switch (e.action) {
            case HotKeyEntry::Action::Start:
                // The busy rule guards only the start hot keys.
                if (busy())
                    showBusyHint();
                else
                    startButton(*e.start).click();
                return;
            case HotKeyEntry::Action::StopAll:
                button(mc::StopAll).click();
                return;
            case HotKeyEntry::Action::ToggleStopAfterCatch: {
                auto& box = mainForm().get<forms::CheckBox>(mc::StopAfterCatch);
                box.setChecked(!box.checked());
                return;
            }
        }
    }
}

void Application::showBusyHint() {
    platform::Point at{30, -30};
    if (screenRectOf_) {
        if (const auto r = screenRectOf_(mc::StopAll)) at = {r->left + 30, r->bottom - 30};
    }
    hint_ = {true, std::string(kBusyHintCaption), std::string(kBusyHintText), at};
    balloonHintChanged.emit();
    timer("TmHintGizle").start();
}

void Application::hideBalloonHint() {
    timer("TmHintGizle").stop();
    if (!hint_.visible) return;
    hint_.visible = false;
    balloonHintChanged.emit();
}

void Application::trayEntryClicked(std::size_t index) {
    const auto& entry = kTrayMenu.at(index);
    switch (entry.kind) {
        case TrayEntry::Kind::ClickButton:
            button(entry.button).click();
            break;
        case TrayEntry::Kind::CheckStopAfterCatch:
            StopafterthecatchingF101Click();
            break;
        case TrayEntry::Kind::Separator:
            break;
    }
}

void Application::StopafterthecatchingF101Click() {
    mainForm().get<forms::CheckBox>(mc::StopAfterCatch).setChecked(true);
}

void Application::cxButton3Click() {
    timer("TmBalikTakip").stop();
    timer("TmBalikTakipCupDrop").stop();
    timer("TmCRBirSaatTakip").stop();
    if (!stopIsHandOver_ || !stopIsHandOver_())
        mainForm().get<forms::MaskEdit>(mc::RestartSeconds).setNumber(0);
    timer("TmTekrarBalikSec", kChallengeWindow).stop();
    ResetToReady();
}

void Application::ResetToReady() {
    state_.KapismaBaslatildi = false;
    state_.KapismaFishingBattleBaslatildi = false;
    state_.KapismaDuelloBaslatildi = false;
    form(kChallengeWindow).get<forms::MaskEdit>("cxMaskEdit3").setNumber(0);
    statusLine().set(0, "READY", forms::colours::Green);
    mainForm().get(mc::MultipleDuelGrid).setEnabled(true);
    state_.CokluDuelloGorevleri = false;
    state_.CastIslemi = false;
    state_.CupDropIslemi = false;
    state_.DuelIslemi = false;
    state_.FishingBattleIslemi = false;
    state_.ProcessRunning = false;
    hideBalloonHint();
    state_.Durdur = false;  // every wait of a running process aborts it from here
    mainForm().get<forms::CheckBox>(mc::StopAfterCatch).setChecked(false);
    button(mc::RestartTest).setEnabled(true);
    timer("TmTekrarBalikSec", kChallengeWindow).stop();
}

void Application::cxGroupBox5Click() {
    startButton(StartButton::Cast).click();
}

void Application::FormKeyUp(KeyRelease key) {
    auto& f = mainForm();
    auto flip = [](forms::Control& c) { c.setVisible(!c.visible()); };
    if (key.virtualKey == vk::F9 && key.ctrl && key.shift) {
        flip(f.get(mc::CapturePage));
        flip(f.get(mc::CropX));
        flip(f.get(mc::CropY));
    } else if (key.virtualKey == vk::F12 && key.ctrl) {
        flip(f.get(mc::StepTrace));
        flip(f.get(mc::LastMatch));
    } else if (key.virtualKey == vk::F2 && key.ctrl) {
        auto& pages = pageControl(mc::PageControl);
        const int developer = pages.indexOf("1");
        const bool show = !pages.tabVisible(developer);
        pages.setTabVisible(developer, show);
        f.get(mc::StepTrace).setVisible(show);
        f.get(mc::LastMatch).setVisible(true);
    }
}

void Application::onPageChanging(std::string_view pc, int index) {
    const auto menu = settingsMenuFor(pc, index, pageControl(mc::CastPages).activePage(),
                                      pageControl(mc::DuelPages).activePage());
    if (!menu || *menu == contextMenu_) return;
    contextMenu_ = *menu;
    contextMenuChanged.emit();
}

std::vector<SettingsMenuEntry> Application::contextMenuEntries() const {
    const auto* row = settingsMenuRow(contextMenu_);
    if (row == nullptr) return {};
    return {row->entries.begin(), row->entries.end()};
}

void Application::contextMenuEntryClicked(std::string_view button) {
    if (button.empty()) return;
    form("TDmKontrol").get<forms::Button>(button).click();
}

void Application::capturePageButtonClick() {
    // The identifier the service knows this machine by, for the developer window only: never on
    // the main window, where anyone looking at the screen (or a screenshot of it) would see it.
    if (const auto id = system_.machineIdentity())
        form("TFmResim")
            .setCaption("Resim Sayfası — machine " + service::machineIdsFrom(*id).d_makine_kodu);
    form("TFmResim").show();
    form("TFmResimler").show();
}

void Application::runAsAdministratorClick(std::string_view window) {
    auto& b = form(window).get<forms::Button>("runAsAdministratorButton");
    if (window == kAdminWindow) b.setEnabled(false);
    button(mc::StopAll).click();
    timer(kRelaunchTimer, window).start();
}

void Application::relaunchTimerTimer(std::string_view window) {
    timer(kRelaunchTimer, window).stop();
    const auto started = shell_.relaunchElevated("/restart");
    if (started) {
        closeRequested.emit();
        return;
    }
    // A refused prompt leaves this copy running, so the user is not left with no program.
    form(window).get<forms::Button>("runAsAdministratorButton").setEnabled(true);
    dialogs_.message(
        "The program could not be started as administrator: " + started.error().message, "Brenvale",
        forms::MessageIcon::Warning);
}

void Application::stopFor(const std::string& reason, bool fault) {
    stopReason_ = reason;
    stoppedFor.emit(reason, fault);
    button(mc::StopAll).click();
    statusLine().set(1, "Stopped: " + reason, forms::colours::Red);
}

void Application::clearStopReason() {
    stopReason_.clear();
    statusLine().set(1, "", forms::colours::Red);
}

void Application::showError(const std::string& message) {
    dialogs_.message(message, "Brenvale", forms::MessageIcon::Error);
}

}  // namespace brenvale::app
