#include "emulator/discovery.h"

#include "runtime/silent_abort.h"

namespace brenvale::emulator {

namespace {

constexpr const char* kMEmuNaming =
    "Please use the \"Multi-Memu\" shortcut to change the name of the Emulator to \"MEmu1 or "
    "MEmu2 or MEmu3 ...\"";

// Releases the left button if a wait aborts in the middle of a drag.
class ButtonGuard {
public:
    explicit ButtonGuard(platform::InputDevice& input) : input_(input) {}
    ~ButtonGuard() {
        if (held) (void)input_.leftButtonUp();
    }
    ButtonGuard(const ButtonGuard&) = delete;
    ButtonGuard& operator=(const ButtonGuard&) = delete;
    bool held = false;

private:
    platform::InputDevice& input_;
};

}  // namespace

// ---- probes -------------------------------------------------------------------------------

bool EmulatorDiscovery::probe(int x, int y, int x1, int y1, const char* slot, double threshold) {
    return p_.comparer.ResimKiyaslaOranli(x, y, x1, y1, slot, true, threshold);
}

bool EmulatorDiscovery::bsMarker1() {
    return probe(60, 160, 80, 180, "ImageEnView100", 0.99);
}

bool EmulatorDiscovery::bsMarker2(double threshold) {
    return probe(1233, 70, 1248, 85, "ImageEnView101", threshold);
}

bool EmulatorDiscovery::knownScreen() {
    return probe(1225, 58, 1235, 68, "ImageEnV_CastEkranKontrolu", 0.99) ||
           probe(1240, 62, 1255, 77, "ImageEnV_TaskCozunurlukKontrolu", 0.99) ||
           probe(1213, 62, 1228, 77, "ImageEnV_TaskCozunurlukKontrolu2", 0.99) ||
           probe(1015, 60, 1035, 80, "ImageEnV_BH_AnaEkran", 0.98);
}

bool EmulatorDiscovery::blueStacks5Logo() {
    return probe(13, 18, 23, 28, "ImageEnV_BlueStacks5", 0.9) ||
           probe(13, 18, 23, 28, "ImageEnV_BlueStacks5_2", 0.9);
}

bool EmulatorDiscovery::blueStacks4Edge() {
    return probe(0, 200, 1, 210, "ImageEnView100", 0.99);
}

int EmulatorDiscovery::advertPixels() {
    return p_.comparer.PixelSayHSVYeni(7, 11, 200, 80, p_.capture.ImageEnView1, 20, 36, 68, 84, 74,
                                       78);
}

// ---- helpers ------------------------------------------------------------------------------

void EmulatorDiscovery::setCrop(int x, int y) {
    p_.capture.CropX = x;
    p_.capture.CropY = y;
}

void EmulatorDiscovery::applyCropOverride() {
    // A value that is not a number leaves the offset as it is.
    auto take = [](const forms::MaskEdit& edit, int& crop) {
        if (!edit.visible()) return;
        const auto n = edit.number();
        if (n && *n >= -10000 && *n <= 10000) crop = static_cast<int>(*n);
    };
    take(p_.cxMaskEdit5, p_.capture.CropX);
    take(p_.cxMaskEdit6, p_.capture.CropY);
}

void EmulatorDiscovery::bindSizeProbes() {
    p_.library.bind("cxImage_BlueStacksCozunurluk", "ImageEnView100");
    p_.library.bind("cxImage_BlueStacksCozunurluk2", "ImageEnView101");
    p_.library.bind("cxImageC_CastEkranKontrolu", "ImageEnV_CastEkranKontrolu");
    p_.library.bind("cxImageC_TaskCozunurlukKontrolu", "ImageEnV_TaskCozunurlukKontrolu");
    p_.library.bind("cxImageC_TaskCozunurlukKontrolu2", "ImageEnV_TaskCozunurlukKontrolu2");
}

void EmulatorDiscovery::resizeAt(const Taken& t, int width, int height) {
    // Keeps the corner where discovery found the window. A window closed meanwhile is noticed by
    // the next capture, which stops everything.
    const auto now = p_.windows.info(t.window.handle);
    if (now && (now->outer.left != t.window.outer.left || now->outer.top != t.window.outer.top))
        (void)p_.windows.move(t.window.handle, t.window.outer.left, t.window.outer.top);
    (void)p_.windows.resize(t.window.handle, width, height);
}

void EmulatorDiscovery::stopAndAbort() {
    p_.ui.stopAllCatching();
    throw runtime::SilentAbort{};
}

// ---- steps --------------------------------------------------------------------------------

std::optional<EmulatorDiscovery::Taken> EmulatorDiscovery::takeWindow() {
    p_.state.PencereIsmi.clear();
    p_.library.bind("cxImageC_BH_AnaEkran", "ImageEnV_BH_AnaEkran");
    const EmulatorKind kind = chooseKind(p_.windows);
    p_.cxMaskEdit11.setText(std::string(kindText(kind)));
    if (kind == EmulatorKind::None) return std::nullopt;

    const auto first = FindWindowExtd(p_.windows, titleFragment(kind));
    if (first && !first->minimised) p_.state.PencereIsmi = first->title;
    if (!containsNoCase(p_.state.PencereIsmi, titleFragment(kind))) return std::nullopt;
    const auto window = p_.windows.findByTitle(p_.state.PencereIsmi);
    if (!window) {
        p_.state.PencereIsmi.clear();
        return std::nullopt;
    }
    (void)p_.windows.bringToTop(window->handle);
    return Taken{kind, *window};
}

void EmulatorDiscovery::PencereKontrolu(bool HataMesaji) {
    if (const auto taken = takeWindow()) {
        switch (taken->kind) {
            case EmulatorKind::BlueStacks:
                blueStacks(*taken, HataMesaji);
                break;
            case EmulatorKind::LDPlayer:
                ldPlayer(*taken, HataMesaji);
                break;
            case EmulatorKind::NoxPlayer:
                noxPlayer(*taken, HataMesaji);
                break;
            case EmulatorKind::MEmu:
                mEmu(*taken, HataMesaji);
                break;
            case EmulatorKind::None:
                break;
        }
    }
    applyCropOverride();
    p_.cxMaskEdit10.setText(p_.state.PencereIsmi);
    if (!p_.state.PencereIsmi.empty()) {
        // Background play captures and sends input to this window from now on.
        if (const auto w = p_.windows.findByTitle(p_.state.PencereIsmi)) p_.input.aimAt(w->handle);
        return;
    }
    noUsableWindow();
}

void EmulatorDiscovery::PencereKontrolu2(bool /*HataMesaji*/) {
    (void)takeWindow();
}

void EmulatorDiscovery::blueStacks(const Taken& t, bool HataMesaji) {
    if (!takesWindows10Path(p_.system.osVersion())) return;
    p_.state.Durdur = true;  // the waits below must run
    p_.library.bind("cxImageC_BlueStacks5", "ImageEnV_BlueStacks5");
    p_.library.bind("cxImageC_BlueStacks5_2", "ImageEnV_BlueStacks5_2");
    setCrop(0, 3);
    if (blueStacks5Logo()) {
        bindSizeProbes();
        if (HataMesaji && noBsMarker() && !knownScreen()) {
            resizeAt(t, 1314, 756);
            p_.waits.Bekle100(30);
        }
        if (HataMesaji && noBsMarker() && !knownScreen()) {
            resizeAt(t, 1282, 754);
            p_.waits.Bekle100(30);
        }
        if (HataMesaji && !bsMarker1() && !bsMarker2(0.999) && !knownScreen()) dragTitleBar();
    } else {
        resizeAt(t, 1346, 764);
        p_.waits.Bekle100(20);
        setCrop(-2, -6);
        applyCropOverride();
        p_.library.bind("cxImage_BlueStacks", "ImageEnView100");
        if (!blueStacks4Edge()) setCrop(-1, -6);
        bindSizeProbes();
        if (HataMesaji && noBsMarker() && !knownScreen()) {
            resizeAt(t, 1286, 760);
            p_.waits.Bekle100(30);
        }
    }
    if (HataMesaji && noBsMarker() && !knownScreen()) {
        if (advertPixels() > 30)
            p_.ui.showBlueStacksAdvert();
        else
            p_.ui.showEmulatorError(!p_.state.ProgramYoneticiOlarakCalisti);
        stopAndAbort();
    }
}

void EmulatorDiscovery::dragTitleBar() {
    // Two drags of BlueStacks 5's title bar make it lay the game out again.
    ButtonGuard button(p_.input);
    auto cursorTo = [this](int x, int y) {
        (void)p_.input.setCursorPos({p_.state.ChromeKonum.left + x, p_.state.ChromeKonum.top + y});
    };
    ChromeKonumYakala(p_.windows, p_.state);
    cursorTo(600, 20);
    p_.waits.Bekle10(1);
    (void)p_.input.leftButtonDown();
    button.held = true;
    p_.waits.Bekle100(1);
    for (const int y : {22, 24, 26, 28}) {
        cursorTo(300, y);
        p_.waits.Bekle100(1);
    }
    (void)p_.input.leftButtonUp();
    button.held = false;
    p_.waits.Bekle10(1);
    ChromeKonumYakala(p_.windows, p_.state);
    p_.waits.Bekle10(1);
    cursorTo(600, 0);
    p_.waits.Bekle10(1);
    (void)p_.input.leftButtonDown();
    button.held = true;
    p_.waits.Bekle10(4);
    cursorTo(300, -1);
    p_.waits.Bekle10(1);
    (void)p_.input.leftButtonUp();
    button.held = false;
}

void EmulatorDiscovery::ldPlayer(const Taken& t, bool HataMesaji) {
    bindSizeProbes();
    const auto path = GetCurrentActiveProcessPath(p_.windows, p_.state);
    if (!path) {
        // The emulator runs with higher rights than the program: say so instead of a raw
        // system error.
        p_.ui.showEmulatorError(!p_.state.ProgramYoneticiOlarakCalisti);
        stopAndAbort();
    }
    const auto version = p_.windows.fileVersion(path.value());
    const std::string text = version ? version.value() : std::string{};
    const bool generation4 = !text.empty() && (text[0] == '4' || text[0] == '9');
    if (takesWindows10Path(p_.system.osVersion())) {
        if (generation4) {
            setCrop(0, 1);
            resizeAt(t, 1322, 758);
            if (noBsMarker() && !knownScreen()) resizeAt(t, 1323, 758);
        } else {
            setCrop(0, 0);
            resizeAt(t, 1318, 758);
        }
    }
    if (HataMesaji && noBsMarker() && !knownScreen()) {
        p_.ui.showEmulatorError(false);
        stopAndAbort();
    }
}

void EmulatorDiscovery::noxPlayer(const Taken& t, bool HataMesaji) {
    p_.state.Durdur = true;
    if (takesWindows10Path(p_.system.osVersion())) {
        setCrop(-1, 2);
        resizeAt(t, 1284, 758);
        p_.waits.Bekle10(25);
    }
    applyCropOverride();
    bindSizeProbes();
    if (HataMesaji && noBsMarker() && !knownScreen()) {
        setCrop(-1, 4);
        resizeAt(t, 1322, 754);
        p_.waits.Bekle10(25);
    }
    if (HataMesaji && noBsMarker() && !knownScreen()) {
        setCrop(-1, 4);
        resizeAt(t, 1298, 754);
        p_.waits.Bekle10(25);
    }
    if (HataMesaji && noBsMarker() && !knownScreen()) {
        p_.ui.showEmulatorError(false);
        stopAndAbort();
    }
}

void EmulatorDiscovery::mEmu(const Taken& t, bool HataMesaji) {
    if (takesWindows10Path(p_.system.osVersion())) {
        setCrop(0, 4);
        resizeAt(t, 1320, 753);
    }
    applyCropOverride();
    bindSizeProbes();
    if (HataMesaji && noBsMarker() && !knownScreen()) resizeAt(t, 1281, 753);
    if (HataMesaji && noBsMarker() && !knownScreen()) {
        p_.ui.showEmulatorError(false);
        stopAndAbort();
    }
}

void EmulatorDiscovery::noUsableWindow() {
    for (const auto& w : p_.windows.topLevelWindows()) {
        if (!containsNoCase(w.title, "MEmu")) continue;
        p_.ui.showMessage(kMEmuNaming);
        throw runtime::SilentAbort{};
    }
    p_.ui.showNoEmulator();
    stopAndAbort();
}

}  // namespace brenvale::emulator
