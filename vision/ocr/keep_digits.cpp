#include "vision/ocr/keep_digits.h"

#include <limits>

namespace brenvale::vision {

void KeepDigits(std::string_view Text, std::string& Result) {
    for (char c : Text) {
        if (c >= '0' && c <= '9') Result.push_back(c);
    }
}

DigitReading digitReadingFromText(std::string_view recognisedText) {
    DigitReading reading;
    KeepDigits(recognisedText, reading.digits);
    constexpr long long limit = std::numeric_limits<int>::max();
    long long value = 0;
    for (char c : reading.digits) {
        value = value * 10 + (c - '0');
        if (value > limit) {
            value = limit;
            break;
        }
    }
    reading.value = static_cast<int>(value);
    return reading;
}

}  // namespace brenvale::vision
