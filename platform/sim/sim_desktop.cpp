#include "platform/sim/sim_desktop.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace brenvale::platform::sim {

namespace {

constexpr int kPlainTitleBar = 30;
constexpr base::Rgb kDesktopColour{0, 78, 152};
constexpr base::Rgb kAdColumnColour{236, 236, 240};

base::Rgb darker(base::Rgb c) {
    return {static_cast<std::uint8_t>(c.r * 3 / 4), static_cast<std::uint8_t>(c.g * 3 / 4),
            static_cast<std::uint8_t>(c.b * 3 / 4)};
}

Rect intersect(Rect a, Rect b) {
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    return r.empty() ? Rect{} : r;
}

bool contains(Rect r, Point p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

void fill(base::Image& img, Rect r, base::Rgb c) {
    r = intersect(r, Rect{0, 0, img.width(), img.height()});
    for (int y = r.top; y < r.bottom; ++y) std::fill(img.row(y) + r.left, img.row(y) + r.right, c);
}

// Standard set-1 scan codes of the keys the program sends.
int scanCodeOf(int vk) {
    static const std::map<int, int> kCodes{
        {0x08, 0x0E}, {0x09, 0x0F}, {0x0D, 0x1C}, {0x10, 0x2A}, {0x11, 0x1D},
        {0x12, 0x38}, {0x1B, 0x01}, {0x20, 0x39}, {0x25, 0x4B}, {0x26, 0x48},
        {0x27, 0x4D}, {0x28, 0x50}, {0x2E, 0x53}, {0x70, 0x3B}, {0x71, 0x3C},
        {0x72, 0x3D}, {0x73, 0x3E}, {0x74, 0x3F}, {0x75, 0x40}, {0x76, 0x41},
        {0x77, 0x42}, {0x78, 0x43}, {0x79, 0x44}, {0x7A, 0x57}, {0x7B, 0x58}};
    static const char* kLetterRows = "QWERTYUIOP\0ASDFGHJKL\0ZXCVBNM";
    static const int kRowStart[] = {0x10, 0x1E, 0x2C};
    if (const auto it = kCodes.find(vk); it != kCodes.end()) return it->second;
    if (vk >= '1' && vk <= '9') return 0x02 + (vk - '1');
    if (vk == '0') return 0x0B;
    if (vk >= 'A' && vk <= 'Z') {
        int row = 0;
        int col = 0;
        for (int i = 0; i < 29; ++i) {
            if (kLetterRows[i] == '\0') {
                ++row;
                col = 0;
                continue;
            }
            if (kLetterRows[i] == vk) return kRowStart[row] + col;
            ++col;
        }
    }
    return 0;
}

class SimInstanceLock final : public InstanceLock {
public:
    SimInstanceLock(std::shared_ptr<std::set<std::string>> names, std::string name)
        : names_(std::move(names)), name_(std::move(name)) {}
    ~SimInstanceLock() override { names_->erase(name_); }
    SimInstanceLock(const SimInstanceLock&) = delete;
    SimInstanceLock& operator=(const SimInstanceLock&) = delete;

private:
    std::shared_ptr<std::set<std::string>> names_;
    std::string name_;
};

Error noWindow() {
    return Error{"The window no longer exists."};
}

}  // namespace

SimDesktop::SimDesktop(runtime::Runtime& runtime, int screenWidth, int screenHeight)
    : runtime_(runtime), screenW_(screenWidth), screenH_(screenHeight) {}

// ---- scripting ----------------------------------------------------------------------------

WindowHandle SimDesktop::addWindow(PlainWindowLayout desc) {
    Window w;
    w.handle = nextHandle_++;
    w.title = std::move(desc.title);
    w.restored = desc.outer;
    w.minimised = desc.minimised;
    w.executable = std::move(desc.executable);
    w.elevated = desc.elevated;
    w.colour = desc.colour;
    w.picture = std::move(desc.picture);
    windows_.insert(windows_.begin(), std::move(w));
    touched();
    return windows_.front().handle;
}

WindowHandle SimDesktop::addEmulator(EmulatorWindowLayout desc) {
    const EmulatorProfile& p = profile(desc.model);
    Window w;
    w.handle = nextHandle_++;
    w.title = desc.title.value_or(std::string(p.defaultTitle));
    const int width = desc.width > 0 ? desc.width : p.nativeWidth;
    const int height = desc.height > 0 ? desc.height : p.nativeHeight;
    w.restored =
        Rect{desc.topLeft.x, desc.topLeft.y, desc.topLeft.x + width, desc.topLeft.y + height};
    w.minimised = desc.minimised;
    w.executable = std::string(p.executable);
    w.elevated = desc.elevated;
    w.colour = p.frame;
    w.model = desc.model;
    w.game = std::move(desc.game);
    w.advert = desc.advertPanel;
    w.relayoutOnlyAfterMove = desc.relayoutOnlyAfterMove;
    w.layoutWidth = width;
    w.layoutHeight = height;
    versions_.emplace(std::string(p.executable), std::string(p.fileVersion));
    windows_.insert(windows_.begin(), std::move(w));
    touched();
    return windows_.front().handle;
}

void SimDesktop::close(WindowHandle w) {
    std::erase_if(windows_, [w](const Window& x) { return x.handle == w; });
    touched();
    if (dragging_ == w) dragging_ = kNoWindow;
    if (gameCapture_ == w) gameCapture_ = kNoWindow;
}

void SimDesktop::setMinimised(WindowHandle w, bool minimised) {
    if (Window* x = find(w)) x->minimised = minimised;
    touched();
}

void SimDesktop::setTitle(WindowHandle w, std::string title) {
    if (Window* x = find(w)) x->title = std::move(title);
    touched();
}

void SimDesktop::setAdvertPanel(WindowHandle w, bool shown) {
    if (Window* x = find(w)) x->advert = shown;
    touched();
}

void SimDesktop::sendToBottom(WindowHandle w) {
    const auto it = std::find_if(windows_.begin(), windows_.end(),
                                 [w](const Window& x) { return x.handle == w; });
    if (it == windows_.end()) return;
    Window moved = std::move(*it);
    windows_.erase(it);
    windows_.push_back(std::move(moved));
    touched();
}

bool SimDesktop::pressHotKey(int virtualKey) {
    for (const auto& [id, vk] : hotKeys_) {
        if (vk != virtualKey) continue;
        const int hotKeyId = id;
        runtime_.post([this, hotKeyId] {
            if (onHotKey_) onHotKey_(hotKeyId);
        });
        return true;
    }
    return false;
}

std::optional<base::Image> SimDesktop::windowSurface(WindowHandle w) const {
    const Window* x = find(w);
    if (x == nullptr) return std::nullopt;
    return surfaceOf(*x);
}

std::optional<EmulatorModel> SimDesktop::modelOf(WindowHandle w) const {
    const Window* x = find(w);
    return x == nullptr ? std::nullopt : x->model;
}

// ---- windows ------------------------------------------------------------------------------

const SimDesktop::Window* SimDesktop::find(WindowHandle w) const {
    for (const auto& x : windows_)
        if (x.handle == w) return &x;
    return nullptr;
}

SimDesktop::Window* SimDesktop::find(WindowHandle w) {
    for (auto& x : windows_)
        if (x.handle == w) return &x;
    return nullptr;
}

WindowInfo SimDesktop::infoOf(const Window& w) {
    return WindowInfo{w.handle, w.title, w.minimised, w.minimised ? kMinimisedRect : w.restored};
}

std::vector<WindowInfo> SimDesktop::topLevelWindows() const {
    std::vector<WindowInfo> out;
    out.reserve(windows_.size());
    for (const auto& w : windows_) out.push_back(infoOf(w));
    return out;
}

std::optional<WindowInfo> SimDesktop::findByTitle(std::string_view title) const {
    for (const auto& w : windows_)
        if (w.title == title) return infoOf(w);
    return std::nullopt;
}

std::optional<WindowInfo> SimDesktop::info(WindowHandle w) const {
    const Window* x = find(w);
    if (x == nullptr) return std::nullopt;
    return infoOf(*x);
}

Status SimDesktop::resize(WindowHandle w, int width, int height) {
    Window* x = find(w);
    if (x == nullptr) return noWindow();
    if (width <= 0 || height <= 0) return Error{"A window cannot be sized to nothing."};
    x->restored.right = x->restored.left + width;
    x->restored.bottom = x->restored.top + height;
    if (!x->relayoutOnlyAfterMove) {
        x->layoutWidth = width;
        x->layoutHeight = height;
    }
    touched();
    return Status::success();
}

void SimDesktop::moveWindow(Window& w, int left, int top) {
    const int width = w.restored.width();
    const int height = w.restored.height();
    w.restored = Rect{left, top, left + width, top + height};
    w.layoutWidth = width;
    w.layoutHeight = height;
    touched();
}

Status SimDesktop::move(WindowHandle w, int left, int top) {
    Window* x = find(w);
    if (x == nullptr) return noWindow();
    moveWindow(*x, left, top);
    return Status::success();
}

Status SimDesktop::bringToTop(WindowHandle w) {
    const auto it = std::find_if(windows_.begin(), windows_.end(),
                                 [w](const Window& x) { return x.handle == w; });
    if (it == windows_.end()) return noWindow();
    if (it == windows_.begin()) return Status::success();
    std::rotate(windows_.begin(), it, it + 1);
    touched();
    return Status::success();
}

WindowHandle SimDesktop::windowAt(Point screen) const {
    if (!contains(Rect{0, 0, screenW_, screenH_}, screen)) return kNoWindow;
    for (const auto& w : windows_)
        if (!w.minimised && contains(w.restored, screen)) return w.handle;
    return kNoWindow;
}

Result<std::string> SimDesktop::processExecutablePath(WindowHandle w) const {
    const Window* x = find(w);
    if (x == nullptr) return noWindow();
    if (x->elevated && !programElevated_) return Error{"Access is denied."};
    return x->executable;
}

Result<std::string> SimDesktop::fileVersion(const std::string& path) const {
    const auto it = versions_.find(path);
    if (it == versions_.end()) return Error{"The file " + path + " has no version information."};
    return it->second;
}

// ---- drawing ------------------------------------------------------------------------------

Rect SimDesktop::gameRect(const Window& w) {
    if (!w.model) return Rect{};
    const EmulatorProfile& p = profile(*w.model);
    const int W = w.layoutWidth;
    const int H = w.layoutHeight;
    if (W == p.nativeWidth && H == p.nativeHeight && !w.advert)
        return Rect{p.gameOrigin.x, p.gameOrigin.y, p.gameOrigin.x + kGameWidth,
                    p.gameOrigin.y + kGameHeight};
    Rect client{p.gameOrigin.x, p.gameOrigin.y, W - p.rightMargin(), H - p.bottomMargin()};
    if (w.advert) client.left += kAdvertColumnWidth;
    if (client.empty()) return Rect{};
    // Fit, keep the aspect ratio, centre (an odd spare pixel goes before the picture).
    const long cw = client.width();
    const long ch = client.height();
    long gw = cw;
    long gh = cw * kGameHeight / kGameWidth;
    if (gh > ch) {
        gh = ch;
        gw = ch * kGameWidth / kGameHeight;
    }
    if (gw <= 0 || gh <= 0) return Rect{};
    const int left = client.left + static_cast<int>((cw - gw + 1) / 2);
    const int top = client.top + static_cast<int>((ch - gh + 1) / 2);
    return Rect{left, top, left + static_cast<int>(gw), top + static_cast<int>(gh)};
}

std::optional<Point> SimDesktop::gamePointAt(const Window& w, Point window, bool insideOnly) {
    const Rect g = gameRect(w);
    if (g.empty() || (insideOnly && !contains(g, window))) return std::nullopt;
    // The inverse of the drawing: floor division keeps points left of or above the game negative.
    auto scale = [](long offset, long size, long target) {
        const long num = (2 * offset + 1) * target;
        const long den = 2 * size;
        return static_cast<int>(num >= 0 ? num / den : -((-num + den - 1) / den));
    };
    return Point{scale(window.x - g.left, g.width(), kGameWidth),
                 scale(window.y - g.top, g.height(), kGameHeight)};
}

namespace {

// A window's drawing operations in window pixels, landing in an image through a placement.
class WindowPainter {
public:
    WindowPainter(base::Image& img, int dx, int dy, Rect clip)
        : img_(img),
          dx_(dx),
          dy_(dy),
          clip_(intersect(clip, Rect{0, 0, img.width(), img.height()})) {}

