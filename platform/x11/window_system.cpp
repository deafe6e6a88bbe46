#include "platform/x11/window_system.h"

#include <limits.h>
#include <unistd.h>
#include "platform/x11/xlib.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace brenvale::platform::x11 {
namespace {

// A window property as raw items: bytes for format 8, longs for format 32.
struct Property {
    Atom type = None;
    int format = 0;
    std::vector<unsigned char> bytes;
    std::vector<unsigned long> longs;
};

std::optional<Property> readProperty(Display* d, Window w, Atom name, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, name, 0, 1 << 20, False, type, &actualType, &format, &count,
                           &after, &data) != Success)
        return std::nullopt;
    std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    if (actualType == None || data == nullptr) return std::nullopt;
    Property p;
    p.type = actualType;
    p.format = format;
    if (format == 8) {
        p.bytes.assign(data, data + count);
    } else if (format == 32) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);  // Xlib hands out longs
        p.longs.assign(items, items + count);
    }
    return p;
}

std::string latin1ToUtf8(const std::vector<unsigned char>& text) {
    std::string out;
    for (unsigned char ch : text) {
        if (ch < 0x80) {
            out += static_cast<char>(ch);
        } else {
            out += static_cast<char>(0xc0 | (ch >> 6));
            out += static_cast<char>(0x80 | (ch & 0x3f));
        }
    }
    return out;
}

bool hasWmState(Connection& c, Window w) {
    const Atom wmState = c.atom("WM_STATE");
    return readProperty(c.display(), w, wmState, wmState).has_value();
}

// The application window inside a frame of a window manager that does not list its clients
// (no EWMH): the first descendant carrying WM_STATE, or the window itself.
Window clientOf(Connection& c, Window w, int depth = 0) {
    if (hasWmState(c, w) || depth > 4) return w;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(c.display(), w, &root, &parent, &children, &count)) return w;
    std::vector<Window> kids(children, children + count);
    if (children != nullptr) XFree(children);
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const Window found = clientOf(c, *it, depth + 1);
        if (found != *it || hasWmState(c, found)) return found;
    }
    return w;
}

Rect toRect(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

}  // namespace

std::optional<Window> frameOf(Connection& c, Window client) {
    Window current = client;
    for (int depth = 0; depth < 64; ++depth) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(c.display(), current, &root, &parent, &children, &count))
            return std::nullopt;
        if (children != nullptr) XFree(children);
        if (parent == root || parent == 0) return current;
        current = parent;
    }
    return std::nullopt;
}

X11WindowSystem::X11WindowSystem(std::shared_ptr<Connection> connection)
    : c_(std::move(connection)) {}

bool X11WindowSystem::hasWindowManager() const {
    Display* d = c_->display();
    const Atom check = c_->atom("_NET_SUPPORTING_WM_CHECK");
    auto onRoot = readProperty(d, c_->root(), check, XA_WINDOW);
    if (!onRoot || onRoot->longs.empty()) return false;
    // A stale property from a window manager that has gone: the child must point at itself.
    const Window child = onRoot->longs.front();
    auto onChild = readProperty(d, child, check, XA_WINDOW);
    return onChild && !onChild->longs.empty() && onChild->longs.front() == child;
}

std::vector<Window> X11WindowSystem::stackingTopFirst() const {
    Display* d = c_->display();
    std::vector<Window> out;
    if (hasWindowManager()) {
        if (auto list =
                readProperty(d, c_->root(), c_->atom("_NET_CLIENT_LIST_STACKING"), XA_WINDOW)) {
            out.assign(list->longs.rbegin(), list->longs.rend());  // listed bottom to top
            return out;
        }
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, c_->root(), &root, &parent, &children, &count)) return out;
    std::vector<Window> tops(children, children + count);  // bottom to top
    if (children != nullptr) XFree(children);
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        XWindowAttributes attrs{};
        // Frames of a manager without EWMH are root children too: look inside for the client.
        if (XGetWindowAttributes(d, *it, &attrs) && !attrs.override_redirect &&
            attrs.map_state == IsViewable)
            out.push_back(clientOf(*c_, *it));
    }
    return out;
}

