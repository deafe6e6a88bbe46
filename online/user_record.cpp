#include "online/user_record.h"

#include <array>
#include <cstdio>
#include <random>

#include "online/machine_ids.h"
#include "online/notification_settings.h"
#include "online/online_windows.h"
#include "service/service_error.h"

namespace brenvale::online {

namespace {

using forms::CheckBox;
using forms::ComboBox;
using forms::MaskEdit;

// Puts `restoring` up for the life of the object, whatever way it ends.
class RestoreScope {
public:
    explicit RestoreScope(RestoreFlag& f) : f_(f), was_(f.active) { f_.active = true; }
    ~RestoreScope() { f_.active = was_; }
    RestoreScope(const RestoreScope&) = delete;
    RestoreScope& operator=(const RestoreScope&) = delete;

private:
    RestoreFlag& f_;
    bool was_;
};

}  // namespace

std::string newGuidText() {
    std::random_device rd;
    std::array<unsigned, 16> b{};
    for (auto& x : b) x = rd() & 0xFFU;
    b[6] = (b[6] & 0x0FU) | 0x40U;  // version 4
    b[8] = (b[8] & 0x3FU) | 0x80U;  // variant
    char out[39];
    std::snprintf(out, sizeof out,
                  "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
    return out;
}

UserRecordFeature::UserRecordFeature(app::Application& app, service::ServiceClient& client,
                                     platform::SystemInfo& system, platform::UserStore& userStore,
                                     RestoreFlag& restoring, std::function<std::string()> newGuid)
    : app_(app),
      client_(client),
      system_(system),
      userStore_(userStore),
      restoring_(restoring),
      newGuid_(std::move(newGuid)),
      retryTimer_(app_.addTimer("TFmMain", "TmUserSettingsRetry", kSettingsRetryPause)) {
    retryTimer_.setHandler([this] { retryUnsavedSettings(); });
    // Values a previous run could not save: sent by the first load, or by the retry.
    const auto kept = userStore_.read(std::string(kUnsavedSettingsKey));
    if (!kept || !kept->has_value() || kept->value().empty()) return;
    service::KullaniciAyarKaydet1Params p;
    int used = 0;
    if (std::sscanf(kept->value().c_str(), "%d,%d,%d%n", &p.d_yesil_paket_ac,
                    &p.d_strike_bekleme_suresi, &p.d_blue560, &used) == 3 &&
        static_cast<std::size_t>(used) == kept->value().size() &&
        (p.d_yesil_paket_ac == 0 || p.d_yesil_paket_ac == 1) && p.d_strike_bekleme_suresi >= 0 &&
        p.d_strike_bekleme_suresi < 100 && (p.d_blue560 == 0 || p.d_blue560 == 1)) {
        unsavedSettings_ = p;
        retryTimer_.start();
    } else {
        keepUnsaved(std::nullopt);  // damaged: nothing to send
    }
}

void UserRecordFeature::keepUnsaved(std::optional<service::KullaniciAyarKaydet1Params> p) {
    unsavedSettings_ = std::move(p);
    const std::string text = unsavedSettings_
                                 ? std::to_string(unsavedSettings_->d_yesil_paket_ac) + "," +
                                       std::to_string(unsavedSettings_->d_strike_bekleme_suresi) +
                                       "," + std::to_string(unsavedSettings_->d_blue560)
                                 : std::string();
    // Best effort: this run keeps them in memory anyway.
    (void)userStore_.write(std::string(kUnsavedSettingsKey), text);
}

void UserRecordFeature::UserRecordLoad() {
    const auto ids = currentMachineIds(system_);
    service::KullaniciOlusturYeni12Params p;
    p.d_makine_kodu = ids.d_makine_kodu;
    p.d_makine_kodu_yeni = ids.d_makine_kodu_yeni;
    // An empty address is not sent at all, so the stored one stays.
    const auto& mail = app_.mainForm().get<MaskEdit>("cxMaskEdit1").text();
    // One the service cannot keep whole is not sent; the stored address stays.
    if (!mail.empty() && mailFits(mail)) p.d_e_mail = mail;
    auto stored = client_.kullanici_olustur_yeni_12(p);
    if (unsavedSettings_) {
        // The user's last save has not reached the service yet: their values stay in the
        // controls, and go to the service now.
        stored.o_yesil_paket_ac = unsavedSettings_->d_yesil_paket_ac;
        stored.o_strike_bekleme_suresi = unsavedSettings_->d_strike_bekleme_suresi;
        stored.o_blue560 = unsavedSettings_->d_blue560;
    }
    applyOptions(stored);
    if (unsavedSettings_) retryUnsavedSettings();

    client_.kullanici_takip_ekle({ids.d_makine_kodu, installationId()});
}

void UserRecordFeature::applyOptions(const service::KullaniciOlusturYeni12Result& r) {
    RestoreScope scope(restoring_);
    auto& main = app_.mainForm();
    auto checkWhenOne = [&main](std::string_view name, int v) {
        // A stored 0 leaves an option the user has checked in this run alone.
        if (v == 1) main.get<CheckBox>(name).setChecked(true);
    };
    auto checkedIsOne = [](CheckBox& c, int v) { c.setChecked(v == 1); };

    app_.state().ChatSayisi = r.o_chat_varmi;
    checkWhenOne("cxCheckBox6", r.o_yb_restart_active);
    checkWhenOne("cxCheckBox31", r.o_yb_simulate_mouse_1);
    checkWhenOne("cxCheckBox32", r.o_yb_simulate_mouse_2);
    checkWhenOne("cxCheckBox33", r.o_yb_simulate_mouse_3);
    checkWhenOne("cxCheckBox34", r.o_yb_simulate_mouse_4);
    const std::array<int, 12> clicks = {r.o_yb_mouse_x1, r.o_yb_mouse_y1, r.o_yb_mouse_wait1,
                                        r.o_yb_mouse_x2, r.o_yb_mouse_y2, r.o_yb_mouse_wait2,
                                        r.o_yb_mouse_x3, r.o_yb_mouse_y3, r.o_yb_mouse_wait3,
                                        r.o_yb_mouse_x4, r.o_yb_mouse_y4, r.o_yb_mouse_wait4};
    for (std::size_t i = 0; i < clicks.size(); ++i)
        main.get<MaskEdit>("cxMaskEdit" + std::to_string(19 + i)).setNumber(clicks[i]);
    main.get<MaskEdit>("cxMaskEdit45").setText(r.o_restart_emilator);
    main.get<MaskEdit>("cxMaskEdit46").setNumber(r.o_restart_icon_konumu);
    main.get<ComboBox>("cxComboBox32").setItemIndex(r.o_tekrar_restart_bekleme_suresi);
    checkedIsOne(main.get<CheckBox>("cxCheckBox39"), r.o_yesil_paket_ac);
    main.get<ComboBox>("cxComboBox11").setItemIndex(r.o_strike_bekleme_suresi);
    main.get<ComboBox>("cxComboBox31").setItemIndex(r.o_kullanici_tanimli_restart);
    auto& shots = app_.form(screenshots_controls::Window);
    const std::array<int, 4> stars = {r.o_EkranGoruntusu12, r.o_EkranGoruntusu13,
                                      r.o_EkranGoruntusu14, r.o_EkranGoruntusu15};
    for (std::size_t i = 0; i < stars.size(); ++i)
        checkedIsOne(shots.get<CheckBox>(screenshots_controls::Options[i]), stars[i]);
    checkedIsOne(main.get<CheckBox>("cxCheckBox19"), r.o_blue560);
}

std::string UserRecordFeature::installationId() {
    const std::string key(kInstallationIdKey);
    auto read = userStore_.read(key);
    if (!read)
        throw service::ServiceError("The installation identifier could not be read: " +
                                    read.error().message);
    if (!read->has_value() || read->value().empty()) {
        // Created once; never changed afterwards.
        if (auto w = userStore_.write(key, newGuid_()); !w)
            throw service::ServiceError("The installation identifier could not be stored: " +
                                        w.error().message);
        read = userStore_.read(key);
        if (!read || !read->has_value())
            throw service::ServiceError("The installation identifier could not be read back.");
    }
    return read->value();
}

void UserRecordFeature::UserSettingsSave() {
    auto& main = app_.mainForm();
    app_.armSpamGuard(main.get<forms::Button>("cxButton19"));
    const auto ids = currentMachineIds(system_);
    service::KullaniciAyarKaydet1Params p;
    p.d_makine_kodu_yeni = ids.d_makine_kodu_yeni;
    p.d_yesil_paket_ac = main.get<CheckBox>("cxCheckBox39").checked() ? 1 : 0;
    p.d_strike_bekleme_suresi = main.get<ComboBox>("cxComboBox11").itemIndex();
    p.d_blue560 = main.get<CheckBox>("cxCheckBox19").checked() ? 1 : 0;
    try {
        client_.kullanici_ayar_kaydet_1(p);
    } catch (const service::ServiceError& e) {
        // Without a service there is nothing to come back: say so, keep nothing.
        if (e.reason() == service::ServiceError::Reason::NotConfigured) throw;
        keepUnsaved(p);
        retryTimer_.start();
        throw service::ServiceError(std::string(kSettingsNotSaved) + " (" + e.what() + ")",
                                    e.code(), e.reason());
    }
    if (unsavedSettings_) keepUnsaved(std::nullopt);  // this save supersedes them
    retryTimer_.stop();
}

void UserRecordFeature::retryUnsavedSettings() {
    if (unsavedSettings_) {
        try {
            unsavedSettings_->d_makine_kodu_yeni = currentMachineIds(system_).d_makine_kodu_yeni;
            client_.kullanici_ayar_kaydet_1(*unsavedSettings_);
        } catch (const std::exception&) {
            retryTimer_.start();
            return;
        }
        keepUnsaved(std::nullopt);
    }
    retryTimer_.stop();
}

}  // namespace brenvale::online
