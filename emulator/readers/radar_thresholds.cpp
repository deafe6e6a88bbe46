#include "emulator/readers/radar_thresholds.h"

#include <stdexcept>
#include <string>

namespace brenvale::emulator {

namespace {
using vision::DecimalFraction;
using vision::parsePercentCaption;
using vision::reducedByFraction;
}  // namespace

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

}  // namespace brenvale::emulator
