#include "platform/x11/x11_platform.h"

#include "platform/x11/connection.h"
#include "platform/x11/desktop_services.h"
#include "platform/x11/hot_keys.h"
#include "platform/x11/input_device.h"
#include "platform/x11/screen_capture.h"
#include "platform/x11/window_system.h"

namespace brenvale::platform::x11 {

Result<Platform> makeX11Platform(const std::string& displayName,
                                 std::function<void(std::function<void()>)> postToMainThread) {
    auto connection = Connection::open(displayName);
    if (!connection) return connection.error();
    std::shared_ptr<Connection> c = std::move(connection).value();
    auto input = X11InputDevice::create(c);
    if (!input) return input.error();
    auto hotKeys = X11HotKeys::create(displayName, std::move(postToMainThread));
    if (!hotKeys) return hotKeys.error();

    Platform p;
    p.windows = std::make_unique<X11WindowSystem>(c);
    p.capture = std::make_unique<X11ScreenCapture>(c);
    p.input = std::move(input).value();
    p.hotKeys = std::move(hotKeys).value();
    p.system = std::make_unique<X11SystemInfo>(c);
    p.singleInstance = std::make_unique<FileSingleInstance>();
    p.shell = std::make_unique<XdgShell>();
    p.userStore = std::make_unique<FileUserStore>();
    return p;
}

}  // namespace brenvale::platform::x11
