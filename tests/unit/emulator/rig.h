#pragma once

#include <memory>

#include "emulator/capture_window.h"
#include "emulator/discovery.h"
#include "emulator/discovery_ui.h"
#include "emulator/screen_comparer.h"
#include "forms/controls.h"
#include "forms/shared_state.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/still_game.h"
#include "runtime/silent_abort.h"
#include "runtime/virtual_runtime.h"
#include "runtime/waits.h"
#include "vision/template_library.h"
#include "vision/templates/synthetic_pack.h"

namespace brenvale::emulator::testing {

// The default synthetic pack, plus the BlueStacks 4 edge the service would deliver.
inline const vision::TemplateLibrary& packLibrary() {
    static const vision::TemplateLibrary library = [] {
        vision::TemplateLibrary l;
        for (auto& p : vision::makeSyntheticPack()) l.setPicture(p.name, p.image);
        platform::sim::provideBlueStacks4Edge(l);
        return l;
    }();
    return library;
}

// Discovery and the capture over a simulated desktop, wired as the program wires them. The stop
// clears the run flag as "STOP All Catching (F9)" does.
struct Rig {
    Rig() {
        desktop.setChromePictures(platform::sim::chromePicturesFrom(library));
        // The crop-override edits as designed: hidden until Ctrl+Shift+F9.
        cxMaskEdit5.setText("-2");
        cxMaskEdit6.setText("-6");
        cxMaskEdit5.setVisible(false);
        cxMaskEdit6.setVisible(false);
    }

    std::shared_ptr<platform::sim::StillGame> game(
        platform::sim::StillScreen screen = platform::sim::StillScreen::Fishing) const {
        return std::make_shared<platform::sim::StillGame>(library, screen);
    }

    // Runs full discovery; true when it returned, false when it aborted.
    bool discover() {
        try {
            discovery.PencereKontrolu(true);
            return true;
        } catch (const runtime::SilentAbort&) {
            return false;
        }
    }

    // Fresh probe of the fishing screen's marker, as the processes ask it.
    bool castScreenMatches() {
        library.bind("cxImageC_CastEkranKontrolu", "ImageEnV_CastEkranKontrolu");
        return comparer.ResimKiyaslaOranli(1225, 58, 1235, 68, "ImageEnV_CastEkranKontrolu", true,
                                           0.99);
    }

    runtime::VirtualRuntime rt;
    platform::sim::SimDesktop desktop{rt};
    forms::SharedState state;
    vision::TemplateLibrary library = packLibrary();
    forms::StatusBar dxStatusBar1{"dxStatusBar1"};
    forms::MaskEdit cxMaskEdit31{"cxMaskEdit31"};
    forms::MaskEdit cxMaskEdit9{"cxMaskEdit9"};
    forms::MaskEdit cxMaskEdit5{"cxMaskEdit5"};
    forms::MaskEdit cxMaskEdit6{"cxMaskEdit6"};
    forms::MaskEdit cxMaskEdit10{"cxMaskEdit10"};
    forms::MaskEdit cxMaskEdit11{"cxMaskEdit11"};
    RecordingDiscoveryUi ui;
    CaptureWindow capture{CaptureParts{desktop, desktop, state, dxStatusBar1, [this] {
                                           ui.stopAllCatching();
                                           state.Durdur = false;
                                       }}};
    ScreenComparer comparer{ComparerParts{capture.ImageEnView1, capture.ImageEnView3, library,
                                          capture, rt, cxMaskEdit31, dxStatusBar1, cxMaskEdit9}};
    runtime::Waits waits{rt, state.Durdur, [] {}};
    EmulatorDiscovery discovery{DiscoveryParts{desktop, desktop, desktop, state, capture, library,
                                               comparer, waits, ui, cxMaskEdit5, cxMaskEdit6,
                                               cxMaskEdit10, cxMaskEdit11}};
};

}  // namespace brenvale::emulator::testing
