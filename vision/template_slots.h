#pragma once

#include <string_view>

#include "vision/image.h"

namespace brenvale::vision {

class TemplateSlots {
  public:
    virtual ~TemplateSlots() = default;
    virtual const Image* slot(std::string_view name) const = 0;
};

}  // namespace brenvale::vision
