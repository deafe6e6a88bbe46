#pragma once

#include "app/application.h"
#include "platform/platform.h"
#include "service/service_client.h"

namespace brenvale::online {

// The restart page's two saves to the user record. Each greys its button for two seconds first,
// then calls the service; service errors propagate to the error box.
class RestartSettingsStore {
public:
    RestartSettingsStore(app::Application& app, service::ServiceClient& client,
                         platform::SystemInfo& system)
        : app_(app), client_(client), system_(system) {}

    // "Save" of the restart page (`cxButton32`): the restart option, the four clicks and their
    // waits, the emulator, the icon place and the restart wait.
    void RestartSettingsSave();
    // The scheduled-restart box's save (`cxButton36`): the schedule's item index.
    void ScheduledRestartSave();

private:
    app::Application& app_;
    service::ServiceClient& client_;
    platform::SystemInfo& system_;
};

}  // namespace brenvale::online
