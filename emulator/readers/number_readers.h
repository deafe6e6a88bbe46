#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/image.h"
#include "base/region.h"
#include "emulator/screen_comparer.h"
#include "forms/shared_state.h"
#include "runtime/waits.h"
#include "vision/capture_source.h"
#include "vision/ocr/keep_digits.h"
#include "vision/readers/frame_reading.h"
#include "vision/readers/reader_layout.h"
#include "vision/template_library.h"

namespace brenvale::emulator {

// What the readers work on; nothing here is owned. The comparer and the library share the
// working image, the scratch slot and the capture given here.
struct ReaderParts {
    ScreenComparer& comparer;
    vision::TemplateLibrary& library;
    base::Image& ImageEnView1;  // the working image
    base::Image& ImageEnView3;  // the scratch slot
    vision::CaptureSource& capture;
    runtime::Waits& waits;
    forms::SharedState& state;  // fields written, and the OCR engine
};

struct RadarReading {
    vision::DigitReading value;  // the top value; no digits when no row had a length mark
    int row = 0;                 // the row read, 1 .. 3; 0 when none
    int lengthClass = 0;         // 3, 4 or 5; 0 when none
    bool variant = false;        // a variant mark was seen
};

struct CatchStarClass {
    bool cardShown = false;
    std::uint8_t stars = 0;
    std::string fishClass{vision::kNoFishClass};
};

// The readers of numbers shown by the game: the catch card's score by digit templates, the
// others by OCR. Each gives its caller what it saw, so "no reading" and 0 stay apart, and writes
// the shared field its callers expect. An OCR reader without an engine throws vision::OcrError,
// which ends the running process with the default error box.
class NumberReaders {
public:
    explicit NumberReaders(ReaderParts parts) : p_(parts) {}

    // The digit under the region of the latest capture, or empty. Never captures: `ResimYakala`
    // is not consulted.
    std::string ResimKiyaslaRakam(int x, int y, int x1, int y1, bool ResimYakala);

    // The catch card's score, its digits in reading order, or "0" when nothing was read or no
    // card is showing. All digits come from one frame. True when a digit was read.
    bool CatchScoreRead(std::string& Score);

    // RadarDegeriTop and SiraDisiSeckin.
    RadarReading BalikRadarDegeriYeni();
    // FBBalikRecorDegeri, read from the latest capture.
    vision::DigitReading FB_FishRecord();
    // BalikYildiz and BalikSinifi from a fresh capture.
    CatchStarClass CatchStarClassRead();
    // The player's trophy count (its value is the result).
    vision::DigitReading KupaDegeriYeni();
    // KapismaBalikDegeriYakalanan.
    vision::DigitReading KapismaRekorBalikDegeri();
    // KapismaKalanSure: the digits' first three characters after the "0" put in front.
    vision::DigitReading KapismaKalanSureDegeri();

private:
    // The OCR reading pattern: the work slots cleared, a fresh capture when asked, the region cut
    // out, its saturation changed, a clean copy recognised, digits kept.
    vision::DigitReading readByOcr(base::Region region, int saturationChange, bool freshCapture);
    void captureAfresh();

    ReaderParts p_;
};

}  // namespace brenvale::emulator
