#include "vision/readers/radar_thresholds.h"

#include <stdexcept>
#include <string>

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

DecimalFraction percentOf(const forms::ComboBox& combo) {
    const std::string text = combo.text();
    const auto f = parsePercentCaption(text);
    if (!f)
        throw std::invalid_argument(combo.name() + " does not hold a percentage (\"" + text +
                                    "\").");
    return *f;
}

std::optional<int> RadarThresholds::FbRadarRecordThreshold(std::string_view round) {
    if (round.size() != 1 || round[0] < '1' || round[0] > '5')
        throw std::invalid_argument("No Fishing Battle round \"" + std::string(round) + "\".");
    const FbRoundRecordControls& c = p_.rounds[static_cast<std::size_t>(round[0] - '1')];
    if (!p_.readers.FB_FishRecord().anyDigit()) return std::nullopt;
    const int threshold =
        reducedByFraction(p_.state.FBBalikRecorDegeri, percentOf(c.cxComboBox_FishRecord));
    c.radarTopValue.setNumber(threshold);
    return threshold;
}

int RadarThresholds::RadarClassRecordThreshold(std::string_view fishClass) {
    static constexpr std::array<std::string_view, 6> kClasses{"common",   "rare",      "epic",
                                                              "mythical", "legendary", "special"};
    for (std::size_t i = 0; i < kClasses.size(); ++i) {
        if (kClasses[i] != fishClass) continue;
        const ClassRecordControls& c = p_.classes[i];
        // An unread record (0) would make every radar value pass: the threshold stays.
        const int record = p_.state.KapismaBalikDegeriYakalanan;
        if (record <= 0) return static_cast<int>(c.cxMaskE_RadarTopValue.numberOr(0));
        // A list with no item chosen takes nothing off the record.
        const auto& percent = c.cxComboBox_FishRecordDusurulecek;
        const int threshold = reducedByFraction(
            record, percent.itemIndex() < 0 ? DecimalFraction{0, 1} : percentOf(percent));
        c.cxMaskE_RadarTopValue.setNumber(threshold);
        if (p_.RadarFishValuesUpdate) p_.RadarFishValuesUpdate();
        return threshold;
    }
    throw std::invalid_argument("No fish class \"" + std::string(fishClass) + "\".");
}

}  // namespace brenvale::vision
