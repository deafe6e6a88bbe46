#include "processes/fishing_battle/radar_values.h"

#include "actions/screen_tests.h"
#include "processes/fishing_battle/round_powers.h"

namespace brenvale::processes {

namespace {

constexpr base::Region kBattleFishClassRegion{1110, 651, 1210, 663};
constexpr int kRecordDefault = 10;  // "%-0.10"

}  // namespace

std::string fishValueEdit(std::size_t fishClass, int round) {
    return "cxMaskE_FishValue_" + std::string(kFishClassNames[fishClass]) + "_R" +
           std::to_string(round);
}

std::string fishClassLabel(std::size_t fishClass, int round) {
    return "cxLabelFishClass" + std::string(kFishClassNames[fishClass]) + "R" +
           std::to_string(round);
}

std::optional<std::size_t> battleFishClass(const actions::GameActions& actions) {
    for (std::size_t c = 0; c < actions::screens::kFishClassBoxes.size(); ++c)
        if (actions.count({"battle fish class", kBattleFishClassRegion,
                           actions::screens::kFishClassBoxes[c], false}) >= 11)
            return c;
    return std::nullopt;
}

void connectRadarOptionHandlers(forms::Form& f, forms::Form& w) {
    for (std::size_t i = 0; i < kRounds.size(); ++i) {
        const RoundControls& r = kRounds[i];
        const RadarRoundControls& rr = kRadarRounds[i];
        const int round = static_cast<int>(i) + 1;
        auto& count = f.get<forms::ComboBox>(r.radarCount);
        count.propertiesChanged.connect([&f, &count, r, round] {
            MultiHookAvailability(f, "R" + std::to_string(round));
            const bool on = count.itemIndex() > 0;
            // A radar count asks for one cast of the round; a count back to "0" (as switching
            // "USE POWER" does) leaves the user's cast count alone.
            if (on) f.get<forms::ComboBox>(r.castCount).setItemIndex(1);
            f.get(r.radarTopValue).setEnabled(on);
            f.get(r.variants).setEnabled(on);
        });
        // Switching either source on takes five radar readings and one cast of the round, unless
        // the user chose otherwise already.
        const auto useRadar = [&f, r] {
            auto& c = f.get<forms::ComboBox>(r.radarCount);
            if (c.itemIndex() <= 0) c.setItemIndex(5);
            auto& casts = f.get<forms::ComboBox>(r.castCount);
            if (casts.itemIndex() <= 0) casts.setItemIndex(1);
        };
        auto& byClass = w.get<forms::CheckBox>(rr.fishClass);
        auto& byRecord = w.get<forms::CheckBox>(rr.fishRecord);
        byClass.propertiesChanged.connect([&f, &w, &byClass, &byRecord, r, round, useRadar] {
            // The two sources exclude each other; only checking one clears the other.
            if (byClass.checked()) byRecord.setChecked(false);
            f.get<forms::ComboBox>(r.radarCount).setItemIndex(0);
            for (std::size_t c = 0; c < kFishClassNames.size(); ++c) {
                w.get(fishClassLabel(c, round)).setEnabled(false);
                auto& value = w.get<forms::MaskEdit>(fishValueEdit(c, round));
                value.setEnabled(false);
                value.setNumber(0);
            }
            if (!byClass.checked()) return;
            useRadar();
            for (std::size_t c = 0; c < kFishClassNames.size(); ++c) {
                w.get(fishClassLabel(c, round)).setEnabled(true);
                w.get(fishValueEdit(c, round)).setEnabled(true);
            }
        });
        byRecord.propertiesChanged.connect([&f, &w, &byClass, &byRecord, r, rr, useRadar] {
            if (byRecord.checked()) byClass.setChecked(false);
            f.get<forms::ComboBox>(r.radarCount).setItemIndex(0);
            w.get(rr.allFish).setEnabled(false);
            auto& percentage = w.get<forms::ComboBox>(rr.percentage);
            percentage.setEnabled(false);
            percentage.setItemIndex(kRecordDefault);
            if (!byRecord.checked()) return;
            useRadar();
            w.get(rr.allFish).setEnabled(true);
            percentage.setEnabled(true);
        });
    }
}

}  // namespace brenvale::processes
