#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

namespace brenvale::app {

// The desktop backends the program can run on, chosen once at start-up by name ("null", "x11",
// "sim", "win32"). Each maker builds a complete platform on the program's runtime. The program
// entry registers the backends it was built with; "null" is always there.
class BackendRegistry {
public:
    using Maker = std::function<base::Result<platform::Platform>(runtime::Runtime&)>;

    BackendRegistry();
    void add(std::string name, Maker maker);
    [[nodiscard]] bool has(const std::string& name) const { return makers_.count(name) != 0; }
    [[nodiscard]] std::vector<std::string> names() const;
    // The platform of that backend, or an Error naming the backends there are.
    [[nodiscard]] base::Result<platform::Platform> make(const std::string& name,
                                                        runtime::Runtime& runtime) const;

private:
    std::map<std::string, Maker> makers_;
};

// The backend `brenvale` plays on when none is named: the real desktop of this machine - the
// Windows one where it is built, else X11 when a display is there (`displaySet`: $DISPLAY is
// set). Nothing when there is no real desktop to play on; "null" and "sim" are only ever chosen
// by name.
[[nodiscard]] std::optional<std::string> defaultBackend(const BackendRegistry& backends,
                                                        bool displaySet);

// A desktop with no emulator on it: no windows to find, nothing to capture, input and hot keys
// accepted and dropped, the single-instance lock always granted. Lets the program's windows run
// where no real backend is built yet.
[[nodiscard]] platform::Platform makeNullPlatform();

}  // namespace brenvale::app
