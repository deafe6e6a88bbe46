#include "ui/program.h"

#include <exception>

#include "app/instance_guard.h"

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

    app_ = std::make_unique<app::Application>(app::Application::Dependencies{
        runtime_, dialogs_, *platform_.hotKeys, *platform_.system, *platform_.shell,
        app::StartupServices::notConfigured(), options_.dataFolder});
    reportError_ = [this](const std::string& m) { app_->showError(m); };

    for (const auto& form : app_->windows()) {
        if (form.get() == &app_->mainForm() || form->name() == "TDmKontrol") continue;
        windows_.watch(*form);
    }
    mainWindow_ = std::make_unique<MainWindow>(*app_, dispatch_);
    mainWindow_->setWindowIcon(programIcon());
    dialogs_.setOwner(mainWindow_.get());
    if (options_.tray) tray_ = std::make_unique<Tray>(*app_, dispatch_);

    app_->FormCreate();
    mainWindow_->show();
    return true;
}

}  // namespace brenvale::ui
