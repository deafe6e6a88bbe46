#include "cli/cli_backends.h"

#include "cli/cli_args.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/still_game.h"
#include "runtime/virtual_runtime.h"

namespace brenvale::cli {

namespace {

Backend simBackend(const vision::TemplateLibrary& pictures) {
    Backend b;
    auto rt = std::make_unique<runtime::VirtualRuntime>();
    auto desktop = std::make_shared<platform::sim::SimDesktop>(*rt);
    desktop->setChromePictures(platform::sim::chromePicturesFrom(pictures));
    platform::sim::EmulatorWindowLayout nox;
    nox.model = platform::sim::EmulatorModel::NoxPlayer;
    nox.topLeft = {200, 100};
    nox.minimised = true;
    desktop->addEmulator(std::move(nox));
    platform::sim::EmulatorWindowLayout bs;
    bs.model = platform::sim::EmulatorModel::BlueStacks5;
    bs.topLeft = {40, 20};
    bs.width = 1200;
    bs.height = 700;
    bs.game =
        std::make_shared<platform::sim::StillGame>(pictures, platform::sim::StillScreen::Fishing);
    desktop->addEmulator(std::move(bs));
    desktop->addWindow({"Reelstorm tips - Browser", platform::Rect{1000, 300, 1700, 900}});
    b.platform = platform::sim::makeSimPlatform(std::move(desktop));
    b.runtime = std::move(rt);
    return b;
}

}  // namespace

Backend makePlatform(const std::string& name, const vision::TemplateLibrary& pictures) {
    if (name == "sim") return simBackend(pictures);
    if (name == "x11") return x11Backend();
    if (name == "win32") return win32Backend();
    throw UsageError("there is no backend " + name + " (sim, x11, win32)");
}

}  // namespace brenvale::cli
