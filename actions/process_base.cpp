#include "actions/process_base.h"

#include "actions/process_start.h"
#include "actions/screen_tests.h"

namespace brenvale::actions {

using namespace std::chrono_literals;

bool ProcessBase::test(std::string_view name) const {
    return a_.test(vision::findScreenTest(tests_, name));
}

int ProcessBase::count(std::string_view name) const {
    return a_.count(findColourCount(counts_, name));
}

bool ProcessBase::checked(std::string_view box) const {
    return form_.get<forms::CheckBox>(box).checked();
}

forms::MaskEdit& ProcessBase::edit(std::string_view name) const {
    return form_.get<forms::MaskEdit>(name);
}

void ProcessBase::statusLine(std::string text, forms::Colour colour) const {
    form_.get<forms::StatusBar>("dxStatusBar3").set(0, std::move(text), colour);
}

void ProcessBase::stopAll() {
    a_.state.Durdur = false;
    form_.get<forms::Button>(kStopButton).click();
}

bool ProcessBase::closeIfShown(std::string_view name, platform::Point at, runtime::Duration before,
                               runtime::Duration after, std::uint8_t hold) const {
    return a_.closeIfShown(vision::findScreenTest(tests_, name), at, before, after, hold);
}

void ProcessBase::biteWait(const BiteWait& w) const {
    using namespace screens;
    while (a_.count(kSwipeMark) <= 29 && a_.count(kStrikeButton) <= 1499 && !a_.test(kCatchCard) &&
           a_.count(kKeepButton) <= 499 && !a_.test(kBrokenLine) && !a_.test(kFirstOpen) &&
           a_.state.Durdur) {
        a_.step(w.step);
        a_.wait(500ms);
        if (w.notCastOut && a_.test(kCastButton)) w.notCastOut();
        if (a_.test(kCatchCard) || a_.count(kKeepButton) >= 501) {
            a_.click(kClaimPress, 1);
            a_.wait(2s);
            a_.click(kCastPress, 1);
        }
        if (a_.count(kGreenBar) >= 301) {
            a_.wait(250ms);
            a_.click(kGreenBarClose, 1);
            a_.wait(2s);
        }
    }
}

void ProcessBase::radarRerolls(CastReaders& readers, const RadarRerolls& r) {
    using namespace screens;
    bool taken = false;
    const auto leave = [&](bool heedStop) {
        return a_.test(kCatchCard) || a_.count(kKeepButton) > 499 || a_.test(kBrokenLine) ||
               a_.test(kFirstOpen) || !a_.state.Durdur || taken || r.usedUp() ||
               (heedStop && checked(kStopAfterCatch));
    };
    while (!leave(true)) {
        const bool quick = r.quick && r.quick();
        a_.step(r.step);
        a_.wait(quick ? 250ms : 500ms);
        kick();
        while (!a_.test(kRadarRelease) && !leave(r.releaseWaitHeedsStopAfterCatch)) a_.wait(500ms);
        a_.wait(quick ? 250ms : 500ms);
        readers.BalikRadarDegeriYeni();
        a_.wait(250ms);
        const int value = a_.state.RadarDegeriTop;
        if (r.counted) r.counted();
        form_.get("cxLabel80").setCaption("Radar value top : " + std::to_string(value));
        taken = r.take(value, quick);
        if (!taken) {
            a_.wait(quick ? 100ms : 500ms);
            a_.click(kRadarReroll, 1);
        }
        if (r.rolled) r.rolled(value, taken);
    }
}

}  // namespace brenvale::actions
