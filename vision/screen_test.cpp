#include "vision/screen_test.h"

#include <stdexcept>
#include <string>

namespace brenvale::vision {

const ScreenTest& findScreenTest(std::span<const ScreenTest> table, std::string_view name) {
    for (const ScreenTest& t : table)
        if (t.name == name) return t;
    throw std::out_of_range("no screen test named " + std::string{name});
}

}  // namespace brenvale::vision
