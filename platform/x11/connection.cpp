#include "platform/x11/connection.h"

#include <mutex>
#include <unordered_map>

namespace brenvale::platform::x11 {
namespace {

// Xlib's error handler is process-wide and carries no user pointer, so the connections register
// here and the handler finds the one the error belongs to. Errors of unknown displays are dropped.
struct Registry {
    std::mutex mutex;
    std::unordered_map<Display*, Connection*> connections;
};

Registry& registry() {
    static Registry r;
    return r;
}

int onError(Display* d, XErrorEvent* e) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (auto it = r.connections.find(d); it != r.connections.end()) it->second->recordError(*e);
    return 0;
}

// The process-wide handler only has to return; the per-display exit handler below keeps Xlib from
// calling exit() and marks the connection unusable.
int onIoError(Display*) {
    return 0;
}

void onIoErrorExit(Display*, void* user) {
    static_cast<Connection*>(user)->markLost();
}

}  // namespace

Connection::Connection(Key, Display* d)
    : display_(d), root_(DefaultRootWindow(d)), screen_(DefaultScreen(d)) {}

Result<std::shared_ptr<Connection>> Connection::open(const std::string& displayName) {
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        XSetErrorHandler(onError);
        XSetIOErrorHandler(onIoError);
    }
    Display* d = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (d == nullptr) {
        const std::string shown = displayName.empty() ? "$DISPLAY" : displayName;
        return Error{"cannot connect to the X display " + shown};
    }
    auto c = std::make_shared<Connection>(Key{}, d);
    XSetIOErrorExitHandler(d, onIoErrorExit, c.get());
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.connections[d] = c.get();
    return c;
}

Connection::~Connection() {
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        r.connections.erase(display_);
    }
    XCloseDisplay(display_);
}

Status Connection::alive() const {
    if (lost_) return Error{"the connection to the X display was lost"};
    return {};
}

void Connection::recordError(const XErrorEvent& e) {
    if (!trapping_ || firstErrorCode_ != 0) return;
    firstErrorCode_ = e.error_code;
    firstErrorRequest_ = e.request_code;
}

Status Connection::checked(std::string_view what, const std::function<void()>& requests) {
    if (Status s = alive(); !s) return s;
    XSync(display_, False);  // errors of earlier requests are not ours
    trapping_ = true;
    firstErrorCode_ = 0;
    requests();
    XSync(display_, False);
    trapping_ = false;
    if (lost_) return Error{std::string(what) + ": the connection to the X display was lost"};
    if (firstErrorCode_ != 0) {
        char text[128] = {};
        XGetErrorText(display_, firstErrorCode_, text, sizeof text);
        return Error{std::string(what) + " failed: " + text + " (request " +
                     std::to_string(firstErrorRequest_) + ")"};
    }
    return {};
}

Atom Connection::atom(const char* name) const {
    return XInternAtom(display_, name, False);
}

}  // namespace brenvale::platform::x11
