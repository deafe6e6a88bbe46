#pragma once

// One connection to the X server, shared by the backend's services on one thread. Xlib's default
// error handlers end the process; ours record the error against the connection instead, so every
// call can say what failed and a lost server becomes an Error rather than an exit.

#include "platform/x11/xlib.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace brenvale::platform::x11 {

class Connection {
    struct Key {};  // only open() builds connections

public:
    Connection(Key, Display* d);
    // `displayName` empty means $DISPLAY.
    static Result<std::shared_ptr<Connection>> open(const std::string& displayName);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    [[nodiscard]] Display* display() const { return display_; }
    [[nodiscard]] Window root() const { return root_; }
    [[nodiscard]] int screen() const { return screen_; }

    // Error once the server has gone away; every call checks this first.
    [[nodiscard]] Status alive() const;

    // Runs `requests`, waits for the server to answer them and turns the first X error raised in
    // between into an Error naming `what`.
    Status checked(std::string_view what, const std::function<void()>& requests);

    // An interned atom (created when missing).
    [[nodiscard]] Atom atom(const char* name) const;

    // Called by the handlers; not for general use.
    void recordError(const XErrorEvent& e);
    void markLost() { lost_ = true; }

private:
    Display* display_ = nullptr;
    Window root_ = 0;
    int screen_ = 0;
    bool lost_ = false;
    bool trapping_ = false;
    int firstErrorCode_ = 0;
    int firstErrorRequest_ = 0;
};

}  // namespace brenvale::platform::x11