    // The part of a window rectangle that lands in the image.
    [[nodiscard]] Rect target(Rect window) const {
        return intersect(
            Rect{window.left + dx_, window.top + dy_, window.right + dx_, window.bottom + dy_},
            clip_);
    }

    void fill(Rect window, base::Rgb c) {
        const Rect r = target(window);
        for (int y = r.top; y < r.bottom; ++y)
            std::fill(img_.row(y) + r.left, img_.row(y) + r.right, c);
    }

    // `window` filled except for `hole`.
    void fillAround(Rect window, Rect hole, base::Rgb c) {
        hole = intersect(hole, window);
        if (hole.empty()) return fill(window, c);
        fill(Rect{window.left, window.top, window.right, hole.top}, c);
        fill(Rect{window.left, hole.bottom, window.right, window.bottom}, c);
        fill(Rect{window.left, hole.top, hole.left, hole.bottom}, c);
        fill(Rect{hole.right, hole.top, window.right, hole.bottom}, c);
    }

    // src's (0, 0) at window pixel (x, y).
    void paint(const base::Image& src, int x, int y) {
        const Rect r = target(Rect{x, y, x + src.width(), y + src.height()});
        for (int ty = r.top; ty < r.bottom; ++ty)
            std::memcpy(img_.row(ty) + r.left, src.row(ty - dy_ - y) + (r.left - dx_ - x),
                        static_cast<std::size_t>(r.width()) * sizeof(base::Rgb));
    }

