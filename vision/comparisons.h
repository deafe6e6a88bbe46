#pragma once

#include <string>
#include <string_view>

namespace brenvale::vision {

// `name` without the first occurrence of `prefix` (case-sensitive); unchanged when it has none.
// "ImageEnView100" less "ImageEn" is "View100", less "ImageEnView" is "100". A comparison that
// matches names its slot so in the control it reports to.
[[nodiscard]] std::string withoutFirst(std::string_view name, std::string_view prefix);

}  // namespace brenvale::vision
