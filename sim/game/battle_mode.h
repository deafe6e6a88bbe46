#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "base/image.h"
#include "base/region.h"
#include "platform/geometry.h"
#include "runtime/runtime.h"
#include "sim/game/mode_canvas.h"
#include "sim/game/scenario.h"
#include "vision/template_library.h"

namespace brenvale::sim {

// What the battle mode saw and did.
enum class BattleEventKind { Started, RoundEnded, Ended, Claimed };

struct BattleEvent {
    Millis at{0};
    BattleEventKind kind = BattleEventKind::Started;
    int round = 0;                 // RoundEnded: 1 … 5
    std::array<bool, 6> powers{};  // RoundEnded: the power slots on when the round ended
    int rerolls = 0;               // RoundEnded: radar re-rolls in that round
    int catches = 0;               // RoundEnded: fish kept in that round; Ended: in the battle
    int place = 0;                 // Ended, Claimed: 1 … 3, 0 for a lost battle
};

// Where the battle's pictures go on the working image, for the game and its tests.
namespace battle_layout {
inline constexpr platform::Point kBattleButton{280, 675};  // the lobby's `cxImage_FishingBattle`
inline constexpr platform::Point kStartBattle{300, 721};
inline constexpr base::Region kRoundBar{77, 40, 180, 52};  // what round tracking compares
inline constexpr base::Region kRedTopMark{210, 42, 280, 52};
// The colour strip under the battle fish's name.
inline constexpr base::Region kFishClass{1110, 651, 1210, 663};
inline constexpr base::Region kClockBar{300, 44, 500, 50};
inline constexpr std::array<int, 5> kStandingRows{155, 209, 264, 319, 373};
inline constexpr int kStandingX = 98;
inline constexpr std::array<int, 6> kSlotX{814, 886, 960, 1030, 1100, 1174};
inline constexpr std::array<int, 6> kEventSlotX{771, 842, 914, 984, 1057, 1130};
inline constexpr int kSlotY = 407;
inline constexpr int kEventSlotY = 390;
inline constexpr platform::Point kEventMark{850, 427};
inline constexpr platform::Point kBasicRod{1135, 615};
inline constexpr platform::Point kRewardMark{631, 141};
inline constexpr platform::Point kRewardMarkLarge{631, 150};
inline constexpr platform::Point kPlace{630, 152};
inline constexpr base::Region kRewardButton{1090, 697, 1228, 714};
inline constexpr platform::Point kRewardPress{1150, 704};
inline constexpr platform::Point kShare{1068, 625};
}  // namespace battle_layout

// The game's Fishing Battle on top of its ordinary fishing: the lobby's battle button,
// matchmaking, five rounds (the round bar that changes with each round, the round clock, the
// standings with the winning mark, the red top mark while the line is out, the battle's power bar
// in its two layouts and the battle's cast button), then the reward screen with the place, its
// reward button and the result buttons (with or without the score, won or lost), and back to the
// lobby. Within a round the game's own cast, radar, bite, fights and catch card play.
class BattleMode {
public:
    struct Host {
        std::function<void()> changed;
        // Ends whatever the line is doing and shows the ready-to-cast screen.
        std::function<void()> resetFishing;
        std::function<std::array<bool, 6>()> powers;
        // The line is out (a cast, the radar, a bite, a fight or the catch card).
        std::function<bool()> lineOut;
    };
    BattleMode(runtime::Runtime& runtime, const vision::TemplateLibrary& library,
               BattleScenario scenario, std::uint64_t seed, Host host);
    ~BattleMode();
    BattleMode(const BattleMode&) = delete;
    BattleMode& operator=(const BattleMode&) = delete;

    // The battle shows a screen of its own (matchmaking, the reward screens).
    [[nodiscard]] bool ownScreen() const;
    // A round is being played on the ordinary fishing screens.
    [[nodiscard]] bool inRound() const { return state_ == State::Round; }
    // Between two rounds: the fishing screen without a cast button.
    [[nodiscard]] bool betweenRounds() const { return state_ == State::Break; }
    [[nodiscard]] int round() const { return round_; }
    [[nodiscard]] bool eventLayout() const { return scenario_.eventLayout; }
    [[nodiscard]] bool recordShown() const { return scenario_.recordShown; }
    [[nodiscard]] int record() const { return scenario_.record; }
    // The class colour under the battle fish's name from now on.
    void showFishClass(std::optional<FishClass> fishClass) { scenario_.fishClass = fishClass; }
    [[nodiscard]] const std::vector<BattleEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }

    // A press the battle takes; `fishingReady`: the ordinary screen is ready to cast, with no
    // pop-up. False leaves the press to the ordinary game.
    bool pointerDown(platform::Point game, bool fishingReady);
    void catchKept();
    void radarRerolled() { ++rerolls_; }
    // The app closed or restarted: no battle goes on.
    void reset();
    // The round's clock runs out now, and the round ends at once even with the line out (as the
    // game's own clock does when the last seconds were left over by a late cast).
    void clockRunsOut() { endRound(false); }

    void paintScreen(const ModeCanvas& canvas) const;
    // Over the ordinary screens during a round and between rounds; `ready`: ready to cast,
    // `lineOut`: the line is in the water or a fish is on it.
    void paintRound(const ModeCanvas& canvas, bool ready, bool lineOut) const;
    // The battle button on the lobby's fishing screen, outside a battle.
    void paintLobby(const ModeCanvas& canvas) const;

private:
    enum class State { Idle, Matchmaking, Round, Break, Reward, Buttons };

    void after(Millis delay, std::function<void()> action);
    void note(BattleEvent event);
    [[nodiscard]] Millis now() const;
    void startRound(int n);
    // `waitForCast`: a cast under way still counts, the round ends when it does.
    void endRound(bool waitForCast = true);
    [[nodiscard]] platform::Point resultButton() const;
    [[nodiscard]] std::string_view resultPicture() const;
    const base::Image& pic(std::string_view name) const { return library_.picture(name); }

    runtime::Runtime& runtime_;
    const vision::TemplateLibrary& library_;
    BattleScenario scenario_;
    Dice dice_;
    Host host_;
    std::shared_ptr<int> alive_;
    unsigned generation_ = 0;
    std::vector<BattleEvent> events_;
    std::array<base::Image, 6> roundBars_;  // none, rounds 1 … 5
    base::Image opponentMark_;

    State state_ = State::Idle;
    int round_ = 0;
    runtime::Instant roundStart_{};
    int plannedPlace_ = 0;
    int place_ = 0;
    bool withScore_ = true;
    bool large_ = false;
    int standing_ = -1;  // the row of the winning mark this round; -1: not leading
    int rerolls_ = 0;
    int roundCatches_ = 0;
    int battleCatches_ = 0;
};

}  // namespace brenvale::sim
