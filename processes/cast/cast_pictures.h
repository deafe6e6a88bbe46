#pragma once

#include <string>
#include <vector>

#include "vision/template_library.h"

namespace brenvale::processes {

// The pictures Cast binds at its start that neither the service nor the template pack has
// provided (still empty), in binding order; without them Cast cannot tell the game's screens
// apart, the fishing screen (`cxImage_Cast`) first of all.
[[nodiscard]] std::vector<std::string> missingCastPictures(const vision::TemplateLibrary& library);

}  // namespace brenvale::processes
