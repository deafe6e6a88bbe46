#include "ui/program.h"

#include <exception>

#include "app/instance_guard.h"
#include "service/service_config.h"
#include "vision/image_io.h"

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
        std::make_unique<features::InstallationIdentity>(*platform_.system, *platform_.userStore);
    app_ = std::make_unique<app::Application>(
        app::Application::Dependencies{runtime_, dialogs_, *platform_.hotKeys, *installation_,
                                       *platform_.shell, makeOnlineService(), options_.dataFolder});
    reportError_ = [this](const std::string& m) { app_->showError(m); };

    // --- The automation engine, with the online features; then the Qt windows over them. ---
    std::vector<vision::Image> helpPictures;
    for (const char* name : {"help1.png", "help2.png", "help3.png"})
        if (auto p = vision::readPng(options_.dataFolder / "help" / name))
            helpPictures.push_back(p.value());
    try {
        engine_ = std::make_unique<app::Engine>(app::EngineParts{*app_,
                                                                 platform_,
                                                                 runtime_,
                                                                 options_.dataFolder,
                                                                 options_.templatePack,
                                                                 options_.servicePictures,
                                                                 serviceClient_.get(),
                                                                 downloader_.get(),
                                                                 std::move(helpPictures),
                                                                 {},
                                                                 {},
                                                                 {}});
    } catch (const std::exception& e) {
        // Without its pictures the program cannot recognise the game; the windows stay usable.
        const std::string why = std::string("Brenvale cannot play: ") + e.what();
        runtime_.post(
            [this, why] { dialogs_.message(why, "Brenvale", forms::MessageIcon::Error); });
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

    app_->FormCreate();
    mainWindow_->show();
    return true;
}

app::StartupServices Program::makeOnlineService() {
    downloader_ = std::make_unique<features::CurlDownloader>(runtime_);
    const auto config = service::loadServiceConfig(options_.dataFolder);
    if (config.state == service::ServiceConfigLoad::State::Invalid)
        serviceConfigError_ = "The remote data service is off: " + config.error;
    if (!config.configured()) return app::offlineStartupServices();
    const service::EnvironmentSecretStore secrets;
    serviceClient_ = std::make_unique<service::MariaDbServiceClient>(
        config.config, secrets.servicePassword().value_or(""), std::chrono::seconds(10));
    auto services =
        features::onlineStartup(std::make_unique<features::ServiceLink>(serviceClient_.get()),
                                [this] { return engine_ ? &engine_->online() : nullptr; });
    services.ocr = std::make_unique<app::TesseractOcrFactory>();
    return services;
}

}  // namespace brenvale::ui
