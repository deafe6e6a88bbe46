#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/image.h"
#include "platform/geometry.h"
#include "platform/sim/game_surface.h"
#include "runtime/runtime.h"
#include "sim/game/battle_mode.h"
#include "sim/game/boss_hunt_mode.h"
#include "sim/game/challenge_mode.h"
#include "sim/game/duel_mode.h"
#include "sim/game/lucky_lures_mode.h"
#include "sim/game/mode_canvas.h"
#include "sim/game/number_painter.h"
#include "sim/game/scenario.h"
#include "sim/game/scene_painter.h"
#include "sim/game/tournament_mode.h"
#include "vision/template_library.h"

namespace brenvale::sim {

// The screens of ordinary fishing. Pop-ups are overlays on top of whichever screen shows.
enum class Screen {
    Fishing,       // ready to cast: cast button, corner, power bar, bait button
    Waiting,       // the line is out, waiting for the radar or the bite
    Radar,         // the radar list after a cast with power 4 on
    Bite,          // strike button or swipe marker (and maybe the instant-catch offer)
    HoldFight,     // gauge, light, needle in or out of the zone
    SwipeFight,    // gauge and the four swipe zones
    Landing,       // the fish is on its way to the card
    CatchCard,     // stars, class, score, keep button (and maybe the multi-hook arrow)
    BrokenLine,    // the line broke message
    LooseLine,     // the loose line sign
    RewardScreen,  // after a green pack
    BuildDialog,   // the production dialog after collecting resources
    Hunt,          // the Boss Hunt page
    Loading,       // the app starting
    Home,          // the app closed: the emulator's home screen
};
[[nodiscard]] std::string_view nameOf(Screen screen);

// Fills the service pictures the game paints (the cast button `cxImage_Cast`) when the library
// has none: the default pack holds only the stored pictures. A delivered picture is kept.
void provideGamePictures(vision::TemplateLibrary& library);

// Reelstorm's ordinary fishing as the program sees it: pictures from the template pack at the
// places the screen tests compare, colour areas inside the boxes the counts use, and reactions to
// presses, releases, drags and Escape at the places the program uses (a press counts within a
// few pixels of its point: clicks and tests differ by the emulator's crop). Timings and outcomes
// come from the scenario and run on the runtime it is given.
class ReelstormGame final : public platform::sim::GameSurface {
public:
    // Without a painter the digit pictures paint the numbers. The library must outlive the game.
    ReelstormGame(runtime::Runtime& runtime, const vision::TemplateLibrary& library,
                  Scenario scenario, std::shared_ptr<const NumberPainter> painter = nullptr);
    ~ReelstormGame() override;
    ReelstormGame(const ReelstormGame&) = delete;
    ReelstormGame& operator=(const ReelstormGame&) = delete;

    [[nodiscard]] const base::Image& picture() const override;
    [[nodiscard]] std::optional<std::uint64_t> version() const override { return version_; }
    [[nodiscard]] std::optional<std::vector<base::Region>> changedSince(
        std::uint64_t since) const override;
    void pointerDown(platform::Point game) override;
    void pointerMove(platform::Point game) override;
    void pointerUp(platform::Point game) override;
    void keyDown(int virtualKey) override;
    void keyUp(int) override {}

    // What the game is showing, for tests and the demo.
    [[nodiscard]] Screen screen() const { return screen_; }
    [[nodiscard]] std::optional<PopupKind> popup() const;
    [[nodiscard]] bool frozen() const { return frozen_; }
    [[nodiscard]] int iconPlace() const { return scenario_.iconPlace; }
    [[nodiscard]] bool powerOn(int slot) const {
        return powers_.at(static_cast<std::size_t>(slot - 1));
    }
    [[nodiscard]] bool baitOn() const { return baitOn_; }
    [[nodiscard]] bool baitListOpen() const { return baitListOpen_; }
    [[nodiscard]] bool holding() const { return held_; }
    [[nodiscard]] bool needleInZone() const { return inZone_; }
    [[nodiscard]] int swipeLevel() const { return swipeLevel_; }
    [[nodiscard]] const std::vector<RadarRow>& radarRows() const { return radarRows_; }
    [[nodiscard]] const GameLog& log() const { return log_; }
    [[nodiscard]] DuelMode& duel() { return *duel_; }
    [[nodiscard]] const DuelMode& duel() const { return *duel_; }
    [[nodiscard]] ChallengeMode& challenge() { return *challenge_; }
    [[nodiscard]] const ChallengeMode& challenge() const { return *challenge_; }
    [[nodiscard]] GameLog& log() { return log_; }
    [[nodiscard]] BossHuntMode& hunt() { return *hunt_; }
    [[nodiscard]] TournamentMode& tournament() { return *tournament_; }
    [[nodiscard]] const TournamentMode& tournament() const { return *tournament_; }
    [[nodiscard]] LuckyLuresMode& luckyLures() { return *lucky_; }
    [[nodiscard]] const LuckyLuresMode& luckyLures() const { return *lucky_; }
    [[nodiscard]] BattleMode& battle() { return *battle_; }
    [[nodiscard]] const BattleMode& battle() const { return *battle_; }

