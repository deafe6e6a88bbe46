#pragma once

// The one fight every process plays after a bite: the strike, the instant catch, the hold reel
// (needle or Boss Hunt bar probe) and the swipe reel, each with its close sequence. A process
// states its fight as a `FightMode` (see fight_modes.h for the rows) and calls `playFight`; the
// loop itself lives only here.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "actions/game_actions.h"
#include "actions/screen_tests.h"
#include "base/region.h"
#include "platform/geometry.h"
#include "runtime/runtime.h"
#include "vision/screen_test.h"

namespace brenvale::processes {

// ---- the swipe level -------------------------------------------------------------------------

// The swipe reel's drag for the four zone tests, left to right: 1 when zone 4 is off, else 2 when
// zone 3 is off, else 3 when zone 2 is off, else 4 when zone 1 is off, else 5. The processes word
// it as rules applied in order, a later one overriding an earlier one; it is the same rule.
[[nodiscard]] int swipeDrag(bool zone1, bool zone2, bool zone3, bool zone4);
// The window row of a drag and whether it goes upwards: 5, 4, 3 drag upwards from rows 325, 395,
// 465; 2 and 1 downwards from rows 570, 635.
struct SwipeRow {
    int row = 0;
    bool upwards = false;
};
[[nodiscard]] SwipeRow swipeRow(int drag);

// A "Strike waiting time" list's item ("Very Short" … "Very Long") → the wait before the strike;
// "Normal" for an item out of range.
[[nodiscard]] runtime::Duration strikeWait(int itemIndex);

// ---- what a fight looks at ---------------------------------------------------------------------

// A screen test, a colour count that holds from `atLeast` pixels up, or the Fishing Battle reward
// screen (two fresh tests of its own). `None` never holds.
struct FightSign {
    enum class Kind { None, Test, Count, BattleRewardScreen };
    Kind kind = Kind::None;
    vision::ScreenTest test{};
    actions::ColourCount count{};
    int atLeast = 0;
};
[[nodiscard]] constexpr FightSign signOf(const vision::ScreenTest& t) {
    return {FightSign::Kind::Test, t, {}, 0};
}
[[nodiscard]] constexpr FightSign countAtLeast(const actions::ColourCount& c, int atLeast) {
    return {FightSign::Kind::Count, {}, c, atLeast};
}
inline constexpr FightSign kBattleRewardScreen{FightSign::Kind::BattleRewardScreen, {}, {}, 0};
// Any of them holds (tested in order, each with its own capture rule); unused entries are None.
using FightSigns = std::array<FightSign, 8>;

// Step-trace labels; an empty label writes nothing.
using Label = std::string_view;

// What follows a reel: the pointer back to P, a settling wait, taps on the catch screen and, when
// "Fast Claim" is checked, Escape. No taps and no settle: nothing but the pointer.
struct CloseSequence {
    bool restorePointer = true;
    runtime::Duration settle{1500};
    int taps = 3;
    platform::Point tapAt{700, 300};
    std::uint8_t tapHold = 1;
    runtime::Duration betweenTaps{200};
    bool escapeOnFastClaim = true;
    runtime::Duration beforeEscape{500};
    runtime::Duration afterEscape{500};
};

// The taps (and Escape) that close a catch card without a reel before them.
[[nodiscard]] constexpr CloseSequence tapsOnly() {
    CloseSequence c;
    c.restorePointer = false;
    c.settle = runtime::Duration{0};
    return c;
}

// The one-tap catch the game sometimes offers.
struct InstantCatch {
    bool offered = true;  // false: the mode has no instant catch
    std::array<vision::ScreenTest, 2> offers{};
    platform::Point button{933, 674};
    std::uint8_t hold = 1;
    // Waited one after the other before the taps, as the game's card animation needs.
    runtime::Duration firstWait{250};
    runtime::Duration secondWait{200};
    // The taps and Escape after it (no pointer to restore, no settling wait).
    CloseSequence close = tapsOnly();
};

// Which reel a bite calls for: the hold reel when `sign` holding equals `holdWhen`.
struct ReelChoice {
    FightSign sign;
    bool holdWhen = true;
};

enum class StrikePress {
    HoldReelOnly,      // the strike is the hold reel's first press
    BeforeEitherReel,  // the strike is pressed for both reels, after the instant catch
};

// How the hold reel knows whether to hold: the needle pictures on the latest capture, or the Boss
// Hunt bar probe on it.
enum class HoldTest { Needle, BarProbe };

struct HoldReelLabels {
    Label gaugeWaitPass;  // each 100 ms of the wait for the gauge
    Label gaugeWaitDone;
    Label gaugeFound;  // the gauge shows, before P is saved
    Label gaugeSeen;   // the fight is on, the button let go
    Label eachPass;
    Label holding;    // the test says hold
    Label letting;    // the test says let go
    Label afterWait;  // after the pass's wait
    Label recheckHeld;
    Label recheckLetGo;
    Label end;  // before the close, after the loop or without a gauge
};

struct HoldReel {
    bool played = true;  // false: the mode never plays it
    std::uint8_t strikeHold = 1;
    bool kickBeforeGaugeWait = true;
    bool kickOnGauge = false;
    // The wait after the strike (100 ms a pass) ends when any of these holds; the fight is on
    // when one of `gauge` holds afterwards (fresh).
    FightSigns gaugeWait{};
    FightSigns gauge{};
    // The loop goes on while this holds (fresh); tested before the first pass or after each.
    FightSign reelOn{};
    bool testBeforeFirstPass = false;
    HoldTest test = HoldTest::Needle;
    base::Region needle{};
    // The reel button's pressed look, on the latest capture: the game let go of the press.
    vision::ScreenTest holdSign{};
    // Each pass's wait.
    runtime::Duration passWait{15};
    // The button state is made good again once it has lasted this long (whole milliseconds).
    std::chrono::milliseconds recheckAfter{251};
    platform::Point reelButton = actions::screens::kReelPress;
    // The close runs even when the gauge never showed.
    bool closeWithoutGauge = true;
    CloseSequence close{};
    HoldReelLabels labels{};
};

struct SwipeReelLabels {
    Label grabbed;  // the handle is held
    Label gaugeWaitPass;
    Label eachDrag;
};

struct SwipeReel {
    bool played = true;
    // The handle: pressed here, then moved down a little, 50 ms each.
    platform::Point grab{1175, 438};
    platform::Point grabMoved{1175, 458};
    runtime::Duration grabWait{50};
    bool kickOnGrab = false;
    FightSigns gaugeWait{};
    FightSigns gauge{};
    // The drags go on while any of these holds (fresh).
    FightSigns dragWhile{};
    std::array<base::Region, 4> zones{};
    int column = 1175;
    runtime::Duration afterDrag{10};
    bool closeWithoutGauge = true;
    CloseSequence close{};
    SwipeReelLabels labels{};
};

// Each reel's label is written only when that reel follows.
struct StrikeLabels {
    Label beforeChoice;
    Label beforeInstant;
    Label beforeReel;  // either reel follows
    Label beforeHold;
    Label beforeSwipe;
    Label instantTaken;
};

// After whichever reel: let go of the button, wait, put the pointer back to P, wait again.
struct AfterFight {
    bool release = true;  // false: only a button still down is let go
    Label before;
    Label after;
    runtime::Duration beforeRestore{100};
    runtime::Duration afterRestore{0};
};

// One game mode's fight, as data. Differences between modes are stated at their rows.
struct FightMode {
    std::string_view name;
    ReelChoice choice{};
    StrikePress strikePress = StrikePress::HoldReelOnly;
    runtime::Duration afterStrike{0};  // BeforeEitherReel only
    InstantCatch instant{};
    HoldReel hold{};
    SwipeReel swipe{};
    AfterFight after{};
    StrikeLabels labels{};
};

// ---- playing it --------------------------------------------------------------------------------

// What the calling process supplies at the moment of the fight. Options are read when used.
struct FightCall {
    const actions::GameActions& actions;
    std::function<void()> kick;  // `KickWatchdog`
    runtime::Duration strikeWait{1200};
    std::function<bool()> instantCatchOn;  // "Instant Catch"; empty: never
    std::function<bool()> fastClaim;       // "Fast Claim"; empty: never
    // P: where the pointer was when the last reel began; a catch without a reel reuses it. Empty
    // before the first fight: the fight takes the pointer's position at its start.
    std::optional<platform::Point>& savedPointer;
};

enum class ReelPlayed { None, Hold, Swipe };

struct FightOutcome {
    bool strike = false;   // the bite called for the hold reel
    bool instant = false;  // the instant catch was taken
    ReelPlayed reel = ReelPlayed::None;
    bool gaugeSeen = false;
    bool escapeSent = false;  // "Fast Claim" closed the card
};

// Strike wait, reel choice, instant catch, the reel and the after-fight step. Every way out (the
// end, a stop's silent abort in any wait, a failed capture) lets go of the left button before the
// pointer moves, then puts the pointer back to P.
FightOutcome playFight(const FightMode& mode, const FightCall& call);

}  // namespace brenvale::processes
