#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/sim/emulator_models.h"
#include "platform/sim/game_surface.h"
#include "runtime/runtime.h"

namespace brenvale::platform::sim {

// An ordinary window (a browser, an editor): a plain colour under a darker title bar.
struct PlainWindowLayout {
    std::string title;
    Rect outer;
    base::Rgb colour{228, 228, 232};
    bool minimised = false;
    std::string executable = R"(C:\Program Files\Browser\browser.exe)";
    bool elevated = false;
    base::Image picture{};  // when given, the window shows it from its corner instead
};

// An emulator window. Width and height 0 mean the model's native outer size.
struct EmulatorWindowLayout {
    EmulatorModel model = EmulatorModel::BlueStacks5;
    std::optional<std::string> title;  // default: the model's
    Point topLeft{40, 20};
    int width = 0;
    int height = 0;
    bool minimised = false;
    bool elevated = false;  // its process runs with administrator rights
    bool advertPanel = false;
    // Some builds lay the game out again only when the window moves, not when it is resized.
    bool relayoutOnlyAfterMove = false;
    std::shared_ptr<GameSurface> game;  // none: the client area stays black
};

// Pictures the emulators draw in their own chrome.
struct ChromePictures {
    base::Image blueStacks5Logo;      // title bar, window (13, 15)
    base::Image blueStacks5Shortcut;  // title bar, window (1257, 9)
};

enum class InputKind { Move, LeftDown, LeftUp, KeyDown, KeyUp };

// One input event as the desktop received it.
struct InputRecord {
    runtime::Instant at{};
    InputKind kind = InputKind::Move;
    Point screen;  // the pointer's position at that time
    int virtualKey = 0;
    WindowHandle target = kNoWindow;  // the window it was delivered to
    std::optional<Point> game;        // the game pixel, when the game received it
    friend bool operator==(const InputRecord&, const InputRecord&) = default;
};

struct ShellRecord {
    std::string verb;  // "open", "launch", "runas"
    std::string target;
    std::string arguments;
    friend bool operator==(const ShellRecord&, const ShellRecord&) = default;
};

// Where a minimised window reports itself, as Windows does.
inline constexpr Rect kMinimisedRect{-32000, -32000, -31840, -31972};

// A desktop in memory, on the runtime's clock: top-level windows in Z order (emulator windows of
// every model with their frames and games, plain windows, minimised ones), the pointer and the
// keyboard, hot keys, the system's settings, the shell and a user store. Tests script it through
// the extra members; the program sees it through the platform interfaces (makeSimPlatform).
class SimDesktop final : public WindowSystem,
                         public ScreenCapture,
                         public InputDevice,
                         public HotKeys,
                         public SystemInfo,
                         public SingleInstance,
                         public Shell,
                         public UserStore {
public:
    explicit SimDesktop(runtime::Runtime& runtime, int screenWidth = 1920, int screenHeight = 1080);

    // ---- scripting -------------------------------------------------------------------------
    // New windows open at the top of the Z order.
    WindowHandle addWindow(PlainWindowLayout desc);
    WindowHandle addEmulator(EmulatorWindowLayout desc);
    void close(WindowHandle w);
    void setMinimised(WindowHandle w, bool minimised);
    void setTitle(WindowHandle w, std::string title);
    void setAdvertPanel(WindowHandle w, bool shown);
    void sendToBottom(WindowHandle w);
    void setChromePictures(ChromePictures pictures) {
        chrome_ = std::move(pictures);
        touched();
    }
    void setFileVersion(const std::string& path, std::string version) {
        versions_[path] = std::move(version);
    }
    void removeFileVersion(const std::string& path) { versions_.erase(path); }

    void setPixelsPerInch(int ppi) { ppi_ = ppi; }
    void setOsVersion(OsVersion os) { os_ = std::move(os); }
    void setProgramElevated(bool elevated) { programElevated_ = elevated; }
    void setMachineIdentity(std::string id) { machineId_ = std::move(id); }
    void setRelaunchRefused(bool refused) { relaunchRefused_ = refused; }

    // The user presses a key registered as a hot key: its handler runs on the runtime's next
    // pump. False when no hot key uses the key.
    bool pressHotKey(int virtualKey);

    [[nodiscard]] const std::vector<InputRecord>& inputLog() const { return input_; }
    void clearInputLog() { input_.clear(); }
    [[nodiscard]] const std::vector<ShellRecord>& shellLog() const { return shell_; }
    [[nodiscard]] int screenWidth() const { return screenW_; }
    [[nodiscard]] int screenHeight() const { return screenH_; }
    // The window's own pixels at its current size; nothing when there is no such window.
    [[nodiscard]] std::optional<base::Image> windowSurface(WindowHandle w) const;
    // The model of an emulator window.
    [[nodiscard]] std::optional<EmulatorModel> modelOf(WindowHandle w) const;

    // ---- WindowSystem ----------------------------------------------------------------------
    [[nodiscard]] std::vector<WindowInfo> topLevelWindows() const override;
    [[nodiscard]] std::optional<WindowInfo> findByTitle(std::string_view title) const override;
    [[nodiscard]] std::optional<WindowInfo> info(WindowHandle w) const override;
    Status resize(WindowHandle w, int width, int height) override;
    Status move(WindowHandle w, int left, int top) override;
    Status bringToTop(WindowHandle w) override;
    [[nodiscard]] WindowHandle windowAt(Point screen) const override;
    [[nodiscard]] Result<std::string> processExecutablePath(WindowHandle w) const override;
    [[nodiscard]] Result<std::string> fileVersion(const std::string& path) const override;

    // ---- ScreenCapture ---------------------------------------------------------------------
    Result<base::Image> captureDesktop(Rect screen) override;
    // The state moves on whenever anything shown changes (a window opened, closed, moved, sized,
    // raised, minimised; a game's picture); the pointer is not drawn and does not count. When
    // only games changed since `held`, and nothing lies over what changed, only the changed
    // parts of their pictures are copied.
    Result<std::optional<std::uint64_t>> captureDesktopInto(
        Rect screen, base::Image& out, std::optional<std::uint64_t> held) override;
    Result<base::Image> captureWindowRect(WindowHandle w, Rect windowRect) override;

    // ---- InputDevice -----------------------------------------------------------------------
    [[nodiscard]] Result<Point> cursorPos() const override { return cursor_; }
    Status setCursorPos(Point screen) override;
    Status leftButtonDown() override;
    Status leftButtonUp() override;
    [[nodiscard]] Result<bool> leftButtonPressed() const override { return leftDown_; }
    Status keyDown(KeyStroke k) override;
    Status keyUp(KeyStroke k) override;
    [[nodiscard]] int scanCodeFor(int virtualKey) const override;
    [[nodiscard]] Result<CharacterKey> keyForCharacter(char32_t c) const override;

    // ---- HotKeys ---------------------------------------------------------------------------
    Result<int> addAtom(const std::string& name) override;
    Status deleteAtom(int atom) override;
    Status registerHotKey(int id, int virtualKey) override;
    Status unregisterHotKey(int id) override;
    void setHandler(std::function<void(int id)> onHotKey) override {
        onHotKey_ = std::move(onHotKey);
    }

    // ---- SystemInfo ------------------------------------------------------------------------
    [[nodiscard]] int screenPixelsPerInch() const override { return ppi_; }
    [[nodiscard]] OsVersion osVersion() const override { return os_; }
    [[nodiscard]] Result<bool> isProcessElevated() const override { return programElevated_; }
    // A simulated machine has no identity of its own unless a test gives it one.
    [[nodiscard]] Result<std::string> machineIdentity() const override {
        if (machineId_.empty()) return Error{"The simulated desktop has no machine identity."};
        return machineId_;
    }

    // ---- SingleInstance, Shell, UserStore --------------------------------------------------
    Result<std::unique_ptr<InstanceLock>> acquire(const std::string& name) override;
    Status openUrl(const std::string& url) override;
    Status launchFile(const std::string& path, const std::string& arguments) override;
    Status relaunchElevated(const std::string& arguments) override;
    [[nodiscard]] Result<std::optional<std::string>> read(const std::string& key) const override;
    Status write(const std::string& key, const std::string& value) override;

private:
    struct Window {
        WindowHandle handle = kNoWindow;
        std::string title;
        Rect restored;  // the outer rectangle while not minimised
        bool minimised = false;
        std::string executable;
        bool elevated = false;
        base::Rgb colour;
        base::Image picture;
        std::optional<EmulatorModel> model;
        std::shared_ptr<GameSurface> game;
        bool advert = false;
        bool relayoutOnlyAfterMove = false;
        int layoutWidth = 0;  // the size the game was last laid out for
        int layoutHeight = 0;
        // The game's version at each desktop state it changed at, newest last (a few only).
        std::vector<std::pair<std::uint64_t, std::uint64_t>> gameVersions;
    };
    // Where a window is drawn into an image: window pixel (x, y) lands at (x + dx, y + dy), and
    // only inside `clip` (image pixels).
    struct Placement {
        int dx = 0;
        int dy = 0;
        Rect clip;
    };

    [[nodiscard]] const Window* find(WindowHandle w) const;
    Window* find(WindowHandle w);
    [[nodiscard]] static WindowInfo infoOf(const Window& w);
    [[nodiscard]] base::Image surfaceOf(const Window& w) const;
    void drawWindow(base::Image& out, const Window& w, Placement at) const;
    // The whole rectangle composed afresh into `out`.
    void compose(Rect screen, base::Image& out) const;
    // Copies into `out` (which holds `screen` as of state `held`) what the games changed since;
    // false when that cannot be done and the rectangle must be composed afresh.
    bool refreshGames(Rect screen, base::Image& out, std::uint64_t held) const;
    // Something shown other than a game's picture changed.
    void touched() { layoutState_ = ++state_; }
    // Takes in the games' versions; the desktop state now, or nothing when a game cannot tell.
    std::optional<std::uint64_t> pollState();
    // Where the game is drawn in the window (window pixels); empty when it is not drawn.
    [[nodiscard]] static Rect gameRect(const Window& w);
    [[nodiscard]] static std::optional<Point> gamePointAt(const Window& w, Point window,
                                                          bool insideOnly);
    void record(InputKind kind, int virtualKey, WindowHandle target, std::optional<Point> game);
    void moveWindow(Window& w, int left, int top);

    runtime::Runtime& runtime_;
    int screenW_;
    int screenH_;
    std::vector<Window> windows_;  // top of the Z order first
    WindowHandle nextHandle_ = 0x10010;
    ChromePictures chrome_;
    std::map<std::string, std::string> versions_;
    std::uint64_t state_ = 1;
    std::uint64_t layoutState_ = 1;  // the state at the last change other than a game's

    Point cursor_{0, 0};
    bool leftDown_ = false;
    WindowHandle dragging_ = kNoWindow;  // a title bar held down
    Point dragAnchor_;
    WindowHandle gameCapture_ = kNoWindow;  // the game that received the press
    std::vector<InputRecord> input_;

    std::map<std::string, int> atoms_;
    int nextAtom_ = 0xC000;
    std::map<int, int> hotKeys_;  // id → virtual key
    std::function<void(int)> onHotKey_;

    int ppi_ = 96;
    OsVersion os_{"Windows 10 Pro", 10, 0, 19045};
    bool programElevated_ = false;
    std::string machineId_;
    bool relaunchRefused_ = false;
    std::shared_ptr<std::set<std::string>> instanceNames_ =
        std::make_shared<std::set<std::string>>();
    std::vector<ShellRecord> shell_;
    std::map<std::string, std::string> store_;
};

// The desktop as the program's set of platform services. They share the desktop, which lives as
// long as any of them.
[[nodiscard]] Platform makeSimPlatform(std::shared_ptr<SimDesktop> desktop);

}  // namespace brenvale::platform::sim
