#pragma once

#include <string_view>

namespace brenvale::online {

// Whether the text is a plain web address: "http://" or "https://" (any case) followed by a host,
// with no blanks or control characters. Only such texts are handed to the shell.
[[nodiscard]] bool isWebUrl(std::string_view text);
// The same, and the scheme is https.
[[nodiscard]] bool isHttpsUrl(std::string_view text);

}  // namespace brenvale::online
