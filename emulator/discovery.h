#pragma once

#include <optional>

#include "emulator/capture_window.h"
#include "emulator/discovery_ui.h"
#include "emulator/screen_comparer.h"
#include "emulator/window_search.h"
#include "forms/controls.h"
#include "forms/shared_state.h"
#include "platform/platform.h"
#include "runtime/waits.h"
#include "vision/template_library.h"

namespace brenvale::emulator {

// Everything discovery reads and writes; nothing is owned.
struct DiscoveryParts {
    platform::WindowSystem& windows;
    platform::InputDevice& input;
    const platform::SystemInfo& system;
    forms::SharedState& state;  // PencereIsmi, ChromeKonum, Durdur, ProgramYoneticiOlarakCalisti
    CaptureWindow& capture;     // CropX, CropY and the working image
    vision::TemplateLibrary& library;
    ScreenComparer& comparer;  // over `capture` and `library`
    runtime::Waits& waits;     // over state.Durdur
    DiscoveryUi& ui;
    const forms::MaskEdit& cxMaskEdit5;  // main window: crop override X ("-2"), while visible
    const forms::MaskEdit& cxMaskEdit6;  // main window: crop override Y ("-6"), while visible
    forms::MaskEdit& cxMaskEdit10;       // capture window: the title chosen
    forms::MaskEdit& cxMaskEdit11;       // capture window: the kind chosen
};

// Finds the emulator window, brings it to the front, sizes it so that the game is drawn at
// 1280 × 720 and chooses the crop, so that the screen tests' coordinates hold for every emulator.
// When no window can be made usable it explains why and stops everything (SilentAbort).
class EmulatorDiscovery {
public:
    explicit EmulatorDiscovery(DiscoveryParts parts) : p_(parts) {}

    // Full discovery. Every caller passes true; false leaves out the extra sizes, the drag and
    // the error reports of the branches (the no-emulator report stays).
    void PencereKontrolu(bool HataMesaji);
    // Light discovery for the restart page: the kind, the title, the window to the front.
    void PencereKontrolu2(bool HataMesaji);

private:
    struct Taken {
        EmulatorKind kind = EmulatorKind::None;
        platform::WindowInfo window;
    };

    std::optional<Taken> takeWindow();
    void blueStacks(const Taken& t, bool HataMesaji);
    void ldPlayer(const Taken& t, bool HataMesaji);
    void noxPlayer(const Taken& t, bool HataMesaji);
    void mEmu(const Taken& t, bool HataMesaji);
    [[noreturn]] void noUsableWindow();
    [[noreturn]] void stopAndAbort();
    void dragTitleBar();

    void setCrop(int x, int y);
    void applyCropOverride();
    void bindSizeProbes();
    void resizeAt(const Taken& t, int width, int height);

    bool probe(int x, int y, int x1, int y1, const char* slot, double threshold);
    bool bsMarker1();
    bool bsMarker2(double threshold);
    bool noBsMarker() { return !bsMarker1() && !bsMarker2(0.99); }
    bool knownScreen();
    bool blueStacks5Logo();
    bool blueStacks4Edge();
    int advertPixels();

    DiscoveryParts p_;
};

}  // namespace brenvale::emulator
