// The update description from the service, cut into memo lines at its dashes.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "online/version_check.h"
#include "tests/fuzz/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lines = brenvale::online::updateMemoLines("1.2.3.4", text);
    brenvale::fuzz::check(lines.size() >= 2 && lines[0] == "New Version : 1.2.3.4",
                          "the memo does not start with the version");
    for (std::size_t i = 2; i < lines.size(); ++i)
        brenvale::fuzz::check(lines[i].size() <= text.size(), "a memo line longer than the text");
    return 0;
}
