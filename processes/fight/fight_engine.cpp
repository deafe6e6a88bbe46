#include "processes/fight/fight_engine.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace brenvale::processes {

int swipeDrag(bool zone1, bool zone2, bool zone3, bool zone4) {
    if (!zone4) return 1;
    if (!zone3) return 2;
    if (!zone2) return 3;
    if (!zone1) return 4;
    return 5;
}

SwipeRow swipeRow(int drag) {
    switch (drag) {
        case 5:
            return {325, true};
        case 4:
            return {395, true};
        case 3:
            return {465, true};
        case 2:
            return {570, false};
        default:
            return {635, false};
    }
}

runtime::Duration strikeWait(int itemIndex) {
    static constexpr std::array<int, 5> kMs{200, 600, 1200, 2000, 3000};
    if (itemIndex < 0 || itemIndex >= static_cast<int>(kMs.size())) return runtime::Duration{1200};
    return runtime::Duration{kMs[static_cast<std::size_t>(itemIndex)]};
}

namespace {

// Lets go of the left button on every way out of a fight, the silent abort of a stop included.
// From the start of a reel until the pointer is back at P it also puts the pointer back; outside
// that it releases only a button the system reports down.
class ButtonGuard {
public:
    explicit ButtonGuard(platform::InputDevice& device) : device_(device) {}
    ButtonGuard(const ButtonGuard&) = delete;
    ButtonGuard& operator=(const ButtonGuard&) = delete;
    ~ButtonGuard() {
        if (inReel_) {
            (void)device_.leftButtonUp();
            if (restore_) (void)device_.setCursorPos(*restore_);
        } else if (device_.leftButtonPressed().valueOr(false)) {
            (void)device_.leftButtonUp();
        }
    }
    void reelStarted(std::optional<platform::Point> restore) {
        inReel_ = true;
        restore_ = restore;
    }
    void reelEnded() { inReel_ = false; }

private:
    platform::InputDevice& device_;
    bool inReel_ = false;
    std::optional<platform::Point> restore_;
};

bool titleSaysBlueStacks(const std::string& title) {
    std::string lower(title.size(), ' ');
    std::transform(title.begin(), title.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return lower.find("bluestacks") != std::string::npos;
}

class Fight {
public:
    Fight(const FightMode& mode, const FightCall& call)
        : m_(mode), c_(call), a_(call.actions), guard_(call.actions.device) {}

    FightOutcome play();

private:
    void label(Label text) const {
        if (!text.empty()) a_.step(text);
    }
    void kick() const {
        if (c_.kick) c_.kick();
    }
    [[nodiscard]] bool stopped() const { return !a_.state.Durdur; }
    [[nodiscard]] bool holds(const FightSign& sign) const;
    [[nodiscard]] bool any(const FightSigns& signs) const;
    void waitFor(const FightSigns& signs, Label eachPass) const;
    // The left button, pressed or let go by the fight itself.
    void press();
    void release();
    // Lets go of a button the fight pressed or the system reports down: done before the pointer
    // moves away on the way out, so that the move is not a drag.
    void letGo();
    void close(const CloseSequence& close);
    [[nodiscard]] platform::Point pointer() const {
        return a_.device.cursorPos().valueOr(c_.savedPointer.value_or(platform::Point{}));
    }
    // P taken afresh where the system has the pointer; kept when it cannot tell.
    void savePointer() const {
        if (const auto at = a_.device.cursorPos(); at.ok()) c_.savedPointer = at.value();
    }
    void restorePointer() const {
        if (c_.savedPointer) (void)a_.device.setCursorPos(*c_.savedPointer);
    }
    void passWait(runtime::Duration d) const;
    void holdReel();
    void swipeReel();

    const FightMode& m_;
    const FightCall& c_;
    const actions::GameActions& a_;
    ButtonGuard guard_;
    FightOutcome out_;
    bool down_ = false;  // the fight's own press is not let go yet
};

bool Fight::holds(const FightSign& sign) const {
    switch (sign.kind) {
        case FightSign::Kind::None:
            return false;
        case FightSign::Kind::Test:
            return a_.test(sign.test);
        case FightSign::Kind::Count:
            return a_.count(sign.count) >= sign.atLeast;
        case FightSign::Kind::BattleRewardScreen:
            return a_.comparer.FishingBattleOdulEkrani();
    }
    return false;
}

bool Fight::any(const FightSigns& signs) const {
    return std::any_of(signs.begin(), signs.end(), [this](const FightSign& s) { return holds(s); });
}

void Fight::waitFor(const FightSigns& signs, Label eachPass) const {
    while (!any(signs) && !stopped()) {
        label(eachPass);
        a_.wait(runtime::Duration{100});
    }
}

void Fight::press() {
    (void)a_.device.leftButtonDown();
    down_ = true;
}

void Fight::release() {
    (void)a_.device.leftButtonUp();
    down_ = false;
}

void Fight::letGo() {
    if (down_ || a_.device.leftButtonPressed().valueOr(false)) release();
}

void Fight::close(const CloseSequence& close) {
    // The pointer goes back to P or to the taps: the button first.
    if (close.restorePointer || close.taps > 0) letGo();
    if (close.restorePointer) restorePointer();
    a_.wait(close.settle);
    for (int i = 0; i < close.taps; ++i) {
        if (i > 0) a_.wait(close.betweenTaps);
        a_.click(close.tapAt.x, close.tapAt.y, close.tapHold);
    }
    if (!close.escapeOnFastClaim || !c_.fastClaim || !c_.fastClaim()) return;
    a_.wait(close.beforeEscape);
    (void)a_.keys.SendKeys("{ESC}", false);
    out_.escapeSent = true;
    a_.wait(close.afterEscape);
}

// The hold reel's pass wait: a byte of milliseconds is one wait, as the program's own `Bekle1`.
void Fight::passWait(runtime::Duration d) const {
    if (d.count() < 256) {
        a_.waits.Bekle1(static_cast<std::uint8_t>(d.count()));
    } else {
        a_.wait(d);
    }
}

FightOutcome Fight::play() {
    // No reel has saved P yet: the pointer is where the user has it.
    if (!c_.savedPointer) savePointer();
    label(m_.labels.beforeChoice);
    a_.wait(c_.strikeWait);
    out_.strike = holds(m_.choice.sign) == m_.choice.holdWhen;
    label(m_.labels.beforeInstant);

    const InstantCatch& instant = m_.instant;
    if (instant.offered && c_.instantCatchOn && c_.instantCatchOn() &&
        (a_.test(instant.offers[0]) || a_.test(instant.offers[1]))) {
        out_.instant = true;
        label(m_.labels.instantTaken);
        a_.click(instant.button.x, instant.button.y, instant.hold);
        a_.wait(instant.firstWait);
        a_.wait(instant.secondWait);
        close(instant.close);
    }
    if (m_.strikePress == StrikePress::BeforeEitherReel && !out_.instant) {
        a_.click(m_.hold.reelButton.x, m_.hold.reelButton.y, m_.hold.strikeHold);
        a_.wait(m_.afterStrike);
    }

    const bool holdFollows = out_.strike && !out_.instant && m_.hold.played;
    const bool swipeFollows = !out_.strike && !out_.instant && m_.swipe.played;
    if (holdFollows || swipeFollows) label(m_.labels.beforeReel);
    if (holdFollows) {
        label(m_.labels.beforeHold);
        holdReel();
    }
    if (swipeFollows) {
        label(m_.labels.beforeSwipe);
        swipeReel();
    }

    const AfterFight& after = m_.after;
    label(after.before);
    if (after.release) {
        release();
    } else {
        letGo();
    }
    a_.wait(after.beforeRestore);
    restorePointer();
    guard_.reelEnded();
    a_.wait(after.afterRestore);
    label(after.after);
    return out_;
}

void Fight::holdReel() {
    const HoldReel& h = m_.hold;
    auto& s = a_.state;
    auto& device = a_.device;
    if (m_.strikePress == StrikePress::HoldReelOnly)
        a_.click(h.reelButton.x, h.reelButton.y, h.strikeHold);
    if (h.kickBeforeGaugeWait) kick();
    waitFor(h.gaugeWait, h.labels.gaugeWaitPass);
    label(h.labels.gaugeWaitDone);
    if (!any(h.gauge)) {
        if (!h.closeWithoutGauge) return;
        label(h.labels.end);
        close(h.close);
        return;
    }
    out_.reel = ReelPlayed::Hold;
    out_.gaugeSeen = true;
    label(h.labels.gaugeFound);

    savePointer();
    guard_.reelStarted(c_.savedPointer);
    const platform::Point r = a_.screenPoint(h.reelButton.x, h.reelButton.y);
    (void)device.setCursorPos(r);
    release();
    bool held = false;
    label(h.labels.gaugeSeen);
    if (h.kickOnGauge) kick();
    auto& rt = a_.waits.runtime();
    s.CF_StartTime = rt.now();

    // The user may have moved the mouse: put it back on the reel button first. Only a move in
    // both coordinates counts.
    const auto backOnReel = [&](bool heldAfter) {
        const auto at = pointer();
        if (at.x != r.x && at.y != r.y) {
            release();
            (void)device.setCursorPos(r);
            held = heldAfter;
        }
    };
    const auto goesOn = [&] { return holds(h.reelOn) && s.Durdur; };
    for (;;) {
        if (h.testBeforeFirstPass && !goesOn()) break;
        label(h.labels.eachPass);
        const bool hold =
            h.test == HoldTest::Needle
                ? a_.comparer.ResimKiyaslaCastIbre(h.needle.x, h.needle.y, h.needle.x1, h.needle.y1)
                : a_.comparer.BossHuntPixelOrtasi();
        if (hold) {
            label(h.labels.holding);
            backOnReel(false);
            if (!held) {
                s.CF_StartTime = rt.now();
                held = true;
                press();
            }
        } else {
            label(h.labels.letting);
            backOnReel(true);
            if (held) {
                s.CF_StartTime = rt.now();
                held = false;
                release();
            }
        }
        passWait(h.passWait);
        label(h.labels.afterWait);
        s.CF_EndTime = rt.now();
        s.ElapsedTimeInMilliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(s.CF_EndTime - s.CF_StartTime)
                .count();
        if (s.ElapsedTimeInMilliseconds >= h.recheckAfter.count()) {
            // The state has lasted a while: make sure the system agrees with it.
            s.CF_StartTime = rt.now();
            const bool down = device.leftButtonPressed().valueOr(false);
            if (held) {
                label(h.labels.recheckHeld);
                if (!down) press();
                if (a_.test(h.holdSign)) {
                    held = false;
                    release();
                }
            } else {
                label(h.labels.recheckLetGo);
                if (down) release();
            }
        }
        if (!h.testBeforeFirstPass && !goesOn()) break;
    }
    label(h.labels.end);
    close(h.close);
}

void Fight::swipeReel() {
    const SwipeReel& w = m_.swipe;
    auto& device = a_.device;
    const int offset = titleSaysBlueStacks(a_.state.PencereIsmi) ? 0 : -9;
    savePointer();
    guard_.reelStarted(c_.savedPointer);
    (void)device.setCursorPos(a_.screenPoint(w.grab.x, w.grab.y));
    press();
    a_.wait(w.grabWait);
    (void)device.setCursorPos(a_.screenPoint(w.grabMoved.x, w.grabMoved.y));
    a_.wait(w.grabWait);
    label(w.labels.grabbed);
    if (w.kickOnGrab) kick();
    waitFor(w.gaugeWait, w.labels.gaugeWaitPass);
    if (any(w.gauge)) {
        out_.reel = ReelPlayed::Swipe;
        out_.gaugeSeen = true;
        kick();
        while (any(w.dragWhile) && !stopped()) {
            label(w.labels.eachDrag);
            std::array<bool, 4> zone{};
            for (std::size_t i = 0; i < w.zones.size(); ++i) {
                const auto& z = w.zones[i];
                zone[i] = a_.comparer.ResimKiyaslaCastIsabet(z.x, z.y, z.x1, z.y1);
            }
            const auto row = swipeRow(swipeDrag(zone[0], zone[1], zone[2], zone[3]));
            (void)a_.mouse.MouseKaydir(w.column, row.row, offset, row.upwards ? 2 : 1);
            down_ = false;  // each drag ends with the button up
            a_.wait(w.afterDrag);
        }
    } else if (!w.closeWithoutGauge) {
        return;
    }
    close(w.close);
}

}  // namespace

FightOutcome playFight(const FightMode& mode, const FightCall& call) {
    Fight fight(mode, call);
    return fight.play();
}

}  // namespace brenvale::processes
