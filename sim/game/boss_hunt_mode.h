#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "runtime/runtime.h"
#include "sim/game/boss_hunt_scenario.h"
#include "sim/game/mode_canvas.h"
#include "sim/game/scenario.h"
#include "vision/template_library.h"

namespace brenvale::sim {

// What the Boss Hunt page saw and did.
enum class HuntEventKind {
    HuntStarted,   // the hunt button took an attempt
    NoAttempts,    // the hunt button found none left
    BiteMissed,    // nobody struck the bite
    FightStarted,  // the strike
    FightWon,
    FightLost,
    BossConfirmed,  // the caught boss's confirm button
    NewBossTaken,
    CollectionClosed,
};
[[nodiscard]] std::string_view nameOf(HuntEventKind kind);

struct HuntEvent {
    Millis at{0};
    HuntEventKind kind = HuntEventKind::HuntStarted;
    int hunt = 0;        // the attempt it belongs to, 1 for the first
    std::string detail;  // FightLost: "strained" or "timeout"; BiteMissed: "strike" or "swipe"
};

// The game's Boss Hunt page on top of its ordinary screens (shown while the game's screen is the
// hunt page): the hunt button, the bite (strike button or swipe marker), the boss fight with its
// bar, the caught boss's confirm button, the new-boss offer, the collection window and the notice
// that no attempts are left.
//
// The fight: a lit bar on the track moves right while the reel button is held and left while it
// is not; the boss wanders along the track, and the dark strip under the track reaches from its
// left end up to the boss, so the pixel under the bar's middle is dark exactly while the bar is
// behind the boss. The boss under the lit bar wears it down; away from it the line strains.
class BossHuntMode {
public:
    struct Host {
        std::function<void()> changed;
    };
    BossHuntMode(runtime::Runtime& runtime, const vision::TemplateLibrary& library,
                 BossHuntScenario scenario, std::uint64_t seed, Host host);
    ~BossHuntMode();
    BossHuntMode(const BossHuntMode&) = delete;
    BossHuntMode& operator=(const BossHuntMode&) = delete;

    void pointerDown(platform::Point game);
    void pointerUp();
    // The app closed or restarted: the page comes back ready.
    void reset();
    void paint(const ModeCanvas& canvas) const;

    [[nodiscard]] bool inFight() const { return state_ == State::Fight; }
    [[nodiscard]] bool holding() const { return held_; }
    // The lit bar's middle along its track: 0 at the left end, 100 at the right end.
    [[nodiscard]] double barPercent() const;
    [[nodiscard]] int huntsStarted() const { return hunts_; }
    [[nodiscard]] const std::vector<HuntEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }
    // Called at every step of a sweeping bar, before it moves: where it is and the button.
    std::function<void(double percent, bool held)> onSweepStep;

private:
    enum class State {
        Page,
        Waiting,
        Bite,
        Fight,
        Landing,
        TakeOk,
        NewBoss,
        Collection,
        NoAttempts
    };

    void after(Millis delay, std::function<void()> action);
    void note(HuntEventKind kind, std::string detail = {});
    void startHunt();
    void bite();
    void startFight();
    void tick(unsigned fight);
    void sweep(unsigned fight);
    void endFight(bool won, std::string detail);
    void afterConfirm();
    void toPage();
    [[nodiscard]] bool inHoldZone(int column) const;
    const base::Image& pic(std::string_view name) const { return library_.picture(name); }

    runtime::Runtime& runtime_;
    const vision::TemplateLibrary& library_;
    BossHuntScenario scenario_;
    Dice dice_;
    Host host_;
    std::shared_ptr<int> alive_;
    unsigned generation_ = 0;
    std::vector<HuntEvent> events_;

    State state_ = State::Page;
    int hunts_ = 0;
    bool swipeBite_ = false;
    bool held_ = false;
    unsigned fightSerial_ = 0;
    runtime::Instant fightStart_{};
    int bar_ = 0;   // the lit bar's middle column
    int boss_ = 0;  // the boss's column
    int bossTarget_ = 0;
    int bossSpeed_ = 0;
    runtime::Instant bossTurn_{};
    int sweepDirection_ = 1;
    int work_ = 0;
    int workNeeded_ = 0;
    int strain_ = 0;
};

}  // namespace brenvale::sim
