#include "actions/process_start.h"

#include <algorithm>
#include <exception>

#include "input/display_scaling.h"
#include "runtime/silent_abort.h"
#include "vision/templates/catalogue.h"

namespace brenvale::actions {

std::vector<std::string> missingPictures(const vision::TemplateLibrary& library,
                                         std::span<const SlotBinding> bindings) {
    std::vector<std::string> missing;
    for (const auto& b : bindings) {
        const std::string picture =
            !b.picture.empty() ? std::string(b.picture)
                               : vision::pictureForNamedSlot(b.slot).value_or(std::string());
        if (picture.empty() || !library.picture(picture).empty()) continue;
        // Neither the pack nor the service provides these: empty for good, they never match.
        if (const auto* known = vision::findPicture(picture);
            known != nullptr && !known->storedSize && !known->serviceRow)
            continue;
        if (std::find(missing.begin(), missing.end(), picture) == missing.end())
            missing.push_back(picture);
    }
    return missing;
}

std::string missingPicturesMessage(std::string_view caption, std::span<const std::string> names) {
    std::string list;
    for (const auto& name : names) list += (list.empty() ? "" : ", ") + name;
    return std::string(caption) +
           " cannot start: neither the remote data service nor the template pack provides these "
           "pictures: " +
           list + ".";
}

std::string numberNeededMessage(std::string_view caption, std::string_view edit,
                                std::string_view where) {
    return std::string(caption) + " cannot start: \"" + std::string(edit) + "\" " +
           std::string(where) + " needs a number.";
}

void refuseStart(const StartParts& parts, const std::string& message,
                 const std::function<void()>& stop) {
    parts.dialogs.message(message, "Brenvale", forms::MessageIcon::Error);
    parts.actions.state.Durdur = false;
    stop();
    throw runtime::SilentAbort{};
}

void checkVersionAtStart(ServiceHooks& service) {
    try {
        service.VersionCheck();
    } catch (const std::exception&) {
        // Only the update offer is lost; the process starts as usual.
    }
}

void beginProcess(const StartParts& parts, const StartRequest& request,
                  const std::function<void()>& stop) {
    if (parts.armSpamGuard)
        parts.armSpamGuard(parts.mainForm.get<forms::Button>(request.startButton));

    // After the service's one attempt at the pictures the start-up could not fetch, every picture
    // this process binds must be there.
    if (const auto names = parts.service.missingPictures(request.bindings); !names.empty())
        refuseStart(parts, missingPicturesMessage(request.caption, names), stop);

    input::checkDisplayScaling(parts.system, parts.dialogs, stop);
    parts.emulator.PencereKontrolu(true);
    parts.actions.bind(request.bindings);
    parts.emulator.ChromeKonumYakala();
    parts.actions.state.Durdur = true;
    parts.actions.state.ProcessRunning = true;
}

}  // namespace brenvale::actions
