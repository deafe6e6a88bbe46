#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/image.h"
#include "base/region.h"
#include "platform/geometry.h"
#include "runtime/runtime.h"
#include "sim/game/mode_canvas.h"
#include "sim/game/scenario.h"
#include "vision/template_library.h"

namespace brenvale::sim {

class NumberPainter;

// Where a duel shows its own power bar (two layouts; the event one has its mark) and its bait
// button and list on the working image, for the game and its tests. During a duel these take the
// place of the fishing screen's. A slot's press point is its picture's right-bottom corner, and so
// is a list entry's.
namespace duel_layout {
inline constexpr std::array<int, 6> kSlotX{814, 889, 960, 1030, 1100, 1175};
inline constexpr std::array<int, 6> kEventSlotX{770, 842, 914, 984, 1057, 1130};
inline constexpr int kSlotY = 423;
inline constexpr int kEventSlotY = 405;
inline constexpr platform::Point kEventMark{840, 443};
inline constexpr platform::Point kBaitLine{1047, 548};
inline constexpr base::Region kBaitButton{1025, 554, 1043, 564};
inline constexpr platform::Point kBaitOpen{1014, 544};
// The bait list: a row of five, and above it a second row of five.
inline constexpr std::array<base::Region, 10> kBaitEntries{{{572, 523, 593, 544},
                                                            {652, 523, 673, 544},
                                                            {732, 523, 753, 544},
                                                            {812, 523, 833, 544},
                                                            {892, 523, 913, 544},
                                                            {592, 476, 613, 497},
                                                            {672, 476, 693, 497},
                                                            {752, 476, 773, 497},
                                                            {832, 476, 853, 497},
                                                            {912, 476, 933, 497}}};
inline constexpr std::array<platform::Point, 10> kBaitPresses{{{593, 544},
                                                               {673, 544},
                                                               {753, 544},
                                                               {833, 544},
                                                               {913, 544},
                                                               {613, 497},
                                                               {693, 497},
                                                               {773, 497},
                                                               {853, 497},
                                                               {933, 497}}};
}  // namespace duel_layout

// What the duel mode saw and did.
enum class DuelEventKind { MatchStarted, FishChosen, FishSwitched, Won, Lost, Forfeit, TaskDone };

struct DuelEvent {
    Millis at{0};
    DuelEventKind kind = DuelEventKind::MatchStarted;
    int card = 0;  // FishChosen: 1 … 3; Won/Lost/Forfeit/TaskDone: the task (0: home duel)
    std::string fishClass;  // FishChosen
    int trophies = 0;       // Won/Lost/Forfeit: the count after the duel
};

// The game's duel mode on top of its ordinary fishing: the duel entry on the fishing screen, the
// event page with its task rows (narrow and wide layouts), matchmaking, the fish cards, the duel
// itself (its cast button, the opponent's progress, the trophy count, the 30-second end phase,
// the leave button and its give-up prompt) and the result screens. Within a duel the game's own
// cast, bite, fights and catch card play, drawn where the duel's tests look.
class DuelMode {
public:
    struct Host {
        std::function<void()> changed;
        // Ends whatever the line is doing and shows the ready-to-cast screen.
        std::function<void()> resetFishing;
    };
    DuelMode(runtime::Runtime& runtime, const vision::TemplateLibrary& library,
             DuelScenario scenario, std::uint64_t seed, Host host);
    ~DuelMode();
    DuelMode(const DuelMode&) = delete;
    DuelMode& operator=(const DuelMode&) = delete;

    // The duel shows a screen of its own (the ordinary fishing screens are hidden).
    [[nodiscard]] bool ownScreen() const;
    // A duel is being played on the ordinary fishing screens.
    [[nodiscard]] bool inMatch() const { return state_ == State::Match; }
    [[nodiscard]] bool giveUpShown() const { return giveUp_; }
    // The player's trophy count; it moves by 30 with each duel's end and never goes below 0.
    [[nodiscard]] int trophies() const { return trophies_; }
    [[nodiscard]] const std::vector<DuelEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }

    // A press the duel takes; `fishingReady`: the ordinary screen is ready to cast, with no
    // pop-up. False leaves the press to the ordinary game.
    bool pointerDown(platform::Point game, bool fishingReady);
    bool keyDown(int virtualKey);
    void catchKept() { ++catches_; }
    // The app closed or restarted: no duel goes on.
    void reset();

    void paintScreen(const ModeCanvas& canvas) const;
    // The duel's marks over the ordinary screens during a duel; `ready`: ready to cast.
    void paintMatch(const ModeCanvas& canvas, bool ready) const;
    // The duel entry on the ordinary fishing screen, outside a duel.
    void paintHome(const ModeCanvas& canvas) const;

private:
    enum class State { Idle, EventPage, TaskStart, Matchmaking, FishSelect, Chosen, Match, Result };

    void after(Millis delay, std::function<void()> action);
    void note(DuelEventKind kind, int card = 0, std::string fishClass = {});
    [[nodiscard]] Millis now() const;
    [[nodiscard]] Millis elapsed() const;
    [[nodiscard]] bool endPhase() const;
    [[nodiscard]] bool losing() const;
    [[nodiscard]] int taskRow(int task) const;
    void afterMatchmaking();
    void startMatch();
    void endMatch(bool forfeit);
    const base::Image& pic(std::string_view name) const { return library_.picture(name); }

    runtime::Runtime& runtime_;
    const vision::TemplateLibrary& library_;
    DuelScenario scenario_;
    Dice dice_;
    Host host_;
    std::shared_ptr<int> alive_;
    unsigned generation_ = 0;
    std::vector<DuelEvent> events_;

    State state_ = State::Idle;
    int task_ = 0;  // 1 … 7 for a task duel
    std::array<int, 7> taskWins_{};
    std::array<DuelCard, 3> cards_{};
    runtime::Instant matchStart_{};
    runtime::Instant resultShown_{};
    bool playerWins_ = false;
    bool won_ = false;
    bool giveUp_ = false;
    int catches_ = 0;
    int trophies_ = 0;
    bool trophiesReadable_ = true;  // in the duel being played
};

// The pictures of the duel family that the game's service delivers (`cxImage_Duello`,
// `cxImage_BalikSec`, `cxImage_DuelloSerisi`, `cxImage_Vazgec`, and those the processes bind but
// the game never shows), made when the library has none.
void provideDuelPictures(vision::TemplateLibrary& library);

}  // namespace brenvale::sim
