#pragma once

#include <memory>
#include <string>
#include <vector>

#include "emulator/readers/number_readers.h"
#include "emulator/screen_comparer.h"
#include "forms/controls.h"
#include "forms/shared_state.h"
#include "runtime/virtual_runtime.h"
#include "runtime/waits.h"
#include "sim/render/number_screens.h"
#include "tests/support/scripted_ocr_engine.h"
#include "tests/unit/vision/fakes.h"
#include "vision/ocr/ocr_engine.h"
#include "vision/ocr/tesseract_ocr_engine.h"
#include "vision/template_library.h"
#include "vision/templates/synthetic_pack.h"

namespace brenvale::vision::testing {

using testsupport::ScriptedOcrEngine;

// The synthetic pack's pictures, made once: the digit pictures and the catch-card sign the
// simulated game paints are the very ones the readers compare with.
inline const TemplateLibrary& packLibrary() {
    static const TemplateLibrary library = [] {
        TemplateLibrary l;
        for (auto& p : makeSyntheticPack()) l.setPicture(p.name, std::move(p.image));
        return l;
    }();
    return library;
}

// One Tesseract engine for the whole test program, as at run time; null without eng data.
inline std::shared_ptr<OcrEngine> tesseract() {
    static const std::shared_ptr<OcrEngine> engine = [] {
        auto created = TesseractOcrEngine::create({});
        return created ? *created : std::shared_ptr<OcrEngine>{};
    }();
    return engine;
}

inline sim::Fonts& fonts() {
    static sim::Fonts f = [] {
        auto opened = sim::Fonts::open();
        if (!opened) throw std::runtime_error(opened.error().message);
        return std::move(opened).value();
    }();
    return f;
}

#define REQUIRE_TESSERACT()                                  \
    if (::brenvale::vision::testing::tesseract() == nullptr) \
    GTEST_SKIP() << "no Tesseract eng "                      \
                    "data"

// The emulator window as a 1280 x 720 game screen of the simulated game's sea blue, the readers
// wired to it as the program wires them.
struct ReaderRig {
    ReaderRig() : library(packLibrary()) {
        capture.window = base::Image(1280, 720, base::Rgb{12, 70, 120});
        state.Durdur = true;
        // What every process's start binds before it reads a catch card.
        library.bind(kCatchCardSignPicture, kCatchCardSignSlot);
    }

    base::Image& screen() { return capture.window; }
    void useScript(std::string answer) {
        auto engine = std::make_shared<ScriptedOcrEngine>(std::move(answer));
        scripted = engine.get();
        state.OCR = std::move(engine);
    }

    TemplateLibrary library;
    base::Image working;
    base::Image scratch;
    FakeCapture capture{working};
    runtime::VirtualRuntime clock;
    forms::SharedState state;
    runtime::Waits waits{clock, state.Durdur, [] {}};
    forms::MaskEdit lastMatch{"cxMaskEdit31"};
    forms::StatusBar status{"dxStatusBar1"};
    forms::MaskEdit ratio{"cxMaskEdit9"};
    emulator::ScreenComparer comparer{emulator::ComparerParts{working, scratch, library, capture,
                                                              clock, lastMatch, status, ratio}};
    emulator::NumberReaders readers{
        emulator::ReaderParts{comparer, library, working, scratch, capture, waits, state}};
    ScriptedOcrEngine* scripted = nullptr;
};

}  // namespace brenvale::vision::testing
