#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "forms/controls.h"
#include "forms/shared_state.h"
#include "vision/readers/number_readers.h"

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

// One round's controls on the Fishing Battle side: its "Radar Fish Record" percentage
// (cxComboBox_FishRecord_Rn of the radar values window) and the round's "Radar top value" edit.
struct FbRoundRecordControls {
    forms::ComboBox& cxComboBox_FishRecord;
    forms::MaskEdit& radarTopValue;
};

// One fish class on the Challenge with Radar side: its percentage in the challenge fish record
// window (cxComboBox_FishRecordDusurulecek_<Class>) and its cxMaskE_RadarTopValue_<Class>.
struct ClassRecordControls {
    forms::ComboBox& cxComboBox_FishRecordDusurulecek;
    forms::MaskEdit& cxMaskE_RadarTopValue;
};

struct ThresholdParts {
    NumberReaders& readers;
    forms::SharedState& state;
    std::array<FbRoundRecordControls, 5> rounds;  // rounds 1 .. 5
    std::array<ClassRecordControls, 6> classes;  // common, rare, epic, mythical, legendary, special
    std::function<void()> RadarFishValuesUpdate;  // the radar top values routine
};

// The thresholds a fish record gives: a record less a percentage, written into the edit the
// radar decisions read.
class RadarThresholds {
public:
    explicit RadarThresholds(ThresholdParts parts) : p_(std::move(parts)) {}

    // Round "1" .. "5": reads the fish record, and sets the round's "Radar top value" to the
    // record less the round's percentage. Returns the threshold set. A record that cannot be read
    // sets nothing and returns nothing: a threshold of 0 would accept every fish. Any other round
    // text is a fault of the caller: std::invalid_argument.
    std::optional<int> FbRadarRecordThreshold(std::string_view round);

    // Class "common" .. "special": the challenge fish's record less the class's percentage goes
    // to the class's radar top value, then the radar top values routine runs. Returns the
    // threshold set; std::invalid_argument for any other class text.
    int RadarClassRecordThreshold(std::string_view fishClass);

private:
    ThresholdParts p_;
};

// The percentage of a combo as a fraction; std::invalid_argument naming the combo when its text
// is not a percentage item.
[[nodiscard]] DecimalFraction percentOf(const forms::ComboBox& combo);

}  // namespace brenvale::vision
