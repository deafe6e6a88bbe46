#pragma once

#include <string>

#include "base/image.h"
#include "base/region.h"
#include "cli/cli_args.h"
#include "vision/template_library.h"

namespace brenvale::cli {

// The PNG picture at `path`; a UsageError when it cannot be read.
[[nodiscard]] base::Image loadImage(const std::string& path);

// "x,y,x1,y1" as --region gives it.
[[nodiscard]] base::Region parseRegion(const std::string& text);

// The template pack --pack names, or the one the build generates; a UsageError naming the pack's
// first problem.
[[nodiscard]] vision::TemplateLibrary loadLibrary(const Options& o);

}  // namespace brenvale::cli
