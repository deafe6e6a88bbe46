#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "emulator/readers/number_readers.h"
#include "forms/controls.h"
#include "forms/shared_state.h"
#include "vision/readers/percent_fraction.h"

namespace brenvale::emulator {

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
[[nodiscard]] vision::DecimalFraction percentOf(const forms::ComboBox& combo);

}  // namespace brenvale::emulator
