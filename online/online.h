#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/startup_services.h"
#include "online/catch_records.h"
#include "online/help_topics.h"
#include "online/live_chat.h"
#include "online/notification_settings.h"
#include "online/restart_settings.h"
#include "online/template_download.h"
#include "online/user_record.h"
#include "online/version_check.h"
#include "platform/platform.h"
#include "service/mariadb_service_client.h"
#include "service/service_client.h"
#include "vision/template_library.h"

namespace brenvale::online {

// The program's version text: four numbers joined by ".".
[[nodiscard]] std::string programVersionText();

// Stands in for the service when none is configured: every call fails with a ServiceError that
// says so, and the features that ignore service errors carry on offline.
class NotConfiguredClient final : public service::ServiceClient {
public:
    service::KullaniciOlusturYeni12Result kullanici_olustur_yeni_12(
        const service::KullaniciOlusturYeni12Params&) override;
    void kullanici_takip_ekle(const service::KullaniciTakipEkleParams&) override;
    void kullanici_ayar_kaydet_1(const service::KullaniciAyarKaydet1Params&) override;
    service::KullaniciKontrol2Result kullanici_kontrol_2(
        const service::KullaniciKontrol2Params&) override;
    std::vector<service::VersiyonRow> versiyon_kontrol_2() override;
    void kullanici_manuel_guncelle(const service::KullaniciManuelGuncelleParams&) override;
    service::ChatDurumResult chat_durum(const service::ChatDurumParams&) override;
    std::vector<service::ChatRow> chat_cagir(const service::ChatCagirParams&) override;
    void chat_ekle(const service::ChatEkleParams&) override;
    service::BalikSayisiArttirResult balik_sayisi_arttir(
        const service::BalikSayisiArttirParams&) override;
    void kullanici_resim_gonder(const service::KullaniciResimGonderParams&) override;
    void oniki_onuc_yildiz_kaydet(const service::OnikiOnucYildizKaydetParams&) override;
    std::vector<service::YardimRow> yardim_cagir() override;
    std::vector<service::ResimRow> resim_cagir_yeni(const service::ResimCagirYeniParams&) override;
    void restart_duzenle_3(const service::RestartDuzenle3Params&) override;
    void kullanici_tanimli_restart_kaydet(
        const service::KullaniciTanimliRestartKaydetParams&) override;
};

// The service link as the start-up step sees it: each look tries to open the connection.
class ServiceLink final : public app::ServiceConnection {
public:
    // nullptr: no service is configured.
    explicit ServiceLink(service::MariaDbServiceClient* client) : client_(client) {}
    [[nodiscard]] State state() const override;

private:
    service::MariaDbServiceClient* client_;
};

struct OnlineDependencies {
    service::ServiceClient& client;
    platform::SystemInfo& system;
    platform::Shell& shell;
    platform::UserStore& userStore;
    vision::TemplateLibrary& templates;
    Downloader& downloader;
    InstallerVerifier& verifier;
    std::filesystem::path dataFolder;
    std::string programVersion = programVersionText();
    CaptureEmulator capture;  // empty: screenshots get an empty picture
    TimeOfDay timeOfDay = wallClockTimeOfDay;
    std::function<std::string()> newGuid = newGuidText;
    std::vector<base::Image> helpPictures;  // the three pictures of the picture help
    CaptureOwnSurface ownSurface;           // empty: no upload is ever made
};

// Every online feature, put on the application's windows: their controls, handlers and timers.
class OnlineFeatures {
public:
    OnlineFeatures(app::Application& app, OnlineDependencies deps);

    // Part of main-window creation: the notification settings from veri.txt. A damaged file is
    // set aside and the user is told once the window is up.
    void FormCreate();

    // At a process start while the templates are not loaded: the user record, the version check
    // and the template download, tried once; errors are ignored and the process goes on with
    // the stored pictures. Returns whether the templates are now loaded.
    bool serviceStepAtProcessStart();

    [[nodiscard]] UserRecordFeature& userRecord() { return userRecord_; }
    [[nodiscard]] UpdateFeature& update() { return update_; }
    [[nodiscard]] LiveChat& chat() { return chat_; }
    [[nodiscard]] CatchRecords& catchRecords() { return catchRecords_; }
    [[nodiscard]] NotificationSettings& notifications() { return notifications_; }
    [[nodiscard]] HelpWindows& help() { return help_; }
    [[nodiscard]] TemplateDownloadFeature& templates() { return templates_; }
    [[nodiscard]] RestartSettingsStore& restartSettings() { return restartSettings_; }

private:
    static app::Application& withWindows(app::Application& app, std::vector<base::Image>& help);

    app::Application& app_;
    RestoreFlag restoring_;
    UserRecordFeature userRecord_;
    UpdateFeature update_;
    LiveChat chat_;
    CatchRecords catchRecords_;
    NotificationSettings notifications_;
    HelpWindows help_;
    TemplateDownloadFeature templates_;
    RestartSettingsStore restartSettings_;
};

// The start-up step's parts over features that are made after the application (they need its
// windows). `features` gives them when the step runs.
[[nodiscard]] app::StartupServices onlineStartup(std::unique_ptr<app::ServiceConnection> link,
                                                 std::function<OnlineFeatures*()> features);

}  // namespace brenvale::online
