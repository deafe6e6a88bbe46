#include "input/display_scaling.h"

#include <gtest/gtest.h>

#include "forms/headless_dialogs.h"
#include "runtime/silent_abort.h"
#include "tests/support/fake_system_info.h"

namespace brenvale::input {
namespace {

TEST(DisplayScaling, OnlyNinetySixPixelsPerInchLetsAProcessStart) {
    for (int ppi : {96, 72, 120, 144, 192}) {
        SCOPED_TRACE(ppi);
        testsupport::FakeSystemInfo system;
        system.pixelsPerInch = ppi;
        forms::HeadlessDialogs dialogs;
        int stopClicks = 0;
        const auto check = [&] { checkDisplayScaling(system, dialogs, [&] { ++stopClicks; }); };
        if (ppi == 96) {
            EXPECT_NO_THROW(check());
            EXPECT_TRUE(dialogs.messages().empty());
            EXPECT_EQ(stopClicks, 0);
        } else {
            EXPECT_THROW(check(), runtime::SilentAbort);
            ASSERT_EQ(dialogs.messages().size(), 1u);
            EXPECT_EQ(dialogs.messages()[0].request.text,
                      "Windows Desktop > Display Settings > \"Change the size of text, apps, and "
                      "other items: %\" Set to %100");
            EXPECT_EQ(stopClicks, 1);
        }
    }
}

}  // namespace
}  // namespace brenvale::input