std::optional<WindowInfo> X11WindowSystem::describe(Window w, bool managed) const {
    Display* d = c_->display();
    XWindowAttributes attrs{};
    if (!XGetWindowAttributes(d, w, &attrs)) return std::nullopt;  // vanished
    if (!managed && (attrs.override_redirect || attrs.map_state != IsViewable)) return std::nullopt;

    WindowInfo info;
    info.handle = w;

    if (auto name = readProperty(d, w, c_->atom("_NET_WM_NAME"), c_->atom("UTF8_STRING"))) {
        info.title.assign(name->bytes.begin(), name->bytes.end());
    } else if (auto legacy = readProperty(d, w, XA_WM_NAME, AnyPropertyType)) {
        if (legacy->type == XA_STRING) {
            info.title = latin1ToUtf8(legacy->bytes);
        } else {
            XTextProperty text{legacy->bytes.data(), legacy->type, legacy->format,
                               legacy->bytes.size()};
            char** list = nullptr;
            int n = 0;
            if (Xutf8TextPropertyToTextList(d, &text, &list, &n) >= Success && n > 0 && list) {
                info.title = list[0];
            } else {
                info.title.assign(legacy->bytes.begin(), legacy->bytes.end());
            }
            if (list) XFreeStringList(list);
        }
    }

    bool hidden = false;
    if (auto state = readProperty(d, w, c_->atom("_NET_WM_STATE"), XA_ATOM)) {
        const Atom hiddenAtom = c_->atom("_NET_WM_STATE_HIDDEN");
        hidden =
            std::find(state->longs.begin(), state->longs.end(), hiddenAtom) != state->longs.end();
    }
    const Atom wmState = c_->atom("WM_STATE");
    if (auto icccm = readProperty(d, w, wmState, wmState))
        hidden = hidden || (!icccm->longs.empty() && icccm->longs.front() == IconicState);

    const Window frame = frameOf(*c_, w).value_or(w);
    XWindowAttributes frameAttrs = attrs;
    if (frame != w && !XGetWindowAttributes(d, frame, &frameAttrs)) return std::nullopt;
    if (managed && frameAttrs.map_state != IsViewable) hidden = true;
    info.minimised = hidden;

    // The frame's origin in root coordinates, then out to the border's outer edge.
    int x = 0, y = 0;
    Window unused = 0;
    if (!XTranslateCoordinates(d, frame, c_->root(), 0, 0, &x, &y, &unused)) return std::nullopt;
    const int b = frameAttrs.border_width;
    info.outer = toRect(x - b, y - b, frameAttrs.width + 2 * b, frameAttrs.height + 2 * b);
    if (frame == w) {
        // Not reparented: a window manager that draws its frame around it says how wide.
        if (auto ext = readProperty(d, w, c_->atom("_NET_FRAME_EXTENTS"), XA_CARDINAL);
            ext && ext->longs.size() == 4) {
            info.outer.left -= static_cast<int>(ext->longs[0]);
            info.outer.right += static_cast<int>(ext->longs[1]);
            info.outer.top -= static_cast<int>(ext->longs[2]);
            info.outer.bottom += static_cast<int>(ext->longs[3]);
        }
    }
    return info;
}

std::vector<WindowInfo> X11WindowSystem::topLevelWindows() const {
    std::vector<WindowInfo> out;
    if (!c_->alive()) return out;
    const bool managed = hasWindowManager();
    for (Window w : stackingTopFirst())
        if (auto i = describe(w, managed)) out.push_back(std::move(*i));
    return out;
}

std::optional<WindowInfo> X11WindowSystem::findByTitle(std::string_view title) const {
    // Window by window from the top, stopping at the first match: this runs before every press,
    // and each window described costs several round trips to the server.
    if (!c_->alive()) return std::nullopt;
    const bool managed = hasWindowManager();
    for (Window w : stackingTopFirst())
        if (auto i = describe(w, managed); i && i->title == title) return i;
    return std::nullopt;
}

std::optional<WindowInfo> X11WindowSystem::info(WindowHandle w) const {
    for (auto& i : topLevelWindows())
        if (i.handle == w) return i;
    return std::nullopt;
}

Status X11WindowSystem::resize(WindowHandle w, int width, int height) {
    auto current = info(w);
    if (!current) return Error{"the window no longer exists"};
    XWindowAttributes attrs{};
    if (!XGetWindowAttributes(c_->display(), static_cast<Window>(w), &attrs))
        return Error{"the window no longer exists"};
    // The frame and border stay as they are; the client takes the rest of the outer size.
    const int extraW = current->outer.width() - attrs.width;
    const int extraH = current->outer.height() - attrs.height;
    const int clientW = width - extraW, clientH = height - extraH;
    if (clientW <= 0 || clientH <= 0) return Error{"the size is smaller than the window's frame"};
    return c_->checked("resizing the window", [&] {
        XResizeWindow(c_->display(), static_cast<Window>(w), static_cast<unsigned>(clientW),
                      static_cast<unsigned>(clientH));
    });
}

