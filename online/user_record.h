#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/application.h"
#include "app/startup_services.h"
#include "platform/platform.h"
#include "service/service_client.h"

namespace brenvale::online {

// Set while options restored from the service are being put into the controls, so that the
// options' own change handlers do not send the same values straight back to the service.
struct RestoreFlag {
    bool active = false;
};

// The installation identifier's place in the user store (`SOFTWARE\ReelstormAuto`, section
// `id`, value `veri` in the registry).
inline constexpr std::string_view kInstallationIdKey = "id/veri";

// Said once when the settings page's save does not reach the service; the values are kept and
// sent again after each pause until the service has them.
inline constexpr std::string_view kSettingsNotSaved =
    "Your settings could not be saved on the service. They are kept and will be saved when the "
    "service is back";
inline constexpr std::chrono::seconds kSettingsRetryPause{30};
// Where those values wait in the user store ("green packs,strike wait,BlueStacks fix"), so that
// a program closed during the outage still sends them at its next run.
inline constexpr std::string_view kUnsavedSettingsKey = "unsavedUserSettings";

// A new GUID in its registry text form: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
[[nodiscard]] std::string newGuidText();

// The user's record on the service: registration, the options it restores into the controls and
// the ones it stores when the user saves them.
class UserRecordFeature final : public app::UserRecord {
public:
    UserRecordFeature(app::Application& app, service::ServiceClient& client,
                      platform::SystemInfo& system, platform::UserStore& userStore,
                      RestoreFlag& restoring, std::function<std::string()> newGuid = newGuidText);

    // Registers with the record, mirrors its options into the controls, makes sure the
    // installation identifier exists and reports it. Service errors propagate.
    void UserRecordLoad() override;
    // The settings page's "  Save" and the BlueStacks fix option. When the service does not take
    // them, the error says so once; the values are kept, sent again every half minute until the
    // service has them, and win over the stored ones at the next load.
    void UserSettingsSave();

private:
    void applyOptions(const service::KullaniciOlusturYeni12Result& r);
    // Sends the kept values once more; quiet, the user was told at the save.
    void retryUnsavedSettings();
    // Keeps (or, with nullopt, forgets) the values the service has not taken, here and in the
    // user store.
    void keepUnsaved(std::optional<service::KullaniciAyarKaydet1Params> p);
    [[nodiscard]] std::string installationId();

    app::Application& app_;
    service::ServiceClient& client_;
    platform::SystemInfo& system_;
    platform::UserStore& userStore_;
    RestoreFlag& restoring_;
    std::function<std::string()> newGuid_;
    std::optional<service::KullaniciAyarKaydet1Params> unsavedSettings_;
    runtime::Timer& retryTimer_;
};

}  // namespace brenvale::online
