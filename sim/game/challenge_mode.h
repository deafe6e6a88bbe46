#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "runtime/runtime.h"
#include "sim/game/duel_mode.h"
#include "sim/game/mode_canvas.h"
#include "sim/game/scenario.h"
#include "vision/template_library.h"

namespace brenvale::sim {

// What the challenge mode saw and did.
enum class ChallengeEventKind { Ended, Placed, Claimed, Entered, FishMoved };

struct ChallengeEvent {
    Millis at{0};
    ChallengeEventKind kind = ChallengeEventKind::Ended;
    int place = 0;         // Placed: the player's place (0: not entered in that challenge)
    int fish = 0;          // Entered, FishMoved: the fish list's index
    bool mystery = false;  // Entered: the mystery fish was taken
};

// The game's timed challenges beside its ordinary fishing: a clock that runs out, the end sign
// (normal or premium) where the challenge sign was, the place and reward screens a press on the
// sign opens, and for a running challenge the entry: the challenge screen, the fish list with its
// arrows, a drag to its far left, a mystery fish and the record value of the fish in view. While
// entered the player's place shows as a rank mark (1 … 10 only) and the remaining minutes on the
// clock. A collected reward starts the next challenge; the player enters it anew.
class ChallengeMode {
public:
    ChallengeMode(runtime::Runtime& runtime, const vision::TemplateLibrary& library,
                  ChallengeScenario scenario, DuelMode::Host host);
    ~ChallengeMode();
    ChallengeMode(const ChallengeMode&) = delete;
    ChallengeMode& operator=(const ChallengeMode&) = delete;

    [[nodiscard]] bool ownScreen() const { return screen_ != Screen::None; }
    [[nodiscard]] bool ended() const { return ended_; }
    [[nodiscard]] bool entered() const { return entered_; }
    [[nodiscard]] int fishInView() const { return fish_; }
    [[nodiscard]] int enteredFish() const { return enteredFish_; }
    [[nodiscard]] int minutesLeft() const;
    [[nodiscard]] const std::vector<ChallengeEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }
    // The player's place from now on (a test's way to drop out of the top 10).
    void setPlace(int place) { scenario_.place = place; }

    // A press the challenge takes; `fishingReady`: the ordinary screen shows, ready to cast.
    bool pointerDown(platform::Point game, bool fishingReady);
    // A drag the challenge takes (the fish list's scroll).
    bool drag(platform::Point from, platform::Point to);
    bool keyDown(int virtualKey);
    // The app closed: the challenge's own screens go; the clock runs on (it is the server's).
    void reset();

    void paintScreen(const ModeCanvas& canvas) const;
    // The signs, rank mark and clock over the ordinary fishing screen.
    void paintHome(const ModeCanvas& canvas) const;

private:
    enum class Screen { None, Entry, FishList, Place, Reward };

    void after(Millis delay, std::function<void()> action);
    void note(ChallengeEventKind kind, int place = 0, int fish = 0, bool mystery = false);
    void startChallenge();
    void show(Screen screen);
    [[nodiscard]] Millis now() const;
    [[nodiscard]] bool mysteryAt(int fish) const { return fish == scenario_.mysteryFish; }
    const base::Image& pic(std::string_view name) const { return library_.picture(name); }

    runtime::Runtime& runtime_;
    const vision::TemplateLibrary& library_;
    ChallengeScenario scenario_;
    DuelMode::Host host_;
    std::shared_ptr<int> alive_;
    std::vector<ChallengeEvent> events_;

    Screen screen_ = Screen::None;
    unsigned serial_ = 0;
    runtime::Instant deadline_{};
    bool ended_ = false;
    bool entered_ = false;
    int enteredFish_ = -1;
    int fish_ = 0;
};

}  // namespace brenvale::sim
