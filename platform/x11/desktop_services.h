#pragma once

// The services that need no X server: they sit with the X11 backend because it is the Linux
// desktop's backend.
//
// - Pixels per inch come from the X screen (so they take a connection).
// - The single-instance guard is an flock()ed file in $XDG_RUNTIME_DIR (or /tmp); the kernel
//   drops the lock when the process ends, however it ends.
// - The shell runs xdg-open with an argument vector, never through a shell string. Elevated
//   relaunch is refused: a Linux desktop has no standard "run as administrator" verb.
// - The user store is a key=value file in $XDG_CONFIG_HOME/Lureline (or ~/.config/Lureline),
//   rewritten through a temporary file and a rename.

#include <filesystem>
#include <memory>
#include <string>

#include "files/atomic_file.h"
#include "platform/platform.h"
#include "platform/x11/connection.h"

namespace brenvale::platform::x11 {

class X11SystemInfo : public SystemInfo {
public:
    explicit X11SystemInfo(std::shared_ptr<Connection> connection);
    // Rounded from the screen's size in pixels and millimetres; 96 when the server reports no
    // physical size.
    [[nodiscard]] int screenPixelsPerInch() const override;
    [[nodiscard]] OsVersion osVersion() const override;
    [[nodiscard]] Result<bool> isProcessElevated() const override;
    // /etc/machine-id, else /var/lib/dbus/machine-id.
    [[nodiscard]] Result<std::string> machineIdentity() const override;

private:
    std::shared_ptr<Connection> c_;
};

// Pixels per inch from a width in pixels and millimetres (pure; 96 for an unknown size).
[[nodiscard]] int pixelsPerInch(int widthPixels, int widthMillimetres);

// A guard name made safe for a file name: letters, digits, '-', '_' and '.' stay, the rest
// become '_'; never empty, never "." or "..".
[[nodiscard]] std::string sanitiseLockName(const std::string& name);

class FileSingleInstance : public SingleInstance {
public:
    // `directory` empty: $XDG_RUNTIME_DIR, else /tmp.
    explicit FileSingleInstance(std::filesystem::path directory = {});
    Result<std::unique_ptr<InstanceLock>> acquire(const std::string& name) override;

private:
    std::filesystem::path directory_;
};

class XdgShell : public Shell {
public:
    // `opener` is the program that opens URLs and files (xdg-open by default).
    explicit XdgShell(std::string opener = "xdg-open");
    Status openUrl(const std::string& url) override;
    Status launchFile(const std::string& path, const std::string& arguments) override;
    Status relaunchElevated(const std::string& arguments) override;

private:
    std::string opener_;
};

class FileUserStore : public UserStore, public files::FileFaultsHook {
public:
    // `file` empty: $XDG_CONFIG_HOME/Lureline/user.conf (or ~/.config/Lureline/user.conf).
    explicit FileUserStore(std::filesystem::path file = {});
    [[nodiscard]] Result<std::optional<std::string>> read(const std::string& key) const override;
    Status write(const std::string& key, const std::string& value) override;

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace brenvale::platform::x11
