#include "app/instance_guard.h"

#include <gtest/gtest.h>

#include "fakes.h"
#include "forms/headless_dialogs.h"
#include "runtime/virtual_runtime.h"

namespace brenvale::app {
namespace {

using namespace std::chrono_literals;

runtime::Instant at(long ms) {
    return runtime::Instant{std::chrono::milliseconds{ms}};
}

struct GuardFixture : ::testing::Test {
    runtime::VirtualRuntime rt;
    forms::HeadlessDialogs dialogs;
    testing::FakeSingleInstance guard{rt};
};

TEST_F(GuardFixture, SecondCopyIsToldAndEndsAndAStartAfterTheFirstEndedSucceeds) {
    guard.heldUntil = at(60'000);
    EXPECT_FALSE(acquireInstanceGuard(guard, dialogs, rt, false).has_value());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(
        dialogs.messages()[0].request,
        (forms::MessageBoxRequest{"The program is already running.", "Application error",
                                  forms::MessageIcon::Information, forms::MessageButtons::Ok}));
    EXPECT_EQ(guard.names.at(0), "Vidu Reelstorm");
    EXPECT_EQ(rt.now(), at(0));  // a plain start does not wait

    rt.advance(60s);
    dialogs.clearRecords();
    EXPECT_TRUE(acquireInstanceGuard(guard, dialogs, rt, false).has_value());
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(GuardFixture, RelaunchedCopyWaitsForTheOldCopyToClose) {
    guard.heldUntil = at(2000);
    EXPECT_TRUE(acquireInstanceGuard(guard, dialogs, rt, true).has_value());
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_GE(rt.now(), at(2000));
    EXPECT_LT(rt.now(), at(2500));
}

TEST_F(GuardFixture, RelaunchedCopyGivesUpWhenTheOldCopyStays) {
    guard.heldUntil = at(600'000);
    EXPECT_FALSE(acquireInstanceGuard(guard, dialogs, rt, true).has_value());
    EXPECT_EQ(rt.now(), at(5000));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].request.text, "The program is already running.");
}

}  // namespace
}  // namespace brenvale::app
