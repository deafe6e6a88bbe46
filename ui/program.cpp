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
              // waiting underneath running, as the old message loop did.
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

    app_ = std::make_unique<app::Application>(
        app::Application::Dependencies{runtime_, dialogs_, *platform_.hotKeys, *platform_.system,
                                       *platform_.shell, makeOnlineService(), options_.dataFolder});
    reportError_ = [this](const std::string& m) { app_->showError(m); };

    // --- Online features: their windows' controls first, then the Qt windows over them. ---
    std::vector<vision::Image> helpPictures;
    for (const char* name : {"help1.png", "help2.png", "help3.png"})
        if (auto p = vision::readPng(options_.dataFolder / "help" / name))
            helpPictures.push_back(p.value());
    online_ = std::make_unique<features::OnlineFeatures>(
        *app_, features::OnlineDependencies{
                   serviceClient_ ? static_cast<service::ServiceClient&>(*serviceClient_)
                                  : static_cast<service::ServiceClient&>(offlineClient_),
                   *platform_.system,
                   *platform_.shell,
                   *platform_.userStore,
                   templates_,
                   *downloader_,
                   installerVerifier_,
                   options_.dataFolder,
                   features::programVersionText(),
                   {},
                   features::wallClockTimeOfDay,
                   features::newGuidText,
                   std::move(helpPictures)});
    onlineWindows_ = std::make_unique<OnlineWindows>(*app_, *online_, windows_, dispatch_, nullptr);
    online_->FormCreate();
    if (serviceConfigError_)
        runtime_.post([this] {
            dialogs_.message(*serviceConfigError_, "Brenvale", forms::MessageIcon::Warning);
        });

    // --- Developer windows: "Resim Sayfası" shows these views of TFmResim and TFmResimler. ---
    developerWindows_ = std::make_unique<DeveloperWindows>(*app_, templates_, windows_, dispatch_,
                                                           options_.dataFolder, nullptr);

    for (const auto& form : app_->windows()) {
        if (form.get() == &app_->mainForm() || form->name() == "TDmKontrol") continue;
        windows_.watch(*form);
    }
    mainWindow_ = std::make_unique<MainWindow>(*app_, dispatch_);
    mainWindow_->setWindowIcon(programIcon());
    dialogs_.setOwner(mainWindow_.get());
    if (options_.tray) tray_ = std::make_unique<Tray>(*app_, dispatch_);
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
    if (!config.configured()) return app::StartupServices::notConfigured();
    const service::EnvironmentSecretStore secrets;
    serviceClient_ = std::make_unique<service::MariaDbServiceClient>(
        config.config, secrets.servicePassword().value_or(""), std::chrono::seconds(10));
    return features::onlineStartup(std::make_unique<features::ServiceLink>(serviceClient_.get()),
                                   [this] { return online_.get(); });
}

}  // namespace brenvale::ui
