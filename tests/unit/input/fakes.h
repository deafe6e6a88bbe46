#pragma once

// Recording stand-ins for the pointer, the keyboard and the desktop's windows.

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "runtime/runtime.h"

namespace brenvale::input::testing {

// Logs every pointer move, press and release as "<virtual ms> move x,y" / "press" / "release",
// and every key event separately.
class FakeInputDevice final : public platform::InputDevice {
public:
    struct KeyEvent {
        bool down = false;
        platform::KeyStroke key;
    };

    explicit FakeInputDevice(const runtime::Runtime& rt) : rt_(rt) {}

    platform::Point cursor{5, 5};
    std::vector<std::string> log;
    std::vector<KeyEvent> keys;
    bool refuseMoves = false;
    std::optional<int> refuseKey;    // a virtual key whose key-down the system refuses
    bool backgroundPossible = true;  // whether this desktop can play in the background
    bool background = false;
    platform::WindowHandle aimed = platform::kNoWindow;

    base::Status playInBackground(bool on) override {
        if (on && !backgroundPossible) return base::Error{"not on this desktop"};
        background = on;
        return {};
    }
    [[nodiscard]] bool playsInBackground() const override { return background; }
    void aimAt(platform::WindowHandle w) override { aimed = w; }

    [[nodiscard]] base::Result<platform::Point> cursorPos() const override { return cursor; }
    base::Status setCursorPos(platform::Point p) override {
        if (refuseMoves) return base::Error{"pointer refused"};
        cursor = p;
        record("move " + std::to_string(p.x) + "," + std::to_string(p.y));
        return {};
    }
    base::Status leftButtonDown() override {
        pressed_ = true;
        record("press");
        return {};
    }
    base::Status leftButtonUp() override {
        pressed_ = false;
        record("release");
        return {};
    }
    [[nodiscard]] base::Result<bool> leftButtonPressed() const override { return pressed_; }
    base::Status keyDown(platform::KeyStroke k) override {
        if (refuseKey == k.virtualKey) return base::Error{"key refused"};
        keys.push_back({true, k});
        return {};
    }
    base::Status keyUp(platform::KeyStroke k) override {
        keys.push_back({false, k});
        return {};
    }
    // A made-up scan code that tells keys apart.
    [[nodiscard]] int scanCodeFor(int virtualKey) const override { return 1000 + virtualKey; }
    // A small US-like layout: letters, digits, blank, braces and "+"; nothing else has a key.
    [[nodiscard]] base::Result<platform::CharacterKey> keyForCharacter(char32_t c) const override {
        if (c >= U'a' && c <= U'z') return platform::CharacterKey{static_cast<int>(c - U'a' + 'A')};
        if (c >= U'A' && c <= U'Z') return platform::CharacterKey{static_cast<int>(c), true};
        if (c >= U'0' && c <= U'9') return platform::CharacterKey{static_cast<int>(c)};
        if (c == U' ') return platform::CharacterKey{32};
        if (c == U'{') return platform::CharacterKey{219, true};
        if (c == U'}') return platform::CharacterKey{221, true};
        if (c == U'+') return platform::CharacterKey{187, true};
        return base::Error{"no key types this character"};
    }

private:
    void record(const std::string& what) {
        log.push_back(std::to_string(rt_.now().time_since_epoch().count()) + " " + what);
    }

    const runtime::Runtime& rt_;
    bool pressed_ = false;
};

// A desktop of top-level windows, listed top of the Z order first.
class FakeWindowSystem final : public platform::WindowSystem {
public:
    std::vector<platform::WindowInfo> windows;
    std::map<std::string, base::Result<std::string>, std::less<>> versions;
    std::optional<std::string> ownerPath;  // the windows' process, when it answers

    [[nodiscard]] std::vector<platform::WindowInfo> topLevelWindows() const override {
        return windows;
    }
    [[nodiscard]] std::optional<platform::WindowInfo> findByTitle(
        std::string_view title) const override {
        for (const auto& w : windows) {
            if (w.title == title) return w;
        }
        return std::nullopt;
    }
    [[nodiscard]] std::optional<platform::WindowInfo> info(
        platform::WindowHandle h) const override {
        for (const auto& w : windows) {
            if (w.handle == h) return w;
        }
        return std::nullopt;
    }
    base::Status resize(platform::WindowHandle, int, int) override { return {}; }
    base::Status move(platform::WindowHandle, int, int) override { return {}; }
    // Moves the window to the top, where it is the active one; nothing moves while `stuckZOrder`.
    base::Status bringToTop(platform::WindowHandle h) override {
        if (stuckZOrder) return {};
        for (auto it = windows.begin(); it != windows.end(); ++it) {
            if (it->handle != h) continue;
            std::rotate(windows.begin(), it, it + 1);
            break;
        }
        return {};
    }
    bool stuckZOrder = false;
    [[nodiscard]] platform::WindowHandle windowAt(platform::Point p) const override {
        for (const auto& w : windows) {
            if (w.minimised) continue;
            if (p.x >= w.outer.left && p.x < w.outer.right && p.y >= w.outer.top &&
                p.y < w.outer.bottom)
                return w.handle;
        }
        return platform::kNoWindow;
    }
    [[nodiscard]] base::Result<std::string> processExecutablePath(
        platform::WindowHandle) const override {
        if (ownerPath) return *ownerPath;
        return base::Error{"not used"};
    }
    [[nodiscard]] base::Result<std::string> fileVersion(const std::string& path) const override {
        const auto it = versions.find(path);
        if (it == versions.end()) return base::Error{"no version information"};
        return it->second;
    }
};

}  // namespace brenvale::input::testing
