#include "input/background_play.h"

namespace brenvale::input {

void connectBackgroundPlay(forms::CheckBox& box, platform::InputDevice& device,
                           forms::Dialogs& dialogs) {
    box.propertiesChanged.connect([&box, &device, &dialogs] {
        const auto s = device.playInBackground(box.checked());
        if (s) return;
        box.setChecked(false);
        dialogs.messageBox({s.error().message, "Brenvale", forms::MessageIcon::Warning,
                            forms::MessageButtons::Ok});
    });
}

}  // namespace brenvale::input