    // The game scaled into `dest` (window pixels), nearest neighbour sampled at pixel centres.
    void paintScaled(const base::Image& game, Rect dest) {
        const Rect r = target(dest);
        const long gw = dest.width();
        const long gh = dest.height();
        for (int ty = r.top; ty < r.bottom; ++ty) {
            const int y = ty - dy_;
            const long sy = ((2L * (y - dest.top) + 1) * game.height()) / (2 * gh);
            const base::Rgb* src = game.row(static_cast<int>(sy));
            base::Rgb* row = img_.row(ty);
            for (int tx = r.left; tx < r.right; ++tx) {
                const int x = tx - dx_;
                const long sx = ((2L * (x - dest.left) + 1) * game.width()) / (2 * gw);
                row[tx] = src[sx];
            }
        }
    }

private:
    base::Image& img_;
    int dx_;
    int dy_;
    Rect clip_;
};

}  // namespace

base::Image SimDesktop::surfaceOf(const Window& w) const {
    base::Image surf(w.restored.width(), w.restored.height());
    drawWindow(surf, w, Placement{0, 0, Rect{0, 0, surf.width(), surf.height()}});
    return surf;
}

void SimDesktop::drawWindow(base::Image& out, const Window& w, Placement at) const {
    const int W = w.restored.width();
    const int H = w.restored.height();
    WindowPainter pen(out, at.dx, at.dy,
                      intersect(at.clip, Rect{at.dx, at.dy, at.dx + W, at.dy + H}));
    if (!w.model) {
        pen.fill(Rect{0, 0, W, kPlainTitleBar}, darker(w.colour));
        pen.fillAround(Rect{0, kPlainTitleBar, W, H},
                       Rect{0, 0, w.picture.width(), w.picture.height()}, w.colour);
        pen.paint(w.picture, 0, 0);
        return;
    }
    const EmulatorProfile& p = profile(*w.model);
    Rect client{p.gameOrigin.x, p.gameOrigin.y, W - p.rightMargin(), H - p.bottomMargin()};
    // Every pixel is written once where the parts do not overlap: the frame around the client
    // area, the client area around the game, the game.
    pen.fill(Rect{0, 0, W, p.gameOrigin.y}, p.titleBar);
    pen.fillAround(Rect{0, p.gameOrigin.y, W, H}, client, w.colour);
    if (p.blueStacks5Chrome) {
        pen.paint(chrome_.blueStacks5Logo, 13, 15);
        pen.paint(chrome_.blueStacks5Shortcut, 1257, 9);
    }
    if (p.blueStacks4Edge) pen.fill(Rect{2, p.gameOrigin.y, 3, H}, kBlueStacks4EdgeColour);
    if (w.advert) {
        pen.fill(Rect{client.left, client.top, client.left + kAdvertColumnWidth, client.bottom},
                 kAdColumnColour);
        client.left += kAdvertColumnWidth;
    }
    const Rect g = w.game ? gameRect(w) : Rect{};
    pen.fillAround(client, g, base::Rgb{});
    if (!g.empty()) {
        const base::Image& picture = w.game->picture();
        if (g.width() == picture.width() && g.height() == picture.height())
            pen.paint(picture, g.left, g.top);
        else
            pen.paintScaled(picture, g);
    }
    if (w.advert) pen.fill(kAdvertPanel, kAdvertColour);
}

void SimDesktop::compose(Rect screen, base::Image& out) const {
    out.resize(screen.width(), screen.height());
    const Rect onScreen = intersect(screen, Rect{0, 0, screenW_, screenH_});
    const Rect shown{onScreen.left - screen.left, onScreen.top - screen.top,
                     onScreen.right - screen.left, onScreen.bottom - screen.top};
    if (shown != Rect{0, 0, out.width(), out.height()})
        fill(out, Rect{0, 0, out.width(), out.height()}, base::Rgb{});
    if (onScreen.empty()) return;
    // Windows below one that covers the whole rectangle cannot show.
    auto bottom = windows_.end();
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
        if (it->minimised) continue;
        if (intersect(it->restored, onScreen) == onScreen) {
            bottom = it + 1;
            break;
        }
    }
    if (bottom == windows_.end()) fill(out, shown, kDesktopColour);
    for (auto it = std::make_reverse_iterator(bottom); it != windows_.rend(); ++it) {
        if (it->minimised) continue;
        // Only the part of the window that lies on the screen is painted.
        drawWindow(
            out, *it,
            Placement{it->restored.left - screen.left, it->restored.top - screen.top, shown});
    }
}

