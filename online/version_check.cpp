#include "online/version_check.h"

#include <algorithm>

#include "online/machine_ids.h"
#include "online/online_controls.h"
#include "online/online_windows.h"
#include "online/url_rules.h"

namespace brenvale::online {

namespace {

namespace uc = update_controls;

// 1-based position of the first '-' at or after `from`; 0 when there is none or `from` is out of
// the text.
long dashAt(std::string_view d, long from) {
    if (from < 1 || from > static_cast<long>(d.size())) return 0;
    const auto p = d.find('-', static_cast<std::size_t>(from - 1));
    return p == std::string_view::npos ? 0 : static_cast<long>(p) + 1;
}

// `len` characters from 1-based `from`; a start before the text counts from its first character.
std::string copyOf(std::string_view d, long from, long len) {
    if (len <= 0) return {};
    if (from < 1) from = 1;
    if (from > static_cast<long>(d.size())) return {};
    return std::string(d.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(len)));
}

}  // namespace

std::vector<std::string> updateMemoLines(std::string_view versiyon,
                                         std::string_view guncelleme_aciklama) {
    const std::string_view d = guncelleme_aciklama;
    std::vector<std::string> lines;
    lines.push_back("New Version : " + std::string(versiyon));
    lines.emplace_back();
    const auto n = std::count(d.begin(), d.end(), '-');
    long from = 1;
    long len = 1;
    for (long i = 0; i < n; ++i) {
        from = dashAt(d, from + len);
        const long q = dashAt(d, from + 3);
        len = q - from - 1;
        lines.push_back(copyOf(d, from, len));
    }
    return lines;
}

base::Status NoInstallerVerifier::verify(const std::filesystem::path&) {
    return base::Error{
        "This system cannot check the installer's signature, so the update was not started. "
        "Install it by hand once you trust it."};
}

UpdateFeature::UpdateFeature(app::Application& app, service::ServiceClient& client,
                             platform::SystemInfo& system, platform::Shell& shell,
                             Downloader& downloader, InstallerVerifier& verifier,
                             std::filesystem::path dataFolder, std::string programVersion)
    : app_(app),
      client_(client),
      system_(system),
      shell_(shell),
      downloader_(downloader),
      verifier_(verifier),
      dataFolder_(std::move(dataFolder)),
      programVersion_(std::move(programVersion)) {
    auto& f = app_.form(uc::Window);
    f.get<forms::Button>(uc::StartUpdate).clicked.connect([this] { startUpdateClick(); });
}

std::filesystem::path UpdateFeature::updateFile() const {
    return dataFolder_ / std::string(kUpdateFileName);
}

void UpdateFeature::VersionCheck() {
    const auto ids = currentMachineIds(system_);
    const int forced = client_.kullanici_kontrol_2({ids.d_makine_kodu}).o_manuel_guncelle;
    auto rows = client_.versiyon_kontrol_2();
    // No row, or a row without a version, is no news: nothing to offer.
    if (!rows.empty() && !rows.front().versiyon.empty() &&
        rows.front().versiyon != programVersion_) {
        if (!showUpdate(rows.front(), rows.front().guncelleme_link)) return;
    }
    if (forced == 1) {
        client_.kullanici_manuel_guncelle({ids.d_makine_kodu_yeni});
        rows = client_.versiyon_kontrol_2();
        if (rows.empty() || rows.front().versiyon.empty()) return;
        showUpdate(rows.front(), rows.front().guncelleme_link_2);
    }
}

bool UpdateFeature::showUpdate(const service::VersiyonRow& row, const std::string& link) {
    auto& f = app_.form(uc::Window);
    auto& memo = f.get<Memo>(uc::Memo);
    // Lines go after what the memo already holds.
    for (auto& line : updateMemoLines(row.versiyon, row.guncelleme_aciklama))
        memo.append(std::move(line));
    downloadAddress_ = link;
    f.setCaption("Update " + programVersion_);
    keepRunning_ = false;
    f.showModal(app_.dialogs());
    if (keepRunning_) return true;
    // Closing the update window ends the program.
    app_.closeRequested.emit();
    return false;
}

void UpdateFeature::startUpdateClick() {
    if (downloader_.running()) return;
    app_.cxButton3Click();
    if (!isHttpsUrl(downloadAddress_)) {
        app_.dialogs().message(std::string(kNotHttpsMessage), "Update",
                               forms::MessageIcon::Warning);
        return;
    }
    auto& f = app_.form(uc::Window);
    auto& bar = f.get<ProgressBar>(uc::Progress);
    bar.set(0, 0);
    f.get<forms::Button>(uc::StartUpdate).setEnabled(false);
    downloader_.start(
        downloadAddress_, updateFile(),
        [&bar](std::int64_t received, std::int64_t total) { bar.set(received, total); },
        [this](const std::optional<std::string>& error) { downloadDone(error); });
}

void UpdateFeature::downloadDone(const std::optional<std::string>& error) {
    auto& f = app_.form(uc::Window);
    f.get<forms::Button>(uc::StartUpdate).setEnabled(true);
    if (error) {
        // The window stays open; the user may try again or close it.
        app_.dialogs().message("The update could not be downloaded: " + *error, "Update",
                               forms::MessageIcon::Error);
        return;
    }
    const auto file = updateFile();
    if (auto verified = verifier_.verify(file); !verified) {
        app_.dialogs().message(
            verified.error().message + "\r\nThe downloaded file is " + file.string() + ".",
            "Update", forms::MessageIcon::Warning);
        keepRunning_ = true;
        f.hide();
        return;
    }
    if (auto launched = shell_.launchFile(file.string(), ""); !launched) {
        app_.dialogs().message("The update could not be started: " + launched.error().message,
                               "Update", forms::MessageIcon::Error);
        keepRunning_ = true;
        f.hide();
        return;
    }
    f.hide();  // closing the window ends the program, as the installer needs
}

}  // namespace brenvale::online
