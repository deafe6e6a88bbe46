#include "processes/challenge/radar_top_values.h"

#include <string>

#include "forms/controls.h"
#include "vision/readers/percent_fraction.h"

namespace brenvale::processes {

using forms::MaskEdit;

std::string radarTopValueEdit(std::string_view fishClass) {
    return "cxMaskE_RadarTopValue_" + std::string(fishClass);
}

std::string fishValueEdit(std::string_view fishClass) {
    return "cxMaskE_FishValue_" + std::string(fishClass);
}

namespace {

constexpr std::string_view kSingle = "cxMaskE_RadarTopValue";
constexpr std::string_view kPercent = "cxComboBox33";
constexpr std::string_view kByValue = "cxRadioBtnRadarTopValue";
constexpr std::string_view kByRecord = "cxRadioBtnRadarTopValueFishRecord";
constexpr std::string_view kByClass = "cxRadioBtnRadarTopValueFishClass";

bool selected(const forms::Form& f, std::string_view radio) {
    return f.get<forms::RadioButton>(radio).checked();
}

std::string classLabel(std::string_view fishClass) {
    return "challengeClassLabel" + std::string(fishClass);
}

}  // namespace

void RadarFishValuesUpdate(forms::Form& f) {
    const auto& percent = f.get<forms::ComboBox>(kPercent);
    if (!percent.enabled()) {
        for (const auto c : kChallengeClasses) f.get<MaskEdit>(fishValueEdit(c)).setNumber(0);
        return;
    }
    // Item i takes off (i + 1) hundredths; nothing chosen takes nothing off.
    const vision::DecimalFraction fraction{percent.itemIndex() < 0 ? 0 : percent.itemIndex() + 1,
                                           100};
    const auto reduced = [&](long long t) {
        return vision::reducedByFraction(static_cast<int>(t), fraction);
    };
    if (selected(f, kByClass) || selected(f, kByRecord)) {
        for (const auto c : kChallengeClasses) {
            const long long t = f.get<MaskEdit>(radarTopValueEdit(c)).numberOr(0);
            if (t > 0) f.get<MaskEdit>(fishValueEdit(c)).setNumber(reduced(t));
        }
    }
    if (selected(f, kByValue)) {
        const long long t = f.get<MaskEdit>(kSingle).numberOr(0);
        if (t > 0)
            for (const auto c : kChallengeClasses)
                f.get<MaskEdit>(fishValueEdit(c)).setNumber(reduced(t));
    }
}

void connectChallengeRadarOptionHandlers(forms::Form& f,
                                         std::function<void()> showFishRecordWindow) {
    // The thresholds first: each of their changes works the fish-caught values out again.
    const auto zeroAll = [&f] {
        f.get<MaskEdit>(kSingle).setNumber(0);
        for (const auto c : kChallengeClasses) f.get<MaskEdit>(radarTopValueEdit(c)).setNumber(0);
        for (const auto c : kChallengeClasses) f.get<MaskEdit>(fishValueEdit(c)).setNumber(0);
    };
    struct Enabling {
        std::string_view radio;
        bool single;
        bool labels;
        bool classes;
    };
    for (const Enabling e :
         {Enabling{kByValue, true, false, false}, Enabling{kByRecord, false, true, false},
          Enabling{kByClass, false, true, true}}) {
        auto& radio = f.get<forms::RadioButton>(e.radio);
        radio.propertiesChanged.connect([&f, &radio, e, zeroAll] {
            if (!radio.checked()) return;
            zeroAll();
            f.get(kSingle).setEnabled(e.single);
            for (const auto c : kChallengeClasses) {
                f.get(classLabel(c)).setEnabled(e.labels);
                f.get(radarTopValueEdit(c)).setEnabled(e.classes);
            }
        });
    }
    f.get<forms::RadioButton>(kByRecord).mouseUp.connect([show = std::move(showFishRecordWindow)] {
        if (show) show();
    });

    auto& castCount = f.get<forms::ComboBox>("cxComboBox_CastCount");
    castCount.propertiesChanged.connect([&f, &castCount] {
        const bool more = castCount.itemIndex() > 0;
        f.get("cxLabel124").setEnabled(more);
        auto& percent = f.get<forms::ComboBox>(kPercent);
        percent.setEnabled(more);
        percent.setItemIndex(1);
        RadarFishValuesUpdate(f);
    });
    f.get<forms::ComboBox>(kPercent).propertiesChanged.connect([&f] { RadarFishValuesUpdate(f); });
    f.get<MaskEdit>(kSingle).propertiesChanged.connect([&f] { RadarFishValuesUpdate(f); });
    for (const auto c : kChallengeClasses)
        f.get<MaskEdit>(radarTopValueEdit(c)).propertiesChanged.connect([&f] {
            RadarFishValuesUpdate(f);
        });
}

}  // namespace brenvale::processes
