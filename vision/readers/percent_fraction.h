#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brenvale::vision {

// A decimal fraction as the percentage lists show it: "%-0.10" is 10 / 100.
struct DecimalFraction {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    friend bool operator==(const DecimalFraction&, const DecimalFraction&) = default;
};

// The number after "%-" of a percentage item, read with a point or a comma as the decimal
// separator whatever the system's locale; nothing when the caption is not one.
[[nodiscard]] std::optional<DecimalFraction> parsePercentCaption(std::string_view caption);

// numerator / denominator rounded to the nearest integer, halves to the even one.
[[nodiscard]] std::int64_t roundHalfEven(std::int64_t numerator, std::int64_t denominator);

// value - round(value x f), the product taken exactly and rounded half to even: the threshold a
// record gives once its percentage is taken off ("%-0.10" on 1000 gives 900; "%-0.02" on 125
// gives 123, on 175 gives 171).
[[nodiscard]] int reducedByFraction(int value, DecimalFraction f);

}  // namespace brenvale::vision
