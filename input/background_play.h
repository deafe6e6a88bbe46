#pragma once

#include "forms/controls.h"
#include "forms/dialogs.h"
#include "platform/platform.h"

namespace brenvale::input {

// "Play in the background (the mouse stays free)": when the box is ticked the input device sends
// to the emulator window instead of moving the real pointer. A desktop that cannot do that says
// why in a message box and the box is unticked again, so it never shows an option that is off.
void connectBackgroundPlay(forms::CheckBox& box, platform::InputDevice& device,
                           forms::Dialogs& dialogs);

}  // namespace brenvale::input
