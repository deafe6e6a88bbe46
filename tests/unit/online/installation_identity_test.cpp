#include <gtest/gtest.h>

#include "online/machine_ids.h"
#include "tests/support/fake_system_info.h"
#include "tests/unit/online/online_fixture.h"

namespace brenvale::online::testing {
namespace {

TEST(InstallationIdentity, TwoInstallationsAreNeverTheSameUser) {
    // A desktop that has no machine identity of its own, as the null and simulated ones.
    testsupport::FakeSystemInfo bare;
    bare.identity = base::Error{"no identity"};
    MemoryUserStore first;
    MemoryUserStore second;
    const auto one = InstallationIdentity(bare, first).machineIdentity();
    ASSERT_TRUE(one.ok());
    // Kept: the same installation is the same user on its next run.
    EXPECT_EQ(InstallationIdentity(bare, first).machineIdentity().value(), one.value());
    EXPECT_NE(InstallationIdentity(bare, second).machineIdentity().value(), one.value());
    // A machine with an identity of its own is known by that.
    testsupport::FakeSystemInfo real;
    EXPECT_EQ(InstallationIdentity(real, second).machineIdentity().value(), "machine-42");
}

}  // namespace
}  // namespace brenvale::online::testing
