#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/application.h"
#include "engine/engine.h"
#include "online/curl_downloader.h"
#include "online/machine_ids.h"
#include "online/online.h"
#include "platform/platform.h"
#include "service/mariadb_service_client.h"
#include "ui/binders.h"
#include "ui/dev/developer_windows.h"
#include "ui/form_windows.h"
#include "ui/main_window.h"
#include "ui/online/online_windows_qt.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_runtime.h"
#include "ui/tray.h"

namespace brenvale::ui {

struct ProgramOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path templatePack;  // the folder of template pictures to play with
    // The user's own pack over it, partial or whole; empty: none.
    std::filesystem::path userPack;
    // The pictures a simulated game's service delivers; empty for a real emulator.
    std::function<void(vision::TemplateLibrary&)> servicePictures;
    bool relaunched = false;  // started by the administrator relaunch ("/restart")
    bool tray = true;
};

// The desktop program put together: the single-instance guard, the Application on the Qt runtime,
// the main window, the other windows, the dialogs and the tray. Needs a QApplication.
class Program {
public:
    Program(QtRuntime& runtime, platform::Platform& platform, ProgramOptions options);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs the guard, creates the windows and shows the main one. False when this copy must end
    // (another copy runs); the user has been told.
    bool start();

    [[nodiscard]] app::Application& application() { return *app_; }
    [[nodiscard]] MainWindow& mainWindow() { return *mainWindow_; }
    [[nodiscard]] FormWindows& formWindows() { return windows_; }
    [[nodiscard]] const Dispatch& dispatch() const { return dispatch_; }
    // The automation engine; null when it could not be built (the user has been told why).
    [[nodiscard]] engine::Engine* engine() { return engine_.get(); }
    [[nodiscard]] vision::TemplateLibrary& templates() {
        return engine_ ? engine_->templates() : noTemplates_;
    }
    // The views of the capture and template windows; connect the capture window here.
    [[nodiscard]] DeveloperWindows& developerWindows() { return *developerWindows_; }

private:
    void attachPresetMenu();

    QtRuntime& runtime_;
    platform::Platform& platform_;
    ProgramOptions options_;
    std::function<void(const std::string&)> reportError_;
    Dispatch dispatch_;
    FormWindows windows_;
    QtDialogs dialogs_;
    std::unique_ptr<platform::InstanceLock> lock_;
    std::unique_ptr<online::InstallationIdentity> installation_;

    // The online service and its features (made in start(), before the application uses them).
    [[nodiscard]] app::StartupServices makeOnlineService();
    std::unique_ptr<service::SecretStore> secrets_;
    std::unique_ptr<service::MariaDbServiceClient> serviceClient_;
    std::optional<std::string> serviceConfigError_;
    bool plainServiceConnection_ = false;  // tls=none: said in the bottom panel
    std::unique_ptr<online::CurlDownloader> downloader_;
    vision::TemplateLibrary noTemplates_;  // what the developer windows show without an engine

    // Destroyed in the reverse order: the windows over the engine first, the engine before the
    // Application whose forms and timers it uses.
    std::unique_ptr<app::Application> app_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<OnlineWindows> onlineWindows_;
    std::unique_ptr<DeveloperWindows> developerWindows_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<Tray> tray_;
};

}  // namespace brenvale::ui
