#include "app/backends.h"

#include <map>
#include <memory>
#include <utility>

namespace brenvale::app {

namespace {

using base::Error;
using base::Result;
using base::Status;

const Error kNoWindow{"There is no such window on the null desktop."};

class NullWindows final : public platform::WindowSystem {
public:
    [[nodiscard]] std::vector<platform::WindowInfo> topLevelWindows() const override { return {}; }
    [[nodiscard]] std::optional<platform::WindowInfo> findByTitle(std::string_view) const override {
        return std::nullopt;
    }
    [[nodiscard]] std::optional<platform::WindowInfo> info(platform::WindowHandle) const override {
        return std::nullopt;
    }
    Status resize(platform::WindowHandle, int, int) override { return kNoWindow; }
    Status move(platform::WindowHandle, int, int) override { return kNoWindow; }
    Status bringToTop(platform::WindowHandle) override { return kNoWindow; }
    [[nodiscard]] platform::WindowHandle windowAt(platform::Point) const override {
        return platform::kNoWindow;
    }
    [[nodiscard]] Result<std::string> processExecutablePath(platform::WindowHandle) const override {
        return kNoWindow;
    }
    [[nodiscard]] Result<std::string> fileVersion(const std::string&) const override {
        return Error{"File versions are not read on the null desktop."};
    }
};

class NullCapture final : public platform::ScreenCapture {
public:
    Result<base::Image> captureDesktop(platform::Rect) override {
        return Error{"The null desktop has no pixels to capture."};
    }
    Result<std::optional<std::uint64_t>> captureDesktopInto(platform::Rect, base::Image&,
                                                            std::optional<std::uint64_t>) override {
        return Error{"The null desktop has no pixels to capture."};
    }
    Result<base::Image> captureWindowRect(platform::WindowHandle, platform::Rect) override {
        return kNoWindow;
    }
};

class NullInput final : public platform::InputDevice {
public:
    [[nodiscard]] Result<platform::Point> cursorPos() const override { return cursor_; }
    Status setCursorPos(platform::Point p) override {
        cursor_ = p;
        return {};
    }
    Status leftButtonDown() override {
        pressed_ = true;
        return {};
    }
    Status leftButtonUp() override {
        pressed_ = false;
        return {};
    }
    [[nodiscard]] Result<bool> leftButtonPressed() const override { return pressed_; }
    Status keyDown(platform::KeyStroke) override { return {}; }
    Status keyUp(platform::KeyStroke) override { return {}; }
    [[nodiscard]] int scanCodeFor(int) const override { return 0; }
    [[nodiscard]] Result<platform::CharacterKey> keyForCharacter(char32_t) const override {
        return Error{"There is no keyboard layout on the null desktop."};
    }

private:
    platform::Point cursor_;
    bool pressed_ = false;
};

// Keys are accepted but never pressed: nothing on this desktop sends them.
class NullHotKeys final : public platform::HotKeys {
public:
    Result<int> addAtom(const std::string&) override { return nextAtom_++; }
    Status deleteAtom(int) override { return {}; }
    Status registerHotKey(int, int) override { return {}; }
    Status unregisterHotKey(int) override { return {}; }
    void setHandler(std::function<void(int)>) override {}

private:
    int nextAtom_ = 0xC000;
};

class NullSystem final : public platform::SystemInfo {
public:
    [[nodiscard]] int screenPixelsPerInch() const override { return 96; }
    [[nodiscard]] platform::OsVersion osVersion() const override {
        return {"null desktop", 0, 0, 0};
    }
    [[nodiscard]] Result<bool> isProcessElevated() const override { return false; }
    [[nodiscard]] Result<std::string> machineIdentity() const override {
        return Error{"The null desktop has no machine identity."};
    }
};

class NullLock final : public platform::InstanceLock {};

class NullSingleInstance final : public platform::SingleInstance {
public:
    Result<std::unique_ptr<platform::InstanceLock>> acquire(const std::string&) override {
        return std::unique_ptr<platform::InstanceLock>(std::make_unique<NullLock>());
    }
};

class NullShell final : public platform::Shell {
public:
    Status openUrl(const std::string&) override { return refuse(); }
    Status launchFile(const std::string&, const std::string&) override { return refuse(); }
    Status relaunchElevated(const std::string&) override { return refuse(); }

private:
    static Status refuse() { return Error{"The null desktop cannot start programs."}; }
};

class MemoryUserStore final : public platform::UserStore {
public:
    [[nodiscard]] Result<std::optional<std::string>> read(const std::string& key) const override {
        const auto it = values_.find(key);
        if (it == values_.end()) return std::optional<std::string>{};
        return std::optional<std::string>{it->second};
    }
    Status write(const std::string& key, const std::string& value) override {
        values_[key] = value;
        return {};
    }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace

platform::Platform makeNullPlatform() {
    platform::Platform p;
    p.windows = std::make_unique<NullWindows>();
    p.capture = std::make_unique<NullCapture>();
    p.input = std::make_unique<NullInput>();
    p.hotKeys = std::make_unique<NullHotKeys>();
    p.system = std::make_unique<NullSystem>();
    p.singleInstance = std::make_unique<NullSingleInstance>();
    p.shell = std::make_unique<NullShell>();
    p.userStore = std::make_unique<MemoryUserStore>();
    return p;
}

std::optional<std::string> defaultBackend(const BackendRegistry& backends, bool displaySet) {
    if (backends.has("win32")) return "win32";
    if (backends.has("x11") && displaySet) return "x11";
    return std::nullopt;
}

BackendRegistry::BackendRegistry() {
    add("null", [](runtime::Runtime&) -> Result<platform::Platform> { return makeNullPlatform(); });
}

void BackendRegistry::add(std::string name, Maker maker) {
    makers_[std::move(name)] = std::move(maker);
}

std::vector<std::string> BackendRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, maker] : makers_) out.push_back(name);
    return out;
}

Result<platform::Platform> BackendRegistry::make(const std::string& name,
                                                 runtime::Runtime& runtime) const {
    const auto it = makers_.find(name);
    if (it == makers_.end()) {
        std::string known;
        for (const auto& n : names()) known += (known.empty() ? "" : ", ") + n;
        return Error{"The \"" + name + "\" desktop backend is not built into this program. " +
                     "Available: " + known + "."};
    }
    return it->second(runtime);
}

}  // namespace brenvale::app
