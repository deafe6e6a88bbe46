#pragma once

// The services the core asks of the operating system. Each backend (win32/, x11/, sim/) implements
// them; the composition root picks one set at start-up. Every call says what failed.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/image.h"  // a dependency-free value type: the pixels a capture returns
#include "base/result.h"
#include "platform/geometry.h"

namespace brenvale::platform {

// Platform calls answer with the base layer's result types.
using base::Error;
using base::Result;
using base::Status;

using WindowHandle = std::uint64_t;  // 0 is no window
inline constexpr WindowHandle kNoWindow = 0;

struct WindowInfo {
    WindowHandle handle = kNoWindow;
    std::string title;
    bool minimised = false;
    Rect outer;  // outer rectangle, title bar and frame included, screen pixels
};

// Top-level windows of the desktop.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // Top of the Z order first.
    [[nodiscard]] virtual std::vector<WindowInfo> topLevelWindows() const = 0;
    // The first top-level window whose title equals `title` exactly (case-sensitive).
    [[nodiscard]] virtual std::optional<WindowInfo> findByTitle(std::string_view title) const = 0;
    [[nodiscard]] virtual std::optional<WindowInfo> info(WindowHandle w) const = 0;
    // Outer size; the top-left corner stays where it is.
    virtual Status resize(WindowHandle w, int width, int height) = 0;
    virtual Status move(WindowHandle w, int left, int top) = 0;
    virtual Status bringToTop(WindowHandle w) = 0;
    // The top-level window that owns the screen point, if any.
    [[nodiscard]] virtual WindowHandle windowAt(Point screen) const = 0;
    // The top-level window that has the keyboard focus, or kNoWindow. Unless a backend knows
    // better: the top shown window, which is the active one on desktops that raise what they
    // activate.
    [[nodiscard]] virtual WindowHandle activeWindow() const {
        for (const auto& w : topLevelWindows())
            if (!w.minimised) return w.handle;
        return kNoWindow;
    }
    // Full path of the executable of the process that owns the window.
    [[nodiscard]] virtual Result<std::string> processExecutablePath(WindowHandle w) const = 0;
    // A file's fixed version as "major.minor.release.build".
    [[nodiscard]] virtual Result<std::string> fileVersion(const std::string& path) const = 0;
};

// Pixel copies.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // The desktop's pixels in a screen rectangle, as they are shown (windows above included).
    virtual Result<base::Image> captureDesktop(Rect screen) = 0;
    // The same pixels into `out`, in its own storage. `held` is the state an earlier call for the
    // same rectangle returned, passed only while `out` still holds exactly what that call left in
    // it: then only what changed since is copied, or nothing. Returns the desktop's state now;
    // nothing when the backend cannot tell changes apart (each call then copies everything).
    virtual Result<std::optional<std::uint64_t>> captureDesktopInto(
        Rect screen, base::Image& out, std::optional<std::uint64_t> held) = 0;
    // A rectangle of the window's own surface, in window coordinates (title bar included).
    virtual Result<base::Image> captureWindowRect(WindowHandle w, Rect windowRect) = 0;
};

// A key as the keyboard driver knows it.
struct KeyStroke {
    int virtualKey = 0;
    int scanCode = 0;
    bool extended = false;
};

// The key that types a character on the current layout, and whether Shift is needed.
struct CharacterKey {
    int virtualKey = 0;
    bool shift = false;
};

// The real pointer and keyboard, shared with the user.
class InputDevice {
public:
    virtual ~InputDevice() = default;
    [[nodiscard]] virtual Result<Point> cursorPos() const = 0;
    virtual Status setCursorPos(Point screen) = 0;
    virtual Status leftButtonDown() = 0;
    virtual Status leftButtonUp() = 0;
    // The left button's real state, whoever pressed it.
    [[nodiscard]] virtual Result<bool> leftButtonPressed() const = 0;
    virtual Status keyDown(KeyStroke k) = 0;
    virtual Status keyUp(KeyStroke k) = 0;
    [[nodiscard]] virtual int scanCodeFor(int virtualKey) const = 0;
    [[nodiscard]] virtual Result<CharacterKey> keyForCharacter(char32_t c) const = 0;

    // Background play: pointer and key input go to the aimed window as window messages at its
    // client points, so the real pointer and keyboard stay the user's and other windows may cover
    // it. An Error where the backend can only move the real pointer.
    virtual Status playInBackground(bool on) {
        if (!on) return {};
        return Error{"this desktop cannot send input to a window in the background"};
    }
    [[nodiscard]] virtual bool playsInBackground() const { return false; }
    // The window background input goes to (the emulator window discovery found).
    virtual void aimAt(WindowHandle) {}
};

// System-wide hot keys. A press is delivered as an event on the runtime, to the handler.
class HotKeys {
public:
    virtual ~HotKeys() = default;
    // A global atom for `name`: its number doubles as the hot key's identifier.
    virtual Result<int> addAtom(const std::string& name) = 0;
    virtual Status deleteAtom(int atom) = 0;
    // Register `virtualKey` (no modifiers) under `id`.
    virtual Status registerHotKey(int id, int virtualKey) = 0;
    virtual Status unregisterHotKey(int id) = 0;
    virtual void setHandler(std::function<void(int id)> onHotKey) = 0;
};

struct OsVersion {
    std::string name;  // the platform's own text, e.g. "Windows 10 Pro"
    int major = 0;
    int minor = 0;
    int build = 0;
};

class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    // Horizontal logical pixels per inch of the screen.
    [[nodiscard]] virtual int screenPixelsPerInch() const = 0;
    [[nodiscard]] virtual OsVersion osVersion() const = 0;
    [[nodiscard]] virtual Result<bool> isProcessElevated() const = 0;
    // A stable identity of this machine (raw material for the service's machine identifiers); an
    // Error on a desktop that has none of its own.
    [[nodiscard]] virtual Result<std::string> machineIdentity() const = 0;
};

// Held for the whole run by the one running copy of the program.
class InstanceLock {
public:
    virtual ~InstanceLock() = default;
};

class SingleInstance {
public:
    virtual ~SingleInstance() = default;
    // The lock, or nothing when another copy holds it; an Error when the system refused.
    virtual Result<std::unique_ptr<InstanceLock>> acquire(const std::string& name) = 0;
};

class Shell {
public:
    virtual ~Shell() = default;
    virtual Status openUrl(const std::string& url) = 0;
    virtual Status launchFile(const std::string& path, const std::string& arguments) = 0;
    // Start this program again with administrator rights. Ok only when the start was reported as
    // started; a refused prompt is an Error.
    virtual Status relaunchElevated(const std::string& arguments) = 0;
};

// A small per-user key-value store (the installation identifier lives there).
class UserStore {
public:
    virtual ~UserStore() = default;
    [[nodiscard]] virtual Result<std::optional<std::string>> read(const std::string& key) const = 0;
    virtual Status write(const std::string& key, const std::string& value) = 0;
};

// One backend's set of services, owned by the composition root.
struct Platform {
    std::unique_ptr<WindowSystem> windows;
    std::unique_ptr<ScreenCapture> capture;
    std::unique_ptr<InputDevice> input;
    std::unique_ptr<HotKeys> hotKeys;
    std::unique_ptr<SystemInfo> system;
    std::unique_ptr<SingleInstance> singleInstance;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<UserStore> userStore;
};

}  // namespace brenvale::platform
