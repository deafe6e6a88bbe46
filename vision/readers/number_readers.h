#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/image.h"
#include "base/region.h"
#include "forms/shared_state.h"
#include "runtime/waits.h"
#include "vision/capture_source.h"
#include "vision/comparisons.h"
#include "vision/ocr/keep_digits.h"
#include "vision/readers/reader_layout.h"
#include "vision/template_library.h"
#include "vision/template_slots.h"

namespace brenvale::vision {

// ---- Pure pieces: each looks at one frame ------------------------------------------------------

// The digit ("0" .. "9") whose slot is the first, from "0" up, above 0.9 against the cut-out;
// empty when none is. Testing the lower digit first settles a cut-out that fits both "1" and "7".
[[nodiscard]] std::string matchDigit(const base::Image& cut, const TemplateSlots& slots);

// The catch score from one frame, given a reader for one digit cell: placements A, B and C in
// turn, each cell tried at x, x + 1 and x - 1. A placement whose first cell gives nothing is left
// at once; a later empty cell only adds nothing. Empty when no placement found a digit.
using DigitCellReader = std::function<std::string(base::Region cell)>;
[[nodiscard]] std::string readScoreCells(const DigitCellReader& digitAt);

// A radar length probe is lit by a white, teal or vivid count strictly between 12 and 25.
[[nodiscard]] bool radarProbeLit(const base::Image& frame, base::Region probe);
// 3, 4 or 5 for the highest lit column of the row, 0 when none is lit.
[[nodiscard]] int radarLengthClass(const base::Image& frame, const RadarRowLayout& row);
// Whether any row shows the variant fish mark.
[[nodiscard]] bool radarVariantShown(const base::Image& frame);

// The record area that shows the record colour, the lower one first; nothing when neither does.
[[nodiscard]] std::optional<base::Region> fishRecordRegion(const base::Image& frame);

// Star count of a catch card: the highest place, from 15 down, that is not empty; 0 when all are.
[[nodiscard]] std::uint8_t catchStars(const base::Image& frame);
// The first class whose colour fills the class band, or "-".
[[nodiscard]] std::string catchClass(const base::Image& frame);

// Where the challenge clock's digits are, found by the clock colour's column scans.
[[nodiscard]] base::Region challengeClockRegion(const base::Image& frame);

// "0" + digits, cut to the first `keep` characters, as an integer: the remaining time keeps only
// its first three characters.
[[nodiscard]] int leadingCharactersValue(const DigitReading& reading, std::size_t keep);

// ---- The readers -------------------------------------------------------------------------------

// What the readers work on; nothing here is owned. The comparer and the library share the
// working image, the scratch slot and the capture given here.
struct ReaderParts {
    ScreenComparer& comparer;
    TemplateLibrary& library;
    base::Image& ImageEnView1;  // the working image
    base::Image& ImageEnView3;  // the scratch slot
    CaptureSource& capture;
    runtime::Waits& waits;
    forms::SharedState& state;  // fields written, and the OCR engine
};

struct RadarReading {
    DigitReading value;    // the top value; no digits when no row had a length mark
    int row = 0;           // the row read, 1 .. 3; 0 when none
    int lengthClass = 0;   // 3, 4 or 5; 0 when none
    bool variant = false;  // a variant mark was seen
};

struct CatchStarClass {
    bool cardShown = false;
    std::uint8_t stars = 0;
    std::string fishClass{kNoFishClass};
};

// The readers of numbers shown by the game: the catch card's score by digit templates, the
// others by OCR. Each gives its caller what it saw, so "no reading" and 0 stay apart, and writes
// the shared field its callers expect. An OCR reader without an engine throws OcrError, which
// ends the running process with the default error box.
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
    DigitReading FB_FishRecord();
    // BalikYildiz and BalikSinifi from a fresh capture.
    CatchStarClass CatchStarClassRead();
    // The player's trophy count (its value is the result).
    DigitReading KupaDegeriYeni();
    // KapismaBalikDegeriYakalanan.
    DigitReading KapismaRekorBalikDegeri();
    // KapismaKalanSure: the digits' first three characters after the "0" put in front.
    DigitReading KapismaKalanSureDegeri();

private:
    // The OCR reading pattern: the work slots cleared, a fresh capture when asked, the region cut
    // out, its saturation changed, a clean copy recognised, digits kept.
    DigitReading readByOcr(base::Region region, int saturationChange, bool freshCapture);
    void captureAfresh();

    ReaderParts p_;
};

}  // namespace brenvale::vision
