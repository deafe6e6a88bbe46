#include <gtest/gtest.h>

#include "online/machine_ids.h"
#include "tests/unit/online/online_fixture.h"

namespace brenvale::online::testing {
namespace {

// A desktop that has no machine identity of its own, as the null and simulated ones.
class NoIdentity final : public platform::SystemInfo {
public:
    [[nodiscard]] int screenPixelsPerInch() const override { return 96; }
    [[nodiscard]] platform::OsVersion osVersion() const override { return {"bare", 0, 0, 0}; }
    [[nodiscard]] base::Result<bool> isProcessElevated() const override { return false; }
    [[nodiscard]] base::Result<std::string> machineIdentity() const override {
        return base::Error{"no identity"};
    }
};

TEST(InstallationIdentity, TwoInstallationsAreNeverTheSameUser) {
    NoIdentity bare;
    MemoryUserStore first;
    MemoryUserStore second;
    const auto one = InstallationIdentity(bare, first).machineIdentity();
    ASSERT_TRUE(one.ok());
    // Kept: the same installation is the same user on its next run.
    EXPECT_EQ(InstallationIdentity(bare, first).machineIdentity().value(), one.value());
    EXPECT_NE(InstallationIdentity(bare, second).machineIdentity().value(), one.value());
    // A machine with an identity of its own is known by that.
    app::testing::FakeSystem real;
    EXPECT_EQ(InstallationIdentity(real, second).machineIdentity().value(), "machine-42");
}

}  // namespace
}  // namespace brenvale::online::testing