std::optional<std::uint64_t> SimDesktop::pollState() {
    std::vector<std::uint64_t> versions;
    for (const auto& w : windows_) {
        if (!w.game) continue;
        const auto v = w.game->version();
        if (!v) return std::nullopt;
        versions.push_back(*v);
    }
    const std::uint64_t next = state_ + 1;
    bool changed = false;
    auto v = versions.begin();
    for (auto& w : windows_) {
        if (!w.game) continue;
        const std::uint64_t version = *v++;
        if (!w.gameVersions.empty() && w.gameVersions.back().second == version) continue;
        // A game seen for the first time came with its window, which counted as a change.
        changed = changed || !w.gameVersions.empty();
        w.gameVersions.emplace_back(w.gameVersions.empty() ? state_ : next, version);
        constexpr std::size_t kKept = 16;
        if (w.gameVersions.size() > kKept) w.gameVersions.erase(w.gameVersions.begin());
    }
    if (changed) state_ = next;
    return state_;
}

bool SimDesktop::refreshGames(Rect screen, base::Image& out, std::uint64_t held) const {
    if (held < layoutState_ || held > state_) return false;
    if (out.width() != screen.width() || out.height() != screen.height()) return false;
    const Rect onScreen = intersect(screen, Rect{0, 0, screenW_, screenH_});
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
        const Window& w = *it;
        if (!w.game || w.gameVersions.empty() || w.gameVersions.back().first <= held) continue;
        if (w.minimised) continue;
        // The game's version at `held`: the last one taken in by then.
        std::optional<std::uint64_t> then;
        for (const auto& [at, version] : w.gameVersions)
            if (at <= held) then = version;
        if (!then) return false;
        const Rect g = gameRect(w);
        if (g.empty() || w.advert) return false;
        const base::Image& picture = w.game->picture();
        if (g.width() != picture.width() || g.height() != picture.height()) return false;
        const auto changed = w.game->changedSince(*then);
        const std::vector<base::Region> whole{{0, 0, picture.width(), picture.height()}};
        const int dx = w.restored.left + g.left - screen.left;
        const int dy = w.restored.top + g.top - screen.top;
        const Rect visible{onScreen.left - screen.left, onScreen.top - screen.top,
                           onScreen.right - screen.left, onScreen.bottom - screen.top};
        const Rect windowInOut{w.restored.left - screen.left, w.restored.top - screen.top,
                               w.restored.right - screen.left, w.restored.bottom - screen.top};
        const Rect clip = intersect(visible, windowInOut);
        for (const base::Region& r : changed ? *changed : whole) {
            const Rect target = intersect(Rect{r.x + dx, r.y + dy, r.x1 + dx, r.y1 + dy}, clip);
            if (target.empty()) continue;
            // A window above may cover it: then the whole rectangle is composed again.
            for (auto above = windows_.begin(); above != it; ++above) {
                if (above->minimised) continue;
                const Rect a{above->restored.left - screen.left, above->restored.top - screen.top,
                             above->restored.right - screen.left,
                             above->restored.bottom - screen.top};
                if (!intersect(a, target).empty()) return false;
            }
        }
        WindowPainter pen(out, dx, dy, clip);
        for (const base::Region& r : changed ? *changed : whole) {
            const base::Region c = base::clipRegion(r, picture.width(), picture.height());
            const Rect t = pen.target(Rect{c.x, c.y, c.x1, c.y1});
            for (int ty = t.top; ty < t.bottom; ++ty)
                std::memcpy(out.row(ty) + t.left, picture.row(ty - dy) + (t.left - dx),
                            static_cast<std::size_t>(t.width()) * sizeof(base::Rgb));
        }
    }
    return true;
}

