#pragma once

#include <span>
#include <string_view>

#include "base/region.h"

namespace brenvale::vision {

// Which comparison a screen test runs.
enum class Method {
    ResimKiyasla,
    ResimKiyaslaAyrintili,
    ResimKiyasla2,
    ResimKiyasla3,
    ResimKiyaslaOranli,
    ResimKiyaslaHizli,
};

// One row of a process's table of screen tests. `threshold` is read only by ResimKiyaslaOranli;
// the other methods have their own fixed thresholds. `capture` is the ResimYakala argument.
struct ScreenTest {
    std::string_view name;
    base::Region region;
    Method method = Method::ResimKiyasla;
    std::string_view slot;
    double threshold = 0.0;
    bool capture = true;
};

// The test called `name`; std::out_of_range naming it when the table has none.
[[nodiscard]] const ScreenTest& findScreenTest(std::span<const ScreenTest> table,
                                               std::string_view name);

}  // namespace brenvale::vision
