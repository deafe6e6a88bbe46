// The simulated desktop handed out as the program's platform services: each service forwards to
// the one shared desktop, which lives as long as any of them.
#include <utility>

#include "platform/sim/sim_desktop.h"

namespace brenvale::platform::sim {

namespace {

using Desktop = std::shared_ptr<SimDesktop>;

class Windows final : public WindowSystem {
public:
    explicit Windows(Desktop d) : d_(std::move(d)) {}
    std::vector<WindowInfo> topLevelWindows() const override { return d_->topLevelWindows(); }
    std::optional<WindowInfo> findByTitle(std::string_view t) const override {
        return d_->findByTitle(t);
    }
    std::optional<WindowInfo> info(WindowHandle w) const override { return d_->info(w); }
    Status resize(WindowHandle w, int width, int height) override {
        return d_->resize(w, width, height);
    }
    Status move(WindowHandle w, int left, int top) override { return d_->move(w, left, top); }
    Status bringToTop(WindowHandle w) override { return d_->bringToTop(w); }
    WindowHandle windowAt(Point p) const override { return d_->windowAt(p); }
    Result<std::string> processExecutablePath(WindowHandle w) const override {
        return d_->processExecutablePath(w);
    }
    Result<std::string> fileVersion(const std::string& path) const override {
        return d_->fileVersion(path);
    }

private:
    Desktop d_;
};

class Capture final : public ScreenCapture {
public:
    explicit Capture(Desktop d) : d_(std::move(d)) {}
    Result<base::Image> captureDesktop(Rect r) override { return d_->captureDesktop(r); }
    Result<std::optional<std::uint64_t>> captureDesktopInto(
        Rect r, base::Image& out, std::optional<std::uint64_t> held) override {
        return d_->captureDesktopInto(r, out, held);
    }
    Result<base::Image> captureWindowRect(WindowHandle w, Rect r) override {
        return d_->captureWindowRect(w, r);
    }

private:
    Desktop d_;
};

class Input final : public InputDevice {
public:
    explicit Input(Desktop d) : d_(std::move(d)) {}
    Result<Point> cursorPos() const override { return d_->cursorPos(); }
    Status setCursorPos(Point p) override { return d_->setCursorPos(p); }
    Status leftButtonDown() override { return d_->leftButtonDown(); }
    Status leftButtonUp() override { return d_->leftButtonUp(); }
    Result<bool> leftButtonPressed() const override { return d_->leftButtonPressed(); }
    Status keyDown(KeyStroke k) override { return d_->keyDown(k); }
    Status keyUp(KeyStroke k) override { return d_->keyUp(k); }
    int scanCodeFor(int vk) const override { return d_->scanCodeFor(vk); }
    Result<CharacterKey> keyForCharacter(char32_t c) const override {
        return d_->keyForCharacter(c);
    }

private:
    Desktop d_;
};

class Keys final : public HotKeys {
public:
    explicit Keys(Desktop d) : d_(std::move(d)) {}
    Result<int> addAtom(const std::string& name) override { return d_->addAtom(name); }
    Status deleteAtom(int atom) override { return d_->deleteAtom(atom); }
    Status registerHotKey(int id, int vk) override { return d_->registerHotKey(id, vk); }
    Status unregisterHotKey(int id) override { return d_->unregisterHotKey(id); }
    void setHandler(std::function<void(int)> h) override { d_->setHandler(std::move(h)); }

private:
    Desktop d_;
};

class System final : public SystemInfo {
public:
    explicit System(Desktop d) : d_(std::move(d)) {}
    int screenPixelsPerInch() const override { return d_->screenPixelsPerInch(); }
    OsVersion osVersion() const override { return d_->osVersion(); }
    Result<bool> isProcessElevated() const override { return d_->isProcessElevated(); }
    Result<std::string> machineIdentity() const override { return d_->machineIdentity(); }

private:
    Desktop d_;
};

class Instance final : public SingleInstance {
public:
    explicit Instance(Desktop d) : d_(std::move(d)) {}
    Result<std::unique_ptr<InstanceLock>> acquire(const std::string& name) override {
        return d_->acquire(name);
    }

private:
    Desktop d_;
};

class ShellOf final : public Shell {
public:
    explicit ShellOf(Desktop d) : d_(std::move(d)) {}
    Status openUrl(const std::string& url) override { return d_->openUrl(url); }
    Status launchFile(const std::string& p, const std::string& a) override {
        return d_->launchFile(p, a);
    }
    Status relaunchElevated(const std::string& a) override { return d_->relaunchElevated(a); }

private:
    Desktop d_;
};

class Store final : public UserStore {
public:
    explicit Store(Desktop d) : d_(std::move(d)) {}
    Result<std::optional<std::string>> read(const std::string& key) const override {
        return d_->read(key);
    }
    Status write(const std::string& key, const std::string& value) override {
        return d_->write(key, value);
    }

private:
    Desktop d_;
};

}  // namespace

Platform makeSimPlatform(std::shared_ptr<SimDesktop> desktop) {
    Platform p;
    p.windows = std::make_unique<Windows>(desktop);
    p.capture = std::make_unique<Capture>(desktop);
    p.input = std::make_unique<Input>(desktop);
    p.hotKeys = std::make_unique<Keys>(desktop);
    p.system = std::make_unique<System>(desktop);
    p.singleInstance = std::make_unique<Instance>(desktop);
    p.shell = std::make_unique<ShellOf>(desktop);
    p.userStore = std::make_unique<Store>(std::move(desktop));
    return p;
}

}  // namespace brenvale::platform::sim
