#include "vision/ocr/keep_digits.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

#include <limits>

namespace brenvale::vision {
namespace {

TEST(KeepDigits, KeepsOnlyAsciiDigitsInOrderAndAppends) {
    struct Case {
        const char* text;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"12 3a4", "", "1234"},
        {"x1", "9", "91"},  // appends to what the caller passed
        {"", "", ""},
        {"no digits", "", ""},
        {"1,234.5", "", "12345"},
        {"\xD9\xA1\xEF\xBC\x92"
         "7",
         "", "7"},  // Arabic-Indic one and full-width two are not 0-9
    };
    for (const auto& c : cases) {
        std::string result = c.before;
        KeepDigits(c.text, result);
        EXPECT_EQ(result, c.after) << c.text;
    }
}

struct TextCase {
    const char* text;
    int value;
    const char* digits;
};

class DigitReadingFromText : public testing::TestWithParam<TextCase> {};

TEST_P(DigitReadingFromText, KeepsDigitsAndConverts) {
    const TextCase& c = GetParam();
    const DigitReading reading = digitReadingFromText(c.text);
    EXPECT_EQ(reading.value, c.value);
    EXPECT_EQ(reading.digits, c.digits);
    EXPECT_EQ(reading.anyDigit(), *c.digits != 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DigitReadingFromText,
    testing::Values(TextCase{"1.234", 1234, "1234"}, TextCase{"1,234", 1234, "1234"},
                    TextCase{"abc", 0, ""}, TextCase{"", 0, ""}, TextCase{"0", 0, "0"},
                    TextCase{"007\n", 7, "007"},
                    // Two numbers in the region are joined into one.
                    TextCase{"12 34", 1234, "1234"},
                    TextCase{"2147483647", std::numeric_limits<int>::max(), "2147483647"},
                    // Too long for an int: the largest int, the digits kept as read.
                    TextCase{"99999999999999999999", std::numeric_limits<int>::max(),
                             "99999999999999999999"}),
    ::brenvale::testsupport::CaseName{});

TEST(DigitReading, LeadingZeroTextIsWhatReadersCutFrom) {
    EXPECT_EQ(digitReadingFromText("").withLeadingZero(), "0");
    EXPECT_EQ(digitReadingFromText("4:35").withLeadingZero(), "0435");
}

}  // namespace
}  // namespace brenvale::vision
