#pragma once

// System-wide hot keys on Windows. RegisterHotKey binds a key to a window of the calling thread,
// so the hot keys live on a thread of their own with a message-only window: registrations are
// handed to it, and each WM_HOTKEY is posted to the program's thread, where the handler runs.

#include <functional>
#include <memory>

#include "platform/platform.h"

namespace brenvale::platform::win32 {

class Win32HotKeys : public HotKeys {
public:
    using Post = std::function<void(std::function<void()>)>;
    // Error when the window or its thread could not be made.
    static Result<std::unique_ptr<Win32HotKeys>> start(Post postToMainThread);
    ~Win32HotKeys() override;
    Win32HotKeys(const Win32HotKeys&) = delete;
    Win32HotKeys& operator=(const Win32HotKeys&) = delete;

    Result<int> addAtom(const std::string& name) override;
    Status deleteAtom(int atom) override;
    Status registerHotKey(int id, int virtualKey) override;
    Status unregisterHotKey(int id) override;
    void setHandler(std::function<void(int id)> onHotKey) override;

    struct Shared;
    explicit Win32HotKeys(std::shared_ptr<Shared> shared);  // use start()

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace brenvale::platform::win32
