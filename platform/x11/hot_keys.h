#pragma once

// System-wide hot keys on X11: key grabs on the root window of a second connection that a
// background thread owns. The thread does every request on that connection (grabs are handed to
// it and answered), reads the key presses and hands each one to `postToMainThread`, so the
// handler runs on the program's own thread.
//
// Grabs are made without modifiers and again with Caps Lock and Num Lock, so the keys work with
// those locks on. Atoms: X atoms cannot be deleted, and the identifiers only have to be unique
// within the program, so addAtom/deleteAtom keep a local name -> number table.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace brenvale::platform::x11 {

class X11HotKeys : public HotKeys {
public:
    using Post = std::function<void(std::function<void()>)>;

    // Opens the thread's own connection to `displayName` (empty: $DISPLAY).
    static Result<std::unique_ptr<X11HotKeys>> create(const std::string& displayName,
                                                      Post postToMainThread);
    ~X11HotKeys() override;
    X11HotKeys(const X11HotKeys&) = delete;
    X11HotKeys& operator=(const X11HotKeys&) = delete;

    Result<int> addAtom(const std::string& name) override;
    Status deleteAtom(int atom) override;
    Status registerHotKey(int id, int virtualKey) override;
    Status unregisterHotKey(int id) override;
    void setHandler(std::function<void(int id)> onHotKey) override;

    struct Worker;                                        // the thread and its connection
    explicit X11HotKeys(std::unique_ptr<Worker> worker);  // use create()

private:
    std::unique_ptr<Worker> worker_;
    std::map<std::string, int> atoms_;
    int nextAtom_ = 0xC000;  // where Windows starts its string atoms
};

}  // namespace brenvale::platform::x11
