#pragma once

// The Windows system's services: screen scaling, version, elevation and machine identity; the
// named mutex; the shell's open and "runas" verbs; the per-user store in the registry.

#include <string>

#include "platform/platform.h"

namespace brenvale::platform::win32 {

class Win32SystemInfo : public SystemInfo {
public:
    [[nodiscard]] int screenPixelsPerInch() const override;
    [[nodiscard]] OsVersion osVersion() const override;
    [[nodiscard]] Result<bool> isProcessElevated() const override;
    // The installation's MachineGuid.
    [[nodiscard]] Result<std::string> machineIdentity() const override;
};

// A named mutex: the first holder gets the lock, later ones (any process) get nothing.
class Win32SingleInstance : public SingleInstance {
public:
    Result<std::unique_ptr<InstanceLock>> acquire(const std::string& name) override;
};

class Win32Shell : public Shell {
public:
    // Only http and https addresses are opened: any other scheme could start a program.
    Status openUrl(const std::string& url) override;
    Status launchFile(const std::string& path, const std::string& arguments) override;
    // "runas" on this program's own file (GetModuleFileNameW; never argv[0], which a caller
    // chooses).
    Status relaunchElevated(const std::string& arguments) override;
};

// String values under HKEY_CURRENT_USER\<key>. A value is written by one RegSetValueExW, which
// the registry applies whole or not at all.
class Win32UserStore : public UserStore {
public:
    explicit Win32UserStore(std::string key = "Software\\Brenvale") : key_(std::move(key)) {}
    [[nodiscard]] Result<std::optional<std::string>> read(const std::string& name) const override;
    Status write(const std::string& name, const std::string& value) override;

private:
    std::string key_;
};

}  // namespace brenvale::platform::win32
