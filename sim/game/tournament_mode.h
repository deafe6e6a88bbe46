#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "runtime/runtime.h"
#include "sim/game/mode_canvas.h"
#include "sim/game/scenario.h"
#include "vision/template_library.h"

namespace brenvale::sim {

// What the tournament saw and did.
enum class TournamentEventKind {
    Opened,         // the tournament screen was opened from the main screen
    GameStarted,    // a heart was spent
    RoundEnded,     // the round-end sign came up: the game is over
    TournamentWon,  // the last game needed was won
    RepeatTaken,    // the repeat offer gave the lost game's heart back
    HeartRefilled,  // a heart came back by itself
    NewTournament,  // a won tournament made way for the next one
    Left,           // the exit button
};

struct TournamentEvent {
    Millis at{0};
    TournamentEventKind kind = TournamentEventKind::Opened;
    int game = 0;      // the game's number since the start (GameStarted, RoundEnded)
    bool won = false;  // RoundEnded
    int catches = 0;   // RoundEnded: fish kept in the round
    int hearts = 0;    // after the event
    int wins = 0;      // games won in this tournament, after the event
};

// The game's Grand Tournament on top of its ordinary fishing: the event banner on the main screen
// (three scroll places), the tournament screen with its hearts, the lit start-game button, the
// exit button, the repeat offer and the tournament-won sign, and the games: one timed round each,
// played on the ordinary fishing screens with the tournament's own cast button, bait button and
// final-seconds sign, ended by the round-end sign.
class TournamentMode {
public:
    struct Host {
        std::function<void()> changed;
        // Ends whatever the line is doing and shows the ready-to-cast screen.
        std::function<void()> resetFishing;
        // The special offer pop-up in front of the main screen.
        std::function<void()> showOffer;
    };
    TournamentMode(runtime::Runtime& runtime, const vision::TemplateLibrary& library,
                   TournamentScenario scenario, std::uint64_t seed, Host host);
    ~TournamentMode();
    TournamentMode(const TournamentMode&) = delete;
    TournamentMode& operator=(const TournamentMode&) = delete;

    // The tournament shows a screen of its own (the ordinary fishing screens are hidden).
    [[nodiscard]] bool ownScreen() const;
    // A round is being played on the ordinary fishing screens.
    [[nodiscard]] bool inMatch() const { return state_ == State::Round; }
    [[nodiscard]] bool finalSeconds() const;
    [[nodiscard]] int hearts() const { return hearts_; }
    [[nodiscard]] int wins() const { return wins_; }
    [[nodiscard]] bool won() const { return won_; }
    [[nodiscard]] bool repeatOffered() const { return offer_ != Offer::None; }
    [[nodiscard]] int bannerPlace() const { return banner_; }
    [[nodiscard]] bool baitOn() const { return baitOn_; }
    [[nodiscard]] const std::vector<TournamentEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }

    // A press the tournament takes. `fishingReady`: the ordinary screen is ready to cast with no
    // pop-up; `home`: besides, no mode is being played (the main screen shows). False leaves the
    // press to the ordinary game.
    bool pointerDown(platform::Point game, bool fishingReady, bool home);
    void catchKept() {
        if (inMatch()) ++catches_;
    }
    // The app closed or restarted: the game comes back on its main screen; a round under way is
    // lost with its heart.
    void reset();

    void paintScreen(const ModeCanvas& canvas) const;
    // The round's marks over the ordinary screens; `ready`: ready to cast.
    void paintMatch(const ModeCanvas& canvas, bool ready) const;
    // The event banner on the main screen.
    void paintHome(const ModeCanvas& canvas) const;

private:
    enum class State { Home, Screen, Round, RoundEnd };
    enum class Offer { None, Shown, Confirm };

    void after(Millis delay, std::function<void()> action);
    void note(TournamentEventKind kind, bool won = false);
    [[nodiscard]] Millis now() const;
    [[nodiscard]] bool startLit() const { return hearts_ > 0 && !won_; }
    void refillHearts();
    void startRound();
    void endRound();
    void drawBanner();
    const base::Image& pic(std::string_view name) const { return library_.picture(name); }

    runtime::Runtime& runtime_;
    const vision::TemplateLibrary& library_;
    TournamentScenario scenario_;
    Dice dice_;
    Host host_;
    std::shared_ptr<int> alive_;
    unsigned generation_ = 0;
    std::vector<TournamentEvent> events_;

    State state_ = State::Home;
    Offer offer_ = Offer::None;
    bool repeatPending_ = false;
    int hearts_ = 0;
    int wins_ = 0;
    bool won_ = false;
    int game_ = 0;
    int catches_ = 0;
    bool playerWins_ = false;
    bool lastWon_ = false;
    runtime::Instant roundStart_{};
    int banner_ = 0;
    bool baitOn_ = false;
    bool baitListOpen_ = false;
};

}  // namespace brenvale::sim
