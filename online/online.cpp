#include "online/online.h"

#include <exception>
#include <stdexcept>

#include "online/online_windows.h"
#include "service/service_error.h"

#ifndef BRENVALE_PROGRAM_VERSION
#define BRENVALE_PROGRAM_VERSION "0.0.0.0"
#endif

namespace brenvale::online {

std::string programVersionText() {
    return BRENVALE_PROGRAM_VERSION;
}

namespace {

[[noreturn]] void notConfigured() {
    throw service::ServiceError("The remote data service is not configured.", 0,
                                service::ServiceError::Reason::NotConfigured);
}

}  // namespace

service::KullaniciOlusturYeni12Result NotConfiguredClient::kullanici_olustur_yeni_12(
    const service::KullaniciOlusturYeni12Params&) {
    notConfigured();
}
void NotConfiguredClient::kullanici_takip_ekle(const service::KullaniciTakipEkleParams&) {
    notConfigured();
}
void NotConfiguredClient::kullanici_ayar_kaydet_1(const service::KullaniciAyarKaydet1Params&) {
    notConfigured();
}
service::KullaniciKontrol2Result NotConfiguredClient::kullanici_kontrol_2(
    const service::KullaniciKontrol2Params&) {
    notConfigured();
}
std::vector<service::VersiyonRow> NotConfiguredClient::versiyon_kontrol_2() {
    notConfigured();
}
void NotConfiguredClient::kullanici_manuel_guncelle(const service::KullaniciManuelGuncelleParams&) {
    notConfigured();
}
service::ChatDurumResult NotConfiguredClient::chat_durum(const service::ChatDurumParams&) {
    notConfigured();
}
std::vector<service::ChatRow> NotConfiguredClient::chat_cagir(const service::ChatCagirParams&) {
    notConfigured();
}
void NotConfiguredClient::chat_ekle(const service::ChatEkleParams&) {
    notConfigured();
}
service::BalikSayisiArttirResult NotConfiguredClient::balik_sayisi_arttir(
    const service::BalikSayisiArttirParams&) {
    notConfigured();
}
void NotConfiguredClient::kullanici_resim_gonder(const service::KullaniciResimGonderParams&) {
    notConfigured();
}
void NotConfiguredClient::oniki_onuc_yildiz_kaydet(const service::OnikiOnucYildizKaydetParams&) {
    notConfigured();
}
std::vector<service::YardimRow> NotConfiguredClient::yardim_cagir() {
    notConfigured();
}
std::vector<service::ResimRow> NotConfiguredClient::resim_cagir_yeni(
    const service::ResimCagirYeniParams&) {
    notConfigured();
}
void NotConfiguredClient::restart_duzenle_3(const service::RestartDuzenle3Params&) {
    notConfigured();
}
void NotConfiguredClient::kullanici_tanimli_restart_kaydet(
    const service::KullaniciTanimliRestartKaydetParams&) {
    notConfigured();
}

app::ServiceConnection::State ServiceLink::state() const {
    if (client_ == nullptr) return State::NotConfigured;
    if (client_->connected()) return State::Open;
    try {
        client_->connect();
    } catch (const service::ServiceError&) {
        return State::Closed;
    }
    return client_->connected() ? State::Open : State::Closed;
}

app::Application& OnlineFeatures::withWindows(app::Application& app,
                                              std::vector<base::Image>& help) {
    buildUpdateWindow(app.form(update_controls::Window));
    buildChatWindow(app.form(chat_controls::Window));
    buildFishRecordsWindow(app.form(records_controls::Window));
    buildScreenshotsWindow(app.form(screenshots_controls::Window));
    buildTopicsWindow(app.form(help_controls::TopicsWindow));
    buildPicturesWindow(app.form(help_controls::PicturesWindow), std::move(help));
    return app;
}

OnlineFeatures::OnlineFeatures(app::Application& app, OnlineDependencies deps)
    : app_(withWindows(app, deps.helpPictures)),
      userRecord_(app_, deps.client, deps.system, deps.userStore, restoring_, deps.newGuid),
      update_(app_, deps.client, deps.system, deps.shell, deps.downloader, deps.verifier,
              deps.dataFolder, deps.programVersion),
      chat_(app_, deps.client, deps.system),
      catchRecords_(app_, deps.client, deps.system, restoring_, deps.capture, deps.timeOfDay,
                    deps.ownSurface, &deps.userStore),
      notifications_(app_, deps.dataFolder, [this] { userRecord_.UserRecordLoad(); }),
      help_(app_, deps.client, deps.shell),
      templates_(deps.client, deps.system, deps.templates),
      restartSettings_(app_, deps.client, deps.system) {
    auto& main = app_.mainForm();
    main.get<forms::Button>("cxButton19").clicked.connect([this] {
        userRecord_.UserSettingsSave();
    });
    main.get<forms::CheckBox>("cxCheckBox19").propertiesChanged.connect([this] {
        if (!restoring_.active) userRecord_.UserSettingsSave();
    });
}

void OnlineFeatures::FormCreate() {
    if (auto damaged = notifications_.load()) {
        const std::string text = "The notification settings file " +
                                 notifications_.file().string() + " could not be read (" +
                                 *damaged + "). It was set aside as " + std::string(kVeriFileName) +
                                 std::string(kDamagedSuffix) + " and the settings start empty.";
        app_.runtime().post([this, text] {
            app_.dialogs().message(text, "Brenvale", forms::MessageIcon::Warning);
        });
    }
}

bool OnlineFeatures::serviceStepAtProcessStart() {
    if (templates_.TemplatesLoaded()) return true;
    try {
        userRecord_.UserRecordLoad();
        update_.VersionCheck();
        templates_.TemplateDownload();
    } catch (const std::exception&) {
        // Tried once per start; the process runs with the pictures it has.
    }
    return templates_.TemplatesLoaded();
}

namespace {

class Forwarders final : public app::UserRecord,
                         public app::VersionChecker,
                         public app::TemplateDownloader {
public:
    explicit Forwarders(std::function<OnlineFeatures*()> f) : features_(std::move(f)) {}
    void UserRecordLoad() override { get().userRecord().UserRecordLoad(); }
    void VersionCheck() override { get().update().VersionCheck(); }
    void TemplateDownload() override { get().templates().TemplateDownload(); }

private:
    OnlineFeatures& get() const {
        OnlineFeatures* f = features_ ? features_() : nullptr;
        if (f == nullptr) throw std::logic_error("the online features are not set up yet");
        return *f;
    }
    std::function<OnlineFeatures*()> features_;
};

}  // namespace

app::StartupServices onlineStartup(std::unique_ptr<app::ServiceConnection> link,
                                   std::function<OnlineFeatures*()> features) {
    app::StartupServices s;
    s.connection = std::move(link);
    s.userRecord = std::make_unique<Forwarders>(features);
    s.versionChecker = std::make_unique<Forwarders>(features);
    s.templates = std::make_unique<Forwarders>(features);
    s.completeWithDefaults();
    return s;
}

}  // namespace brenvale::online
