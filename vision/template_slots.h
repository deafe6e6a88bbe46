#pragma once

#include <string_view>

#include "base/image.h"

namespace brenvale::vision {

// The named template slots ("ImageEnView10", "ImageEnV_CastAl", ...) the comparisons read.
class TemplateSlots {
public:
    virtual ~TemplateSlots() = default;
    // The slot's picture; nullptr when the slot is unbound or unknown. A slot bound to an empty
    // picture gives an empty image, not nullptr.
    [[nodiscard]] virtual const base::Image* slot(std::string_view name) const = 0;
};

}  // namespace brenvale::vision
