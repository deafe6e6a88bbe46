#include "vision/comparisons.h"

namespace brenvale::vision {

std::string withoutFirst(std::string_view name, std::string_view prefix) {
    std::string out{name};
    if (const auto at = out.find(prefix); !prefix.empty() && at != std::string::npos)
        out.erase(at, prefix.size());
    return out;
}

}  // namespace brenvale::vision
