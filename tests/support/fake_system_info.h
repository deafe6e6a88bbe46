#pragma once

// A machine whose answers the test sets: a 96 dpi screen, a Windows 10 like system, a process
// without administrator rights and an identity of its own unless the test says otherwise.

#include <string>

#include "base/result.h"
#include "platform/platform.h"

namespace brenvale::testsupport {

class FakeSystemInfo final : public platform::SystemInfo {
public:
    int pixelsPerInch = 96;
    platform::OsVersion os{"fake", 10, 0, 0};
    base::Result<bool> elevated = false;
    // An Error for a desktop that has none of its own.
    base::Result<std::string> identity = std::string("machine-42");

    [[nodiscard]] int screenPixelsPerInch() const override { return pixelsPerInch; }
    [[nodiscard]] platform::OsVersion osVersion() const override { return os; }
    [[nodiscard]] base::Result<bool> isProcessElevated() const override { return elevated; }
    [[nodiscard]] base::Result<std::string> machineIdentity() const override { return identity; }
};

}  // namespace brenvale::testsupport