Result<base::Image> SimDesktop::captureDesktop(Rect screen) {
    if (screen.empty()) return base::Image{};
    base::Image out;
    compose(screen, out);
    return out;
}

Result<std::optional<std::uint64_t>> SimDesktop::captureDesktopInto(
    Rect screen, base::Image& out, std::optional<std::uint64_t> held) {
    if (screen.empty()) {
        out = base::Image{};
        return std::optional<std::uint64_t>{};
    }
    const std::optional<std::uint64_t> now = pollState();
    if (now && held && *held == *now && out.width() == screen.width() &&
        out.height() == screen.height())
        return now;
    if (!now || !held || !refreshGames(screen, out, *held)) compose(screen, out);
    return now;
}

Result<base::Image> SimDesktop::captureWindowRect(WindowHandle w, Rect windowRect) {
    const Window* x = find(w);
    if (x == nullptr) return noWindow();
    if (x->minimised) return Error{"The window is minimised."};
    base::Image out(windowRect.width(), windowRect.height());
    drawWindow(out, *x,
               Placement{-windowRect.left, -windowRect.top, Rect{0, 0, out.width(), out.height()}});
    return out;
}

// ---- input --------------------------------------------------------------------------------

void SimDesktop::record(InputKind kind, int virtualKey, WindowHandle target,
                        std::optional<Point> game) {
    input_.push_back(InputRecord{runtime_.now(), kind, cursor_, virtualKey, target, game});
}

