#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "actions/game_actions.h"
#include "actions/process_ports.h"
#include "forms/controls.h"
#include "forms/form.h"

namespace brenvale::actions {

// The bite wait after a cast from the fishing screen: until the bite sign or the strike button
// shows, or a catch card, its keep button, the broken line or the first-open screen, or a stop.
// Each pass waits half a second; a catch card still up is kept and the cast pressed again, and the
// green bar's pop-up closed.
struct BiteWait {
    std::string_view step;  // the trace label of each pass
    // The cast button still showing after a pass's wait: the cast did not go out. Empty: not
    // looked at.
    std::function<void()> notCastOut;
};

// The radar's re-rolls of the fish on the line, one read after another until a fish is taken,
// the rolls are used up, a catch card, its keep button, the broken line or the first-open screen
// shows, a stop, or "Stop after the catching.(F10)".
struct RadarRerolls {
    std::string_view step;  // the trace label of each roll
    // The short waits (250 ms, 250 ms and 100 ms before the press, instead of half a second
    // each), asked at the start of each roll. Empty: never.
    std::function<bool()> quick;
    // No rolls are left.
    std::function<bool()> usedUp;
    // The wait for the release button also ends on "Stop after the catching.(F10)".
    bool releaseWaitHeedsStopAfterCatch = false;
    // A value was read (`RadarDegeriTop`): the roll is counted, before the value is shown.
    std::function<void()> counted;
    // Whether the fish of `value` is taken (told whether the roll was a quick one); otherwise the
    // fish is rolled again.
    std::function<bool(int value, bool quick)> take;
    // Told of each roll's value and whether it was taken, once the roll is over.
    std::function<void(int value, bool taken)> rolled;
};

// What every process's class shares: its own screen tests and colour counts by name, the main
// window's options and its stop, the status line, the pop-up close, and the bite wait and radar
// re-rolls of the processes that cast from the fishing screen.
class ProcessBase {
protected:
    // `mainForm` is TFmMain: the process's page, the stop panel and the status lines.
    ProcessBase(const GameActions& actions, forms::Form& mainForm,
                std::span<const vision::ScreenTest> tests, std::span<const ColourCount> counts)
        : a_(actions), form_(mainForm), tests_(tests), counts_(counts) {}
    virtual ~ProcessBase() = default;
    ProcessBase(const ProcessBase&) = delete;
    ProcessBase& operator=(const ProcessBase&) = delete;

    // The watchdog's kick of the process.
    virtual void kick() = 0;

    [[nodiscard]] bool test(std::string_view name) const;
    [[nodiscard]] int count(std::string_view name) const;
    [[nodiscard]] bool checked(std::string_view box) const;
    [[nodiscard]] forms::MaskEdit& edit(std::string_view name) const;
    void statusLine(std::string text, forms::Colour colour) const;
    // Stops the process the way the program does: the run flag and the stop button.
    void stopAll();
    // The process's test `name` holds: `before`, a press at `at`, `after`. True when it held.
    bool closeIfShown(std::string_view name, platform::Point at, runtime::Duration before,
                      runtime::Duration after, std::uint8_t hold = 1) const;

    void biteWait(const BiteWait& wait) const;
    void radarRerolls(CastReaders& readers, const RadarRerolls& rolls);

    const GameActions& a_;
    forms::Form& form_;

private:
    std::span<const vision::ScreenTest> tests_;
    std::span<const ColourCount> counts_;
};

}  // namespace brenvale::actions
