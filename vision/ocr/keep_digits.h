#pragma once

#include <string>
#include <string_view>

namespace brenvale::vision {

// Appends to `Result`, in order, every decimal digit of `Text`; everything else is dropped. The
// callers pass an empty `Result`. Every OCR reader runs the recognised text through it.
void KeepDigits(std::string_view Text, std::string& Result);

// What a digit reader saw: the digits it kept and the number they make. `value` is what the
// game logic uses ("0" put in front, so no digit reads as 0); `digits` lets a caller tell a real
// 0 from no reading at all.
struct DigitReading {
    int value = 0;
    std::string digits;

    [[nodiscard]] bool anyDigit() const { return !digits.empty(); }
    // "0" followed by the digits: the text the number is converted from. Readers that keep only
    // a few leading characters cut from this text.
    [[nodiscard]] std::string withLeadingZero() const { return "0" + digits; }
    friend bool operator==(const DigitReading&, const DigitReading&) = default;
};

// The last steps of every OCR reader: keep the digits, put "0" in front, convert to an integer.
// A digit string too long for an int (two numbers joined by a misread) clamps to the largest int
// rather than failing; `digits` still holds everything that was read.
[[nodiscard]] DigitReading digitReadingFromText(std::string_view recognisedText);

}  // namespace brenvale::vision
