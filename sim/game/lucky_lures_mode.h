#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "base/image.h"
#include "platform/geometry.h"
#include "runtime/runtime.h"
#include "sim/game/mode_canvas.h"
#include "sim/game/scenario.h"
#include "vision/template_library.h"

namespace brenvale::sim {

// What the Lucky Lures event saw and did.
enum class LuckyLuresEventKind {
    VisitStarted,    // the event was entered for a new visit
    AttemptStarted,  // the attempt button was pressed
    TierReached,     // a kept fish climbed one tier
    VisitEnded,      // the reward was taken and the main screen came back
    PowerToggled,
};

struct LuckyLuresEvent {
    Millis at{0};
    LuckyLuresEventKind kind = LuckyLuresEventKind::VisitStarted;
    int visit = 0;     // the visit's number since the start
    int tier = 0;      // the tier reached so far (VisitEnded: the visit's tier)
    int attempts = 0;  // attempts used in the visit
    int catches = 0;   // fish kept in the visit
    int power = 0;     // PowerToggled: 1, 2, 3 or 5
};

// The game's Lucky Lures on top of its ordinary fishing: the event entry on the main screen (two
// places), the Lucky Lures screen with the tier marks (tier 1 and tier 2 pictures, the top tier's
// colour) and the attempt button, the pre-cast panel, and each attempt's cast screen with its own
// cast button and four power buttons; the cast, bite, fight and catch card are the ordinary
// game's. A visit ends when its attempts are used or the top tier is reached; the button then
// takes the reward and goes back to the main screen.
class LuckyLuresMode {
public:
    struct Host {
        std::function<void()> changed;
        std::function<void()> resetFishing;
    };
    LuckyLuresMode(runtime::Runtime& runtime, const vision::TemplateLibrary& library,
                   LuckyLuresScenario scenario, std::uint64_t seed, Host host);
    ~LuckyLuresMode();
    LuckyLuresMode(const LuckyLuresMode&) = delete;
    LuckyLuresMode& operator=(const LuckyLuresMode&) = delete;

    [[nodiscard]] bool ownScreen() const;
    // An attempt is being played on the ordinary fishing screens (its fish may be gone already).
    [[nodiscard]] bool inAttempt() const {
        return state_ == State::Attempt || state_ == State::Spent;
    }
    [[nodiscard]] int tier() const { return tier_; }
    [[nodiscard]] int attemptsUsed() const { return attempts_; }
    [[nodiscard]] bool visitOver() const;
    [[nodiscard]] int entryPlace() const { return entry_; }
    // Power 1, 2, 3 or 5 of the attempt's cast screen.
    [[nodiscard]] bool powerOn(int power) const;
    [[nodiscard]] const std::vector<LuckyLuresEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }

    bool pointerDown(platform::Point game, bool fishingReady, bool home);
    // The attempt's cast went out.
    void castMade() {
        if (inAttempt()) lineOut_ = true;
    }
    // How an attempt's line ended.
    enum class LineEnd {
        Kept,        // the fish was kept: the Lucky Lures screen is back
        LineClosed,  // the broken-line message was closed: the Lucky Lures screen is back
        Escaped,     // the fish got away: the attempt's cast screen stays until a tap
    };
    void lineEnded(LineEnd how);
    // The app closed or restarted: the visit is lost, the main screen comes back.
    void reset();

    void paintScreen(const ModeCanvas& canvas) const;
    void paintMatch(const ModeCanvas& canvas, bool ready) const;
    void paintHome(const ModeCanvas& canvas) const;

private:
    // Spent: the attempt's fish got away; its cast screen takes no cast, a tap leaves it.
    enum class State { Home, Screen, Panel, Attempt, Spent };

    void note(LuckyLuresEventKind kind, int power = 0);
    [[nodiscard]] Millis now() const;
    void startVisit();
    void drawEntry();
    const base::Image& pic(std::string_view name) const { return library_.picture(name); }

    runtime::Runtime& runtime_;
    const vision::TemplateLibrary& library_;
    LuckyLuresScenario scenario_;
    Dice dice_;
    Host host_;
    std::vector<LuckyLuresEvent> events_;
    std::array<base::Image, 4> powerOff_;

    State state_ = State::Home;
    bool inVisit_ = false;
    int visit_ = 0;
    int target_ = 0;
    int tier_ = 0;
    int attempts_ = 0;
    int catches_ = 0;
    bool lineOut_ = false;
    int entry_ = 1;
    std::array<bool, 4> powers_{};
};

}  // namespace brenvale::sim