    // Things a test or the demo can make happen at once.
    void showPopup(PopupKind kind);
    void showGreenPack();
    void showResourcesReady();
    void showLooseLine();
    // Stops reacting and changing; none: until the app restarts.
    void freeze(std::optional<Millis> length);
    // The app closes: the emulator's home screen shows until the game icon is tapped.
    void crash(GameEventKind how = GameEventKind::Crash);
    // The emulator closes the app (its app switcher), as the restart macro does.
    void closeApp();
    // The app starts again: loading, then the fishing screen with the first-open pop-up.
    void restartApp();
    // The player goes to the Boss Hunt page (the runner does, as a user would after a restart).
    void openHuntPage();
    // The scene around the patches (on by default); off shows the bare sea, for comparisons.
    void showScene(bool on);

private:
    struct Colours;

    void after(Millis delay, std::function<void()> action);
    void changed() {
        dirty_ = true;
        ++version_;
    }
    void note(GameEventKind kind, std::string detail = {}, std::optional<LandedFish> fish = {});
    // What a crash and a relaunch both drop: every mode's state, the pop-ups, a held press, the
    // bait list. The screen stays as it was, for the caller to set.
    void dropSession();
    [[nodiscard]] Millis now() const;

    void pressOnPopup(platform::Point p);
    void closePopup();
    void pressOnFishing(platform::Point p);
    void cast();
    void showRadar();
    void bite();
    void strike();
    void startHoldFight();
    void startSwipeFight();
    void holdTick(unsigned fight);
    void toggleNeedle(unsigned fight);
    void shiftSwipe(unsigned fight);
    void swipeTick(unsigned fight);
    void judgeDrag(platform::Point from, platform::Point to);
    void fightWon();
    void instantCatch();
    void showCatch();
    void keep();
    void lineBroke();
    void escaped();
    void backToFishing();
    // The line of a cast is done with: the fish kept, gone or the broken line closed.
    void lineOver(LuckyLuresMode::LineEnd how);
    // A tournament round or a Lucky Lures attempt is being played on the fishing screens.
    [[nodiscard]] bool eventMatch() const;
    // A mode shows a screen of its own over the sea.
    [[nodiscard]] bool modeScreen() const;
    void unfreeze(unsigned freezeSerial);
    void startAfterLoading();

    void paint() const;
    // Painting that notes where it painted (game pixels), for changedSince.
    void blit(base::Image& img, const base::Image& picture, int workingX, int workingY) const;
    void fillArea(base::Image& img, base::Region working, base::Rgb colour) const;
    void restore(base::Image& img, base::Region r, const SceneLayout* scene) const;
    [[nodiscard]] SceneView sceneView() const;
    void paintFishing(base::Image& img) const;
    void paintRadar(base::Image& img) const;
    void paintBite(base::Image& img) const;
    void paintFight(base::Image& img) const;
    void paintCard(base::Image& img) const;
    void paintPopup(base::Image& img, PopupKind kind) const;
    [[nodiscard]] ModeCanvas modeCanvas(base::Image& img) const;
    // The power bar's slot columns and row: the lobby's or, in a battle or a duel, its own.
    [[nodiscard]] const std::array<int, 6>& slotXs() const;
    [[nodiscard]] int slotRow() const;
    const base::Image& pic(std::string_view name) const;

    runtime::Runtime& runtime_;
    const vision::TemplateLibrary& library_;
    Scenario scenario_;
    Dice dice_;
    std::shared_ptr<const NumberPainter> painter_;
    std::unique_ptr<Colours> colours_;
    // Events queued on the runtime check this before touching a game that is gone.
    std::shared_ptr<int> alive_;
    GameLog log_;
    std::unique_ptr<DuelMode> duel_;
    std::unique_ptr<BossHuntMode> hunt_;
    std::unique_ptr<TournamentMode> tournament_;
    std::unique_ptr<LuckyLuresMode> lucky_;
    std::unique_ptr<BattleMode> battle_;
    std::unique_ptr<ChallengeMode> challenge_;

    Screen screen_ = Screen::Fishing;
    std::deque<PopupKind> popups_;
    bool eventLayout_ = false;
    std::array<bool, 6> powers_{};
    bool baitOn_ = false;
    bool baitListOpen_ = false;
    bool greenPack_ = false;
    bool resourcesReady_ = false;

    CatchPlan plan_;
    std::vector<RadarRow> radarRows_;
    unsigned radarSerial_ = 0;
    unsigned biteSerial_ = 0;
    unsigned fightSerial_ = 0;
    runtime::Instant fightStart_{};
    int work_ = 0;
    int workNeeded_ = 0;
    int tension_ = 0;
    bool inZone_ = false;
    int needleFrame_ = 0;
    bool held_ = false;
    int swipeLevel_ = 0;
    bool multiHookShowing_ = false;
    std::optional<platform::Point> dragFrom_;
    platform::Point lastPointer_{};

    bool frozen_ = false;
    bool loaded_ = false;  // the loading screen waits for a tap
    unsigned generation_ = 0;
    unsigned freezeSerial_ = 0;

    base::Image sea_;
    base::Image home_;
    base::Image loading_;
    std::unique_ptr<ScenePainter> scene_;
    mutable base::Image canvas_;
    // What the recent paints drew: the base and the patches on top, in painting order; complete
    // is false when something painted where the game cannot say.
    enum class Base { Sea, Home, Loading };
    struct Painted {
        std::uint64_t version = 0;
        Base base = Base::Sea;
        std::vector<base::Region> patches;
        bool complete = true;
        const SceneLayout* scene = nullptr;
    };
    mutable std::deque<Painted> painted_;
    mutable bool dirty_ = true;
    std::uint64_t version_ = 0;
};

}  // namespace brenvale::sim
