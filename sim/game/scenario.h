#pragma once

// What the simulated game will do, decided before it runs: a test states the game's behaviour
// here and then checks what the program did. Everything random is drawn from one seed, in the
// order the game needs it, so a run on the virtual runtime repeats exactly.

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/game/battle_scenario.h"
#include "sim/game/boss_hunt_scenario.h"
#include "sim/game/challenge_scenario.h"
#include "sim/game/duel_scenario.h"
#include "sim/game/event_scenario.h"
#include "sim/game/fight_model.h"
#include "sim/game/int_range.h"

namespace brenvale::sim {

// The ways a bite can go. An instant offer shows the instant-catch button beside an ordinary
// bite (the reel underneath is drawn from the hold/swipe weights); a line break lets the fight
// start and snaps the line half way; an escape lets the fish go before anything is struck.
enum class FightKind { HoldReel, SwipeReel, InstantOffer, LineBreak, Escape };
[[nodiscard]] std::string_view nameOf(FightKind kind);

enum class FishClass { Common, Rare, Epic, Mythical, Legendary, Special };
// The class as the catch card reader spells it ("Common" … "Special").
[[nodiscard]] std::string_view nameOf(FishClass fishClass);

// The pop-ups the game puts in front of the fishing screen.
enum class PopupKind {
    Gift,               // donation arrived
    Offer,              // special offer, close X
    RedCornerOffer,     // special offer whose red corner blocks the guarded clicks
    BossFight,          // boss-fight notice
    GreenBar,           // level / green bar
    FirstOpen,          // start-up pop-up
    QuickClaim,         // quick-claim panel without the blue bar
    QuickClaimBlueBar,  // quick-claim panel with the wide blue bar
    ClaimAll,           // claim-all panel
    GreenPanel,         // green reward panel
    BlueStrip,          // blue strip panel
    DarkStrip,          // dark strip panel
    YellowBanner,       // yellow banner over green panel
    TakeButton,         // the take button
    // What a fresh start of the app shows on top of the fishing screen.
    ChainOffer,     // chain offer, close X
    LifetimeOffer,  // lifetime offer, close X
    EventMessage,   // event message, close X
    News,           // news screen, close X
    FinishedDuel,   // the card of a duel that ended while the app was away
    BattleWin,      // battle result, won
    BattleLoss,     // battle result, lost
};
inline constexpr int kPopupKindCount = 21;
[[nodiscard]] std::string_view nameOf(PopupKind kind);

// What one catch will be; a script of these overrides the random draws catch by catch.
struct CatchPlan {
    FightKind fight = FightKind::HoldReel;
    // For an instant offer or a line break: the reel it shows (hold or swipe).
    FightKind reel = FightKind::HoldReel;
    int stars = 11;
    FishClass fishClass = FishClass::Common;
    int score = 1234;
    Millis biteDelay{3000};
    bool multiHook = false;
};

// One radar list: up to three rows, best first; a variant fish marks its row.
struct RadarRow {
    int value = 0;
    bool variant = false;
};

// A stretch when the game stops reacting and stops changing, counted from the game's start.
struct Freeze {
    Millis at{0};
    // How long it lasts; none: until the app is restarted.
    std::optional<Millis> length;
};

// What happens to the emulator's window once during a run: the user closes or minimises it, puts
// another window over it or drags it elsewhere.
struct WindowFault {
    enum class Kind { None, Close, Minimise, Cover, Move };
    Kind kind = Kind::None;
    Millis at{0};  // from the game's start
};

// How the bait button shows an equipped bait.
enum class BaitLook { White, Grey };

// How the resource-ready sign shows: its picture, its red count, or both.
enum class ResourceSign { Picture, RedCount, Both };

struct Scenario {
    std::uint64_t seed = 1;

    // Bite and fights.
    IntRange biteDelayMs{2000, 6000};
    // Relative weights, in FightKind order: hold reel, swipe reel, instant offer, line break,
    // escape.
    std::array<double, 5> fightWeights{6.0, 3.0, 1.0, 0.3, 0.3};
    // Reeling work a fight needs: held in zone (hold reel) or right drags (swipe reel).
    IntRange fightWorkMs{2500, 6000};
    IntRange needleInZoneMs{500, 1400};
    IntRange needleOutOfZoneMs{300, 900};
    // Held out of the zone this long in total (less what releasing relieves) snaps the line.
    Millis lineTensionLimit{4000};
    IntRange swipeShiftMs{300, 900};
    // Reeling work a right drag earns; a wrong drag loses half of it.
    Millis swipeDragWork{250};
    // A bite nobody strikes goes away; a fight nobody finishes too.
    Millis strikeWindow{10000};
    Millis fightTimeout{90000};
    // Where the fight shows: the game mode whose gauge, light, needle, zones or bar it paints.
    FightModel fightModel = FightModel::Cast;
    // Strike button pixels painted (the tests count > 1499 for a bite, >= 1501 for a strike).
    int strikeButtonPixels = 2500;
    double castFailChance = 0.0;