Status X11WindowSystem::move(WindowHandle w, int left, int top) {
    auto current = info(w);
    if (!current) return Error{"the window no longer exists"};
    XWindowAttributes attrs{};
    if (!XGetWindowAttributes(c_->display(), static_cast<Window>(w), &attrs))
        return Error{"the window no longer exists"};
    // Without a frame the X position is the border's outer corner, which is the outer corner.
    // A window manager places the frame's corner there for the default (north-west) gravity.
    return c_->checked("moving the window",
                       [&] { XMoveWindow(c_->display(), static_cast<Window>(w), left, top); });
}

Status X11WindowSystem::bringToTop(WindowHandle w) {
    if (!info(w)) return Error{"the window no longer exists"};
    const auto window = static_cast<Window>(w);
    const bool managed = hasWindowManager();
    return c_->checked("bringing the window to the top", [&] {
        Display* d = c_->display();
        if (managed) {
            // Raising alone may be refused by focus-stealing prevention; ask as a pager would.
            XEvent e{};
            e.xclient.type = ClientMessage;
            e.xclient.window = window;
            e.xclient.message_type = c_->atom("_NET_ACTIVE_WINDOW");
            e.xclient.format = 32;
            e.xclient.data.l[0] = 2;  // source: pager
            e.xclient.data.l[1] = CurrentTime;
            XSendEvent(d, c_->root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
        }
        XRaiseWindow(d, window);
    });
}

WindowHandle X11WindowSystem::windowAt(Point p) const {
    // From the top, stopping at the first window under the point (see findByTitle).
    if (!c_->alive()) return kNoWindow;
    const bool managed = hasWindowManager();
    for (Window w : stackingTopFirst()) {
        const auto i = describe(w, managed);
        if (!i || i->minimised) continue;
        if (p.x >= i->outer.left && p.x < i->outer.right && p.y >= i->outer.top &&
            p.y < i->outer.bottom)
            return i->handle;
    }
    return kNoWindow;
}

WindowHandle X11WindowSystem::activeWindow() const {
    if (!c_->alive()) return kNoWindow;
    Display* d = c_->display();
    if (hasWindowManager()) {
        // The manager names the client it activated; handles are client ids too.
        if (auto active = readProperty(d, c_->root(), c_->atom("_NET_ACTIVE_WINDOW"), XA_WINDOW);
            active && !active->longs.empty())
            return active->longs.front();
    }
    Window focus = None;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    if (focus == None) return kNoWindow;
    if (focus == PointerRoot) {
        // Keys go to whatever window is under the pointer.
        Window root = 0, child = 0;
        int x = 0, y = 0, wx = 0, wy = 0;
        unsigned int mask = 0;
        if (!XQueryPointer(d, c_->root(), &root, &child, &x, &y, &wx, &wy, &mask)) return kNoWindow;
        return windowAt({x, y});
    }
    const auto top = frameOf(*c_, focus);
    return top ? clientOf(*c_, *top) : kNoWindow;
}

Result<std::string> X11WindowSystem::processExecutablePath(WindowHandle w) const {
    if (Status s = c_->alive(); !s) return s.error();
    Display* d = c_->display();
    const auto window = static_cast<Window>(w);
    auto pid = readProperty(d, window, c_->atom("_NET_WM_PID"), XA_CARDINAL);
    if (!pid || pid->longs.empty())
        return Error{"the window does not say which process owns it (_NET_WM_PID)"};
    // A pid is only meaningful on the machine the client runs on.
    if (auto machine = readProperty(d, window, XA_WM_CLIENT_MACHINE, AnyPropertyType)) {
        std::array<char, HOST_NAME_MAX + 1> host{};
        if (gethostname(host.data(), host.size() - 1) == 0) {
            const std::string theirs(machine->bytes.begin(), machine->bytes.end());
            if (!theirs.empty() && theirs != host.data())
                return Error{"the window belongs to a program on another machine (" + theirs + ")"};
        }
    }
    const std::string link = "/proc/" + std::to_string(pid->longs.front()) + "/exe";
    std::array<char, PATH_MAX> buffer{};
    const ssize_t n = readlink(link.c_str(), buffer.data(), buffer.size() - 1);
    if (n < 0)
        return Error{"cannot read the executable of process " + std::to_string(pid->longs.front()) +
                     ": " + std::strerror(errno)};
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

Result<std::string> X11WindowSystem::fileVersion(const std::string& path) const {
    return Error{"Linux executables carry no version resource (" + path + ")"};
}

}  // namespace brenvale::platform::x11
