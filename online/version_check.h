#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "app/startup_services.h"
#include "platform/platform.h"
#include "service/service_client.h"

namespace brenvale::online {

// The memo lines for one version row: "New Version : " and the version, an empty line, then one
// line per "-" of the description, cut by the rule the service's texts are written for.
[[nodiscard]] std::vector<std::string> updateMemoLines(std::string_view versiyon,
                                                       std::string_view guncelleme_aciklama);

// Downloads one file. Runs on the program's runtime (progress and completion are events), so the
// window stays alive while it works.
class Downloader {
public:
    using Progress = std::function<void(std::int64_t received, std::int64_t total)>;
    // Nothing on success, else why it failed.
    using Done = std::function<void(std::optional<std::string> error)>;
    virtual ~Downloader() = default;
    // Only https addresses are followed, redirects included. `target` is replaced only when the
    // whole file has arrived.
    virtual void start(const std::string& url, const std::filesystem::path& target,
                       Progress progress, Done done) = 0;
    [[nodiscard]] virtual bool running() const = 0;
};

// Checks a downloaded installer before it may run (on Windows: its Authenticode signature).
class InstallerVerifier {
public:
    virtual ~InstallerVerifier() = default;
    // Ok when the file may be started; otherwise why not, in words for the user.
    virtual base::Status verify(const std::filesystem::path& installer) = 0;
};

// Where the installer's signature cannot be checked: every installer is refused.
class NoInstallerVerifier final : public InstallerVerifier {
public:
    base::Status verify(const std::filesystem::path& installer) override;
};

// The file the update is downloaded to, in the data folder.
inline constexpr std::string_view kUpdateFileName = "BrenvaleUpdate.exe";
inline constexpr std::string_view kNotHttpsMessage =
    "The update address is not a secure (https) address, so the update was not downloaded.";

// The version check and the update window `TFmUpdate`.
class UpdateFeature final : public app::VersionChecker {
public:
    UpdateFeature(app::Application& app, service::ServiceClient& client,
                  platform::SystemInfo& system, platform::Shell& shell, Downloader& downloader,
                  InstallerVerifier& verifier, std::filesystem::path dataFolder,
                  std::string programVersion);

    void VersionCheck() override;

    // "Start Update".
    void startUpdateClick();
    // The address the download will use.
    [[nodiscard]] const std::string& downloadAddress() const { return downloadAddress_; }
    [[nodiscard]] std::filesystem::path updateFile() const;

private:
    // Shows the window for `row`; false when the program is to end.
    bool showUpdate(const service::VersiyonRow& row, const std::string& link);
    void downloadDone(const std::optional<std::string>& error);

    app::Application& app_;
    service::ServiceClient& client_;
    platform::SystemInfo& system_;
    platform::Shell& shell_;
    Downloader& downloader_;
    InstallerVerifier& verifier_;
    std::filesystem::path dataFolder_;
    std::string programVersion_;
    std::string downloadAddress_;
    bool keepRunning_ = false;  // the window closed without ending the program
};

}  // namespace brenvale::online
