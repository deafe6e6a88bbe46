#include "vision/readers/percent_fraction.h"

namespace brenvale::vision {

std::optional<DecimalFraction> parsePercentCaption(std::string_view caption) {
    constexpr std::string_view kPrefix = "%-";
    if (caption.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    caption.remove_prefix(kPrefix.size());
    DecimalFraction f;
    bool anyDigit = false;
    bool separatorSeen = false;
    for (const char c : caption) {
        if (c == '.' || c == ',') {
            if (separatorSeen) return std::nullopt;
            separatorSeen = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        // Far more digits than any list holds would only overflow; refuse them.
        if (f.numerator > 100'000'000 || f.denominator > 100'000'000) return std::nullopt;
        anyDigit = true;
        f.numerator = f.numerator * 10 + (c - '0');
        if (separatorSeen) f.denominator *= 10;
    }
    if (!anyDigit) return std::nullopt;
    return f;
}

std::int64_t roundHalfEven(std::int64_t numerator, std::int64_t denominator) {
    if (denominator < 0) numerator = -numerator, denominator = -denominator;
    std::int64_t q = numerator / denominator;
    std::int64_t r = numerator % denominator;
    if (r < 0) --q, r += denominator;  // floor division
    const std::int64_t twice = 2 * r;
    if (twice > denominator || (twice == denominator && q % 2 != 0)) ++q;
    return q;
}

int reducedByFraction(int value, DecimalFraction f) {
    return static_cast<int>(
        value - roundHalfEven(static_cast<std::int64_t>(value) * f.numerator, f.denominator));
}

}  // namespace brenvale::vision