Status SimDesktop::setCursorPos(Point screen) {
    cursor_ = Point{std::clamp(screen.x, 0, screenW_ - 1), std::clamp(screen.y, 0, screenH_ - 1)};
    if (dragging_ != kNoWindow) {
        if (Window* w = find(dragging_)) {
            moveWindow(*w, w->restored.left + cursor_.x - dragAnchor_.x,
                       w->restored.top + cursor_.y - dragAnchor_.y);
            dragAnchor_ = cursor_;
        }
        record(InputKind::Move, 0, dragging_, std::nullopt);
        return Status::success();
    }
    const WindowHandle target = gameCapture_ != kNoWindow ? gameCapture_ : windowAt(cursor_);
    std::optional<Point> gp;
    if (Window* w = find(target); w != nullptr && w->game) {
        const Point local{cursor_.x - w->restored.left, cursor_.y - w->restored.top};
        gp = gamePointAt(*w, local, gameCapture_ == kNoWindow);
        if (gp) w->game->pointerMove(*gp);
    }
    record(InputKind::Move, 0, target, gp);
    return Status::success();
}

Status SimDesktop::leftButtonDown() {
    leftDown_ = true;
    const WindowHandle target = windowAt(cursor_);
    std::optional<Point> gp;
    if (target != kNoWindow) {
        (void)bringToTop(target);  // a click activates the window, as on a real desktop
        Window& w = windows_.front();
        const Point local{cursor_.x - w.restored.left, cursor_.y - w.restored.top};
        const int titleBar = w.model ? profile(*w.model).gameOrigin.y : kPlainTitleBar;
        if (local.y < titleBar) {
            dragging_ = target;
            dragAnchor_ = cursor_;
            if (w.game) w.game->framePress(local);
        } else if (w.game) {
            gp = gamePointAt(w, local, true);
            if (gp) {
                gameCapture_ = target;
                w.game->pointerDown(*gp);
            } else {
                w.game->framePress(local);
            }
        }
    }
    record(InputKind::LeftDown, 0, target, gp);
    return Status::success();
}

