#pragma once

#include <optional>
#include <string>

namespace brenvale::platform {

// Reads an environment variable of this process and removes it at once, so the programs this
// process starts afterwards do not inherit it. nullopt when it was not set.
[[nodiscard]] std::optional<std::string> takeEnvironmentVariable(const std::string& name);
// Sets one for this process and the programs it starts afterwards; false when it cannot.
bool setEnvironmentVariable(const std::string& name, const std::string& value);

}  // namespace brenvale::platform
