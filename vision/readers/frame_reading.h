#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/image.h"
#include "base/region.h"
#include "vision/ocr/keep_digits.h"
#include "vision/readers/reader_layout.h"
#include "vision/template_slots.h"

namespace brenvale::vision {

// The pure pieces of the number readers: each looks at one frame and nothing else. The readers
// that capture, run the OCR engine and write the shared fields sit with the capture window.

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

}  // namespace brenvale::vision
