#pragma once

#include <QPointer>
#include <QWidget>

#include "app/application.h"
#include "online/online.h"
#include "ui/binders.h"
#include "ui/form_windows.h"

namespace brenvale::ui {

// The Qt windows of the online features: update, live chat, fish records, star screenshots and
// the two help windows. Thin views over the forms; every service text is shown as plain text.
// The dialogs are handed to `windows`, which shows and closes them with their forms.
class OnlineWindows {
public:
    OnlineWindows(app::Application& app, online::OnlineFeatures& online, FormWindows& windows,
                  Dispatch dispatch, QWidget* owner);
    // The main window's "Live Chat" button follows the blinking.
    void followLiveChatButton(QWidget* button);

private:
    app::Application& app_;
    online::OnlineFeatures& online_;
    Dispatch dispatch_;
};

}  // namespace brenvale::ui