Status SimDesktop::leftButtonUp() {
    leftDown_ = false;
    WindowHandle target = windowAt(cursor_);
    std::optional<Point> gp;
    if (dragging_ != kNoWindow) {
        target = dragging_;
        dragging_ = kNoWindow;
    } else if (gameCapture_ != kNoWindow) {
        target = gameCapture_;
        gameCapture_ = kNoWindow;
        if (Window* w = find(target); w != nullptr && w->game) {
            gp = gamePointAt(*w, Point{cursor_.x - w->restored.left, cursor_.y - w->restored.top},
                             false);
            if (gp) w->game->pointerUp(*gp);
        }
    }
    record(InputKind::LeftUp, 0, target, gp);
    return Status::success();
}

Status SimDesktop::keyDown(KeyStroke k) {
    const WindowHandle target = windowAt(cursor_);
    const Window* w = find(target);
    const bool toGame = w != nullptr && w->game != nullptr;
    if (toGame) w->game->keyDown(k.virtualKey);
    record(InputKind::KeyDown, k.virtualKey, target, std::nullopt);
    return Status::success();
}

Status SimDesktop::keyUp(KeyStroke k) {
    const WindowHandle target = windowAt(cursor_);
    const Window* w = find(target);
    if (w != nullptr && w->game) w->game->keyUp(k.virtualKey);
    record(InputKind::KeyUp, k.virtualKey, target, std::nullopt);
    return Status::success();
}

int SimDesktop::scanCodeFor(int virtualKey) const {
    return scanCodeOf(virtualKey);
}

Result<CharacterKey> SimDesktop::keyForCharacter(char32_t c) const {
    if (c >= U'a' && c <= U'z') return CharacterKey{static_cast<int>(c - U'a' + 'A'), false};
    if (c >= U'A' && c <= U'Z') return CharacterKey{static_cast<int>(c), true};
    if (c >= U'0' && c <= U'9') return CharacterKey{static_cast<int>(c), false};
    if (c == U' ') return CharacterKey{0x20, false};
    return Error{"No key of the keyboard layout types this character."};
}

// ---- hot keys -----------------------------------------------------------------------------

Result<int> SimDesktop::addAtom(const std::string& name) {
    if (name.empty()) return Error{"An atom needs a name."};
    const auto [it, added] = atoms_.emplace(name, nextAtom_);
    if (added) ++nextAtom_;
    return it->second;
}

Status SimDesktop::deleteAtom(int atom) {
    for (auto it = atoms_.begin(); it != atoms_.end(); ++it) {
        if (it->second != atom) continue;
        atoms_.erase(it);
        return Status::success();
    }
    return Error{"No such atom."};
}

Status SimDesktop::registerHotKey(int id, int virtualKey) {
    for (const auto& [other, vk] : hotKeys_)
        if (vk == virtualKey && other != id) return Error{"Hot key is already registered."};
    hotKeys_[id] = virtualKey;
    return Status::success();
}

Status SimDesktop::unregisterHotKey(int id) {
    if (hotKeys_.erase(id) == 0) return Error{"Hot key is not registered."};
    return Status::success();
}

// ---- single instance, shell, user store ---------------------------------------------------

Result<std::unique_ptr<InstanceLock>> SimDesktop::acquire(const std::string& name) {
    if (!instanceNames_->insert(name).second) return std::unique_ptr<InstanceLock>{};
    return std::unique_ptr<InstanceLock>(std::make_unique<SimInstanceLock>(instanceNames_, name));
}

Status SimDesktop::openUrl(const std::string& url) {
    shell_.push_back({"open", url, {}});
    return Status::success();
}

Status SimDesktop::launchFile(const std::string& path, const std::string& arguments) {
    shell_.push_back({"launch", path, arguments});
    return Status::success();
}

Status SimDesktop::relaunchElevated(const std::string& arguments) {
    shell_.push_back({"runas", "brenvale", arguments});
    if (relaunchRefused_) return Error{"The operation was canceled by the user."};
    // Nothing here can start a second copy of the program: saying it started would close this
    // one and leave the user with none.
    return Error{
        "Starting the program again as administrator is not available on the simulated "
        "desktop."};
}

Result<std::optional<std::string>> SimDesktop::read(const std::string& key) const {
    const auto it = store_.find(key);
    if (it == store_.end()) return std::optional<std::string>{};
    return std::optional<std::string>{it->second};
}

Status SimDesktop::write(const std::string& key, const std::string& value) {
    store_[key] = value;
    return Status::success();
}

}  // namespace brenvale::platform::sim
