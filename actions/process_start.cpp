#include "actions/process_start.h"

#include <exception>

#include "input/display_scaling.h"
#include "runtime/silent_abort.h"

namespace brenvale::actions {

std::string missingPicturesMessage(std::string_view caption, std::span<const std::string> names) {
    std::string list;
    for (const auto& name : names) list += (list.empty() ? "" : ", ") + name;
    return std::string(caption) +
           " cannot start: neither the remote data service nor the template pack provides these "
           "pictures: " +
           list + ".";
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

    // The service has had its one attempt at the pictures the start-up could not fetch.
    if (!parts.service.TemplatesLoaded()) {
        const auto names = parts.service.missingPictures();
        parts.dialogs.message(missingPicturesMessage(request.caption, names), "Brenvale",
                              forms::MessageIcon::Error);
        parts.actions.state.Durdur = false;
        stop();
        throw runtime::SilentAbort{};
    }

    input::checkDisplayScaling(parts.system, parts.dialogs, stop);
    parts.emulator.PencereKontrolu(true);
    parts.actions.bind(request.bindings);
    parts.emulator.ChromeKonumYakala();
    parts.actions.state.Durdur = true;
}

}  // namespace brenvale::actions
