#include "ui/program.h"

#include "tools/pack/pack.h"

#include <exception>

#include <QMenu>
#include <QPushButton>

#include "app/instance_guard.h"
#include "app/windows.h"
#include "emulator/restart_presets.h"
#include "files/image_io.h"
#include "online/desktop_trust.h"
#include "online/machine_ids.h"
#include "runtime/off_thread.h"
#include "service/service_config.h"
#include "ui/duel/fish_order_view.h"

namespace brenvale::ui {

Program::Program(QtRuntime& runtime, platform::Platform& platform, ProgramOptions options)
    : runtime_(runtime),
      platform_(platform),
      options_(std::move(options)),
      dispatch_([this](std::function<void()> action) {
          runtime_.post([this, action = std::move(action)] {
              // An error in one handler goes to the error box and leaves any process that was
              // waiting underneath running.
              try {
                  action();
              } catch (const std::exception& e) {
                  if (reportError_) reportError_(e.what());
              }
          });
      }),
      windows_(runtime, dispatch_, nullptr),
      dialogs_(runtime, windows_) {
    runtime_.setErrorHandler([this](const std::string& m) {
        if (reportError_) reportError_(m);
    });
}

Program::~Program() {
    runtime_.setErrorHandler({});
    if (app_) app_->FormDestroy();
    // Widgets first: they show the forms that the Application owns.
    tray_.reset();
    mainWindow_.reset();
    windows_.closeAll();
}

bool Program::start() {
    auto lock = app::acquireInstanceGuard(*platform_.singleInstance, dialogs_, runtime_,
                                          options_.relaunched);
    if (!lock) return false;
    lock_ = std::move(*lock);

    // The identity the service knows this installation by, also shown by "Resim Sayfası".
    installation_ =
        std::make_unique<online::InstallationIdentity>(*platform_.system, *platform_.userStore);
    app_ = std::make_unique<app::Application>(
        app::Application::Dependencies{runtime_, dialogs_, *platform_.hotKeys, *installation_,
                                       *platform_.shell, makeOnlineService(), options_.dataFolder});
    reportError_ = [this](const std::string& m) { app_->showError(m); };
    if (plainServiceConnection_)
        app_->mainForm()
            .get<forms::Label>(app::main_controls::ServiceStatus)
            .setCaption(
                "Warning: the service connection is not encrypted (tls=none, this "
                "computer only).");

    // --- The automation engine, with the online features; then the Qt windows over them. ---
    std::vector<base::Image> helpPictures;
    for (const char* name : {"help1.png", "help2.png", "help3.png"})
        if (auto p = files::readPng(options_.dataFolder / "help" / name))
            helpPictures.push_back(p.value());
    try {
        engine_ = std::make_unique<engine::Engine>(
            engine::EngineParts{.app = *app_,
                                .platform = platform_,
                                .runtime = runtime_,
                                .dataFolder = options_.dataFolder,
                                .templatePack = options_.templatePack,
                                .servicePictures = options_.servicePictures,
                                .serviceClient = serviceClient_.get(),
                                .downloader = downloader_.get(),
                                .helpPictures = std::move(helpPictures),
                                .userPack = options_.userPack});
    } catch (const std::exception& e) {
        // Without its pictures the program cannot recognise the game; the windows stay usable.
        const std::string why = std::string("Brenvale cannot play: ") + e.what();
        runtime_.post(
            [this, why] { dialogs_.message(why, "Brenvale", forms::MessageIcon::Error); });
    }
    if (engine_ && !options_.userPack.empty()) {
        // Said once, at start-up: which processes this pack cannot serve.
        const std::string lacking = pack::lackingProcessesText(pack::verifyPack(options_.userPack));
        if (!lacking.empty())
            runtime_.post([this, lacking] {
                dialogs_.message(lacking, "Brenvale", forms::MessageIcon::Information);
            });
    }
    if (engine_) {
        onlineWindows_ =
            std::make_unique<OnlineWindows>(*app_, engine_->online(), windows_, dispatch_, nullptr);
        engine_->online().FormCreate();
    }
    if (serviceConfigError_)
        runtime_.post([this] {
            dialogs_.message(*serviceConfigError_, "Brenvale", forms::MessageIcon::Warning);
        });

    // --- Developer windows: "Resim Sayfası" shows these views of TFmResim and TFmResimler. ---
    developerWindows_ =
        std::make_unique<DeveloperWindows>(*app_, engine_ ? engine_->templates() : noTemplates_,
                                           windows_, dispatch_, options_.dataFolder, nullptr);
    if (engine_) {
        emulator::CaptureWindow& cw = engine_->capture();
        developerWindows_->connectCaptureWindow([&cw] {
            return CaptureWindowState{cw.ImageEnView1, cw.ImageEnView3, cw.crop()};
        });
    }

    for (const auto& form : app_->windows()) {
        if (form.get() == &app_->mainForm() || form->name() == "TDmKontrol") continue;
        windows_.watch(*form);
    }
    mainWindow_ = std::make_unique<MainWindow>(*app_, dispatch_);
    mainWindow_->setWindowIcon(programIcon());
    dialogs_.setOwner(mainWindow_.get());
    if (options_.tray) tray_ = std::make_unique<Tray>(*app_, dispatch_);
    if (onlineWindows_)
        onlineWindows_->followLiveChatButton(mainWindow_->widgetOf("liveChatButton"));
    attachPresetMenu();
    if (engine_) {
        // The fish order window has a view of its own, opened by the Duel page's order button.
        auto& order = app_->form("TFmBalikSiralama");
        windows_.adopt(
            order, new FishOrderDialog(order, engine_->fishOrder(), dispatch_, mainWindow_.get()));
    }
    // The windows that open beside the main window (Cup Drop's, the challenge windows).
    for (const auto& place : app::kWindowPlaces)
        windows_.placeBeside(app_->form(place.window), mainWindow_.get(),
                             QPoint(place.right, place.down));

    app_->FormCreate();
    mainWindow_->show();
    return true;
}

// "Load preset": the drop-down of the 45 presets, each entry loading its preset on the page.
void Program::attachPresetMenu() {
    auto* button = qobject_cast<QPushButton*>(mainWindow_->widgetOf("cxButton35"));
    if (engine_ == nullptr || button == nullptr) return;
    auto* menu = new QMenu(button);
    menu->addAction(QString::fromUtf8(emulator::kPresetMenuTitle.data(),
                                      static_cast<int>(emulator::kPresetMenuTitle.size())))
        ->setEnabled(false);
    const auto presets = emulator::restartPresets();
    for (const auto& row : emulator::restartPresetRows()) {
        auto* sub = menu->addMenu(
            QString::fromUtf8(row.emulator.data(), static_cast<int>(row.emulator.size())));
        sub->addAction(QString::fromUtf8(emulator::kPresetSubmenuTitle.data(),
                                         static_cast<int>(emulator::kPresetSubmenuTitle.size())))
            ->setEnabled(false);
        for (std::size_t i = 0; i < presets.size(); ++i) {
            if (presets[i].row != &row) continue;
            const auto caption = presets[i].caption();
            QObject::connect(
                sub->addAction(QString::fromUtf8(caption.data(), static_cast<int>(caption.size()))),
                &QAction::triggered,
                [this, i] { dispatch_([this, i] { engine_->restartPage().loadPreset(i); }); });
        }
    }
    button->setMenu(menu);
}

app::StartupServices Program::makeOnlineService() {
    downloader_ = std::make_unique<online::CurlDownloader>(runtime_);
    // Taken from the environment first, configured or not, so no program started later sees it.
    secrets_ = online::makeSecretStore(options_.dataFolder);
    const auto config = service::loadServiceConfig(options_.dataFolder);
    if (config.state == service::ServiceConfigLoad::State::Invalid)
        serviceConfigError_ = "The remote data service is off: " + config.error;
    if (!config.configured()) return engine::offlineStartupServices();
    plainServiceConnection_ = config.config.tls == service::TlsMode::Plain;
    service::ClientOptions client;
    client.secrets = secrets_.get();
    try {
        client.installation = online::currentMachineIds(*installation_);
    } catch (const std::exception&) {
        // Unidentified: the configured account only; the features say why when they call.
    }
    // Connects and calls run on a worker while the window keeps pumping its events.
    client.runBlocking = [this](const std::function<void()>& job) {
        runtime::runOffThread(runtime_, job);
    };
    serviceClient_ = std::make_unique<service::MariaDbServiceClient>(
        config.config, secrets_->servicePassword().value_or(""), std::move(client));
    auto services =
        online::onlineStartup(std::make_unique<online::ServiceLink>(serviceClient_.get()),
                              [this] { return engine_ ? &engine_->online() : nullptr; });
    services.ocr = std::make_unique<engine::TesseractOcrFactory>();
    return services;
}

}  // namespace brenvale::ui
