#include "platform/process_environment.h"

#include <cstdlib>

namespace brenvale::platform {

std::optional<std::string> takeEnvironmentVariable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    std::string taken(value);
#ifdef _WIN32
    // An empty value removes the variable from both the C runtime's copy and the process's block
    // that CreateProcess hands to children.
    _putenv_s(name.c_str(), "");
#else
    unsetenv(name.c_str());
#endif
    return taken;
}

bool setEnvironmentVariable(const std::string& name, const std::string& value) {
#ifdef _WIN32
    return _putenv_s(name.c_str(), value.c_str()) == 0;
#else
    return setenv(name.c_str(), value.c_str(), 1) == 0;
#endif
}

}  // namespace brenvale::platform
