// Built where the engine is (OCR, the number readers); the portable build has engine_left_out.cpp.

#include <utility>

#include "cli/cli_args.h"
#include "cli/command_inputs.h"
#include "cli/vision_commands.h"
#include "emulator/readers/number_readers.h"
#include "forms/controls.h"
#include "forms/shared_state.h"
#include "runtime/virtual_runtime.h"
#include "runtime/waits.h"
#include "vision/capture_source.h"
#include "vision/ocr/ocr_reading.h"
#include "vision/ocr/tesseract_ocr_engine.h"
#include "vision/template_library.h"
#include "vision/templates/catalogue.h"

namespace brenvale::cli {

namespace {

// A capture that always gives the same picture: a screenshot read as if it were the emulator.
class StillCapture final : public vision::CaptureSource {
public:
    StillCapture(base::Image& working, base::Image frame)
        : working_(working), frame_(std::move(frame)) {}
    void ResimYakala() override { working_ = frame_; }
    base::Image grabWindowRect(base::Region windowRect) override {
        return vision::copyWindowRect(frame_, windowRect);
    }
    [[nodiscard]] vision::CropOffsets crop() const override { return {}; }

private:
    base::Image& working_;
    base::Image frame_;
};

}  // namespace

int cmdReadNumber(const std::vector<std::string>& args, std::ostream& out) {
    const Options o(args, {"--digits"});
    const base::Image image = loadImage(o.required("--image"));
    const base::Region region = parseRegion(o.required("--region"));
    int saturation = 0;
    if (const auto s = o.optional("--saturation")) {
        saturation = parseInts<1>(*s, "--saturation")[0];
        if (saturation != -150 && saturation != -50 && saturation != 0)
            throw UsageError("--saturation must be -150, -50 or 0, not " + *s);
    }
    vision::TesseractOcrEngineOptions options;
    if (const auto dir = o.optional("--data-dir")) options.dataFolder = *dir;
    const auto engine = vision::TesseractOcrEngine::create(options);
    if (!engine) throw UsageError(engine.error().message);
    vision::DigitReading reading;
    try {
        reading = vision::readNumberByOcr(engine->get(), image, region, saturation);
    } catch (const vision::OcrError& e) {
        throw UsageError(e.what());
    }
    if (o.has("--digits")) {
        out << reading.digits << '\n';
    } else {
        out << reading.value << '\n';
    }
    return 0;
}

int cmdReadScore(const std::vector<std::string>& args, std::ostream& out) {
    const Options o(args, {});
    base::Image working;
    base::Image scratch;
    StillCapture capture(working, loadImage(o.required("--image")));
    vision::TemplateLibrary library = loadLibrary(o);
    // What a process's start binds before it reads a catch card.
    library.bind(vision::kCatchCardSignPicture, vision::kCatchCardSignSlot);

    runtime::VirtualRuntime clock;
    forms::SharedState state;
    state.Durdur = true;
    runtime::Waits waits(clock, state.Durdur, [] {});
    forms::MaskEdit lastMatch("cxMaskEdit31");
    forms::StatusBar status("dxStatusBar1");
    forms::MaskEdit ratio("cxMaskEdit9");
    emulator::ScreenComparer comparer(emulator::ComparerParts{working, scratch, library, capture,
                                                              clock, lastMatch, status, ratio});
    emulator::NumberReaders readers(
        emulator::ReaderParts{comparer, library, working, scratch, capture, waits, state});
    std::string score;
    readers.CatchScoreRead(score);
    out << score << '\n';
    return 0;
}

}  // namespace brenvale::cli
