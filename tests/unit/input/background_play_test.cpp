#include "input/background_play.h"

#include <gtest/gtest.h>

#include "forms/headless_dialogs.h"
#include "runtime/virtual_runtime.h"
#include "tests/unit/input/fakes.h"

namespace brenvale::input {
namespace {

TEST(BackgroundPlay, TheBoxSwitchesTheDeviceOrIsUntickedWithTheReason) {
    for (const bool possible : {true, false}) {
        SCOPED_TRACE(possible ? "desktop can" : "desktop cannot");
        runtime::VirtualRuntime rt;
        testing::FakeInputDevice device(rt);
        device.backgroundPossible = possible;
        forms::HeadlessDialogs dialogs;
        forms::CheckBox box("playInBackgroundCheckBox",
                            "Play in the background (the mouse stays free)");
        connectBackgroundPlay(box, device, dialogs);
        box.setChecked(true);
        EXPECT_EQ(device.background, possible);
        EXPECT_EQ(box.checked(), possible);
        ASSERT_EQ(dialogs.messages().size(), possible ? 0u : 1u);
        if (!possible) {
            EXPECT_EQ(dialogs.messages()[0].request.text, "not on this desktop");
        }
        box.setChecked(false);
        EXPECT_FALSE(device.background);
    }
}

}  // namespace
}  // namespace brenvale::input
