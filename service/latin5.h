#pragma once

#include <string>
#include <string_view>

namespace brenvale::service {

// The service speaks latin5 (ISO-8859-9, the Turkish Latin alphabet); the program speaks UTF-8.
// These two convert at the boundary.

// UTF-8 → latin5. A character latin5 cannot hold, and every malformed UTF-8 sequence, becomes "?".
[[nodiscard]] std::string utf8ToLatin5(std::string_view utf8);

// latin5 → UTF-8. Every byte has a meaning, so nothing is lost.
[[nodiscard]] std::string latin5ToUtf8(std::string_view latin5);

}  // namespace brenvale::service
