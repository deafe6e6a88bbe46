#include "processes/cast/cast_pictures.h"

#include "processes/cast/cast_screen_tests.h"
#include "vision/templates/catalogue.h"

namespace brenvale::processes {

std::vector<std::string> missingCastPictures(const vision::TemplateLibrary& library) {
    std::vector<std::string> missing;
    for (const auto& b : actions::screens::kCastBindings) {
        const std::string picture =
            !b.picture.empty() ? std::string(b.picture)
                               : vision::pictureForNamedSlot(b.slot).value_or(std::string());
        if (picture.empty()) continue;
        if (library.picture(picture).empty()) missing.push_back(picture);
    }
    return missing;
}

}  // namespace brenvale::processes
