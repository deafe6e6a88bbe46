#include "apps/emulator_capture.h"

#include "emulator/capture_window.h"
#include "emulator/discovery.h"
#include "forms/controls.h"
#include "forms/shared_state.h"
#include "runtime/silent_abort.h"
#include "runtime/waits.h"

namespace brenvale::cli {
namespace {

// The advice windows and the stop, as lines of text.
class PrintingDiscoveryUi final : public emulator::DiscoveryUi {
public:
    explicit PrintingDiscoveryUi(std::ostream& out) : out_(out) {}
    void showEmulatorError(bool withAdministratorLine) override {
        out_ << "emulator error window: An error occurred while setting up the emulator.\n";
        if (withAdministratorLine)
            out_ << "  - If the emulator is run as an administrator, it needs to be run as an "
                    "administrator for the program to function.\n";
    }
    void showNoEmulator() override { out_ << "no-emulator window: No open emulator detected\n"; }
    void showBlueStacksAdvert() override {
        out_ << "advertisement window: You need to turn off Ads from BlueStacks 5 settings.\n";
    }
    void showMessage(const std::string& text) override { out_ << "message: " << text << '\n'; }
    void stopAllCatching() override { out_ << "STOP All Catching (F9)\n"; }

private:
    std::ostream& out_;
};

std::string rectText(const platform::Rect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

}  // namespace

struct EmulatorCapture::Parts {
    Parts(platform::Platform& p, runtime::Runtime& runtime, vision::TemplateLibrary& library,
          std::ostream& log)
        : platform(p),
          out(log),
          ui(log),
          capture({*p.windows, *p.capture, state, dxStatusBar1, [this] { state.Durdur = false; }}),
          comparer({capture.ImageEnView1, capture.ImageEnView3, library, capture, runtime,
                    cxMaskEdit31, dxStatusBar1, cxMaskEdit9}),
          waits(runtime, state.Durdur, [] {}),
          discovery({*p.windows, *p.input, *p.system, state, capture, library, comparer, waits, ui,
                     cxMaskEdit5, cxMaskEdit6, cxMaskEdit10, cxMaskEdit11}) {
        cxMaskEdit5.setVisible(false);  // the crop override is a developer's tool
        cxMaskEdit6.setVisible(false);
        state.ProgramYoneticiOlarakCalisti = p.system->isProcessElevated().valueOr(false);
    }

    platform::Platform& platform;
    std::ostream& out;
    forms::SharedState state;
    forms::StatusBar dxStatusBar1{"dxStatusBar1"};
    forms::MaskEdit cxMaskEdit31{"cxMaskEdit31"};
    forms::MaskEdit cxMaskEdit9{"cxMaskEdit9"};
    forms::MaskEdit cxMaskEdit5{"cxMaskEdit5"};
    forms::MaskEdit cxMaskEdit6{"cxMaskEdit6"};
    forms::MaskEdit cxMaskEdit10{"cxMaskEdit10"};
    forms::MaskEdit cxMaskEdit11{"cxMaskEdit11"};
    PrintingDiscoveryUi ui;
    emulator::CaptureWindow capture;
    emulator::ScreenComparer comparer;
    runtime::Waits waits;
    emulator::EmulatorDiscovery discovery;
};

EmulatorCapture::EmulatorCapture(platform::Platform& platform, runtime::Runtime& runtime,
                                 vision::TemplateLibrary& library, std::ostream& log)
    : p_(std::make_unique<Parts>(platform, runtime, library, log)) {}

EmulatorCapture::~EmulatorCapture() = default;

bool EmulatorCapture::capture() {
    try {
        if (!discovered_) {
            p_->discovery.PencereKontrolu(true);
            emulator::ChromeKonumYakala(*p_->platform.windows, p_->state);
            discovered_ = true;
        }
        p_->capture.ResimYakala();
    } catch (const runtime::SilentAbort&) {
        if (!p_->dxStatusBar1.text().empty()) p_->out << p_->dxStatusBar1.text() << '\n';
        return false;
    }
    return true;
}

const base::Image& EmulatorCapture::workingImage() const {
    return p_->capture.ImageEnView1;
}

std::string EmulatorCapture::describe() const {
    return "emulator: " + p_->cxMaskEdit11.text() + " \"" + p_->state.PencereIsmi + "\" at " +
           rectText(p_->state.ChromeKonum) + "\ncrop: " + std::to_string(p_->capture.CropX) + ',' +
           std::to_string(p_->capture.CropY);
}

}  // namespace brenvale::cli
