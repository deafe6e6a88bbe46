#include "cli/command_inputs.h"

#include <utility>

#include "files/image_io.h"

namespace brenvale::cli {

base::Image loadImage(const std::string& path) {
    auto image = files::readPng(path);
    if (!image) throw UsageError(image.error());
    return std::move(image).value();
}

base::Region parseRegion(const std::string& text) {
    const auto v = parseInts<4>(text, "--region");
    return base::Region{v[0], v[1], v[2], v[3]};
}

vision::TemplateLibrary loadLibrary(const Options& o) {
    const std::string pack = o.optional("--pack").value_or(BRENVALE_DEFAULT_PACK_DIR);
    vision::TemplateLibrary library;
    const auto report = library.loadPack(pack);
    if (!report.problems.empty())
        throw UsageError("template pack " + pack + ": " + report.problems.front().message);
    return library;
}

}  // namespace brenvale::cli