    // The catch.
    std::array<double, 15> starWeights{1, 1, 1, 1, 1, 2, 2, 3, 4, 6, 8, 6, 3, 1, 0.5};
    std::array<double, 6> classWeights{40, 25, 15, 10, 7, 3};
    IntRange score{100, 99999};
    double multiHookChance = 0.1;
    Millis multiHookShown{1500};

    // Radar (shown after a cast while power 4 is on).
    IntRange radarValue{100, 99999};
    IntRange radarRows{1, 3};
    double variantChance = 0.05;
    Millis radarLinger{6000};  // the list stays this long before the bite delay starts

    // Pop-ups after each kept fish: the chance of each kind, in PopupKind order.
    std::array<double, kPopupKindCount> popupChances{};
    double greenPackChance = 0.0;
    double resourcesChance = 0.0;
    ResourceSign resourceSign = ResourceSign::Both;
    bool buildDialog = true;

    // The game's state at start.
    bool startOnHuntScreen = false;
    bool eventLayout = false;
    std::array<bool, 6> powersOn{};
    bool baitOn = false;
    BaitLook baitLook = BaitLook::White;
    int baitEntry = 0;  // 0 … 4: the list entry the equipped bait highlights
    std::vector<PopupKind> startPopups;

    // Trouble, counted from the game's start.
    std::vector<Freeze> freezes;
    std::vector<Millis> crashes;
    WindowFault windowFault;

    // A fresh start of the app: the loading screen, then (when tapToStart) a tap on it, then the
    // first-open pop-up and each other start-up pop-up by its chance, in PopupKind order.
    Millis loadingTime{8000};
    bool tapToStart = false;
    std::array<double, kPopupKindCount> startupPopupChances{};
    // Where the game's icon sits on the emulator's home screen, 1 … 5.
    int iconPlace = 1;

    // Catches planned one by one before the random draws take over.
    std::deque<CatchPlan> script;
    // Radar lists planned one by one before the random draws take over.
    std::deque<std::vector<RadarRow>> radarScript;

    // The duel mode.
    DuelScenario duel;
    // The Boss Hunt page.
    BossHuntScenario hunt;
    // The event modes.
    TournamentScenario tournament;
    LuckyLuresScenario luckyLures;
    // The Fishing Battle mode.
    BattleScenario battle;
    // The timed challenges.
    ChallengeScenario challenge;
};

// splitmix64: the same numbers on every compiler and library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    int between(IntRange range);
    double unit();  // 0 <= u < 1
    bool chance(double p) { return p > 0.0 && unit() < p; }
    // Index of a weighted pick; 0 when every weight is 0.
    template <std::size_t N>
    std::size_t pick(const std::array<double, N>& weights) {
        double total = 0;
        for (const double w : weights) total += w > 0 ? w : 0;
        if (total <= 0) return 0;
        double u = unit() * total;
        for (std::size_t i = 0; i < N; ++i) {
            const double w = weights[i] > 0 ? weights[i] : 0;
            if (u < w) return i;
            u -= w;
        }
        return N - 1;
    }

private:
    std::uint64_t state_;
};

// The next catch: the script's head, or a draw.
[[nodiscard]] CatchPlan drawCatch(Scenario& scenario, Dice& dice);
// The next radar list: the script's head, or a draw.
[[nodiscard]] std::vector<RadarRow> drawRadar(Scenario& scenario, Dice& dice);

// What the game saw and did, with virtual times.
enum class GameEventKind {
    Cast,
    CastFailed,
    RadarShown,
    RadarReroll,
    Bite,
    Strike,
    InstantCatch,
    FightStarted,
    FightWon,
    LineBroke,
    FishEscaped,
    CatchShown,
    CatchKept,
    PopupShown,
    PopupClosed,
    PowerToggled,
    BaitListOpened,
    BaitRemoved,
    GreenPackOpened,
    ResourcesCollected,
    Built,
    Freeze,
    Unfreeze,
    Crash,
    Relaunch,
    AppClosed,  // closed from the emulator (the restart macro)
};
[[nodiscard]] std::string_view nameOf(GameEventKind kind);

struct LandedFish {
    int stars = 0;
    FishClass fishClass = FishClass::Common;
    int score = 0;
    friend bool operator==(const LandedFish&, const LandedFish&) = default;
};

struct GameEvent {
    Millis at{0};  // virtual time since the runtime started
    GameEventKind kind = GameEventKind::Cast;
    std::string detail;              // the pop-up, fight kind, power slot … in words
    std::optional<LandedFish> fish;  // CatchShown, CatchKept
};

class GameLog {
public:
    void add(GameEvent event) { events_.push_back(std::move(event)); }
    [[nodiscard]] const std::vector<GameEvent>& events() const { return events_; }
    [[nodiscard]] int count(GameEventKind kind) const;
    // The fish kept, in order.
    [[nodiscard]] std::vector<LandedFish> kept() const;
    // One JSON object per line: {"t":ms,"event":"catch kept","detail":…,"stars":…,…}.
    [[nodiscard]] std::string jsonLines() const;
    void clear() { events_.clear(); }

private:
    std::vector<GameEvent> events_;
};

[[nodiscard]] std::string jsonLine(const GameEvent& event);

}  // namespace brenvale::sim
