#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "engine/engine.h"
#include "forms/headless_dialogs.h"
#include "runtime/virtual_runtime.h"
#include "sim/game/scenario.h"
#include "sim/world/simulated_reelstorm.h"

namespace brenvale::simulated_run {

// The template pack the build generates.
[[nodiscard]] std::filesystem::path defaultTemplatePack();

// "90s", "30m", "8h", "1500ms"; a bare number is seconds. Nothing for anything else.
[[nodiscard]] std::optional<runtime::Duration> parseDuration(std::string_view text);

// One landed fish as the Fish Records window got it.
struct CatchSeen {
    runtime::Duration t{};  // virtual time of the row
    int stars = 0;
    std::string fishClass;
    int score = 0;
};

struct CastRunSummary {
    runtime::Duration played{};
    int catches = 0;     // rows added to Fish Records
    int keptByGame = 0;  // "catch kept" in the game's log
    // Catch cards the game dropped before they were closed (a crash, the restart closing a
    // frozen game, or a freeze that thawed, which brings the fishing screen back): the game keeps
    // a fish when its card is closed, Cast records it when it reads the card, so each such card
    // may be recorded and never kept.
    int cardsLost = 0;
    // A card still up when the run ended: Cast had read it and the time ran out before it was
    // closed (the card was just in, or the game froze on it). Cast may have recorded it; the
    // game has not kept it (yet).
    bool cardUpAtEnd = false;
    // Presses and keys that went to another window than the emulator's after the scenario's
    // window fault and before the stop that should follow it: must stay 0.
    int inputsAfterWindowFault = 0;
    int casts = 0;             // casts the game saw
    int popupsClosed = 0;      // pop-ups and green packs the game saw closed
    int freezes = 0;           // freezes that began
    int thawed = 0;            // of those, the ones that ended by themselves
    int freezesCaught = 0;     // stops the user did not ask for while the game was frozen
    int crashes = 0;           // the app crashed to the emulator's home screen
    int watchdogStops = 0;     // every stop that armed TmRestart
    int challengeEnds = 0;     // the game's challenges that ran out
    int challengePlaces = 0;   // places the program collected
    int challengeEntries = 0;  // challenges the program entered
    int stops = 0;             // every stop the user did not ask for, by reason below
    std::map<std::string, int> stopReasons;
    int restarts = 0;        // restart recoveries the program began
    int resumes = 0;         // processes the recoveries started again
    int handovers = 0;       // between the duelling processes and Cup Drop
    std::string statusLine;  // dxStatusBar3 at the end
    std::string endedBy;     // "time", "process" (the process stopped by itself)
};

// Brenvale playing the simulated game in virtual time: a simulated desktop with a BlueStacks 5
// window running Reelstorm, the program's Application with headless dialogs and the Engine on
// top, exactly as the program wires them.
class SimulatedRun {
public:
    struct Options {
        std::filesystem::path pack = defaultTemplatePack();
        std::filesystem::path dataDir;  // empty: a fresh folder under the system's temp folder
        sim::Scenario scenario;
        processes::CastHooks hooks;  // the steps of families not built yet
        // The pictures the program recognises the game with; none: the game's own pack. A
        // user's pack may be partial: the pictures it lacks stay blank.
        std::optional<std::filesystem::path> programPack;
        processes::DuelHooks duelHooks;
        processes::EventHooks eventHooks;
        // The remote service the program talks to; none: the offline stand-in. Not owned.
        service::ServiceClient* serviceClient = nullptr;
    };
    explicit SimulatedRun(Options options);
    ~SimulatedRun();
    SimulatedRun(const SimulatedRun&) = delete;
    SimulatedRun& operator=(const SimulatedRun&) = delete;

    [[nodiscard]] runtime::VirtualRuntime& runtime() { return runtime_; }
    [[nodiscard]] sim::SimulatedReelstorm& world() { return *world_; }
    [[nodiscard]] sim::ReelstormGame& game() { return world_->game(); }
    [[nodiscard]] app::Application& app() { return *app_; }
    [[nodiscard]] engine::Engine& engine() { return *engine_; }
    [[nodiscard]] forms::HeadlessDialogs& dialogs() { return headless_; }
    [[nodiscard]] const std::filesystem::path& dataDir() const { return dataDir_; }

    // Main-window creation and its start-up step (the OCR engine among others).
    void startUp();

    // Sets a control by its name on whichever window has it: a check box by 1/0, a list by item
    // index, an edit by text. The error says why not.
    [[nodiscard]] std::optional<std::string> setControl(std::string_view name,
                                                        std::string_view value);
    // A control's value as text (check box 1/0, list index, edit and status text, caption).
    [[nodiscard]] std::optional<std::string> controlValue(std::string_view name) const;

    // Presses "CAST Start (F5)" and plays until `length` of virtual time has passed since the
    // call, or until Cast ends by itself. A stop that arms TmRestart (watchdog, schedule, no
    // progress) is the program's own to recover from: its restart recovery brings the game back
    // and resumes Cast. With `recover` false the run ends at the first stop instead.
    CastRunSummary play(runtime::Duration length, bool recover = true);

    // Who loads a preset: the user through its menu entry, whose message the observers hear, or
    // the run's own set-up, which tells the user nothing.
    enum class PresetBy { User, Setup };
    // Loads the restart preset "EMULATOR:PLACE" (e.g. "BlueStacks 5:1") as its menu entry does;
    // the error says why not.
    [[nodiscard]] std::optional<std::string> loadPreset(std::string_view emulatorAndPlace,
                                                        PresetBy by = PresetBy::User);

    // Everything the game and the desktop saw so far is taken in (counted, then dropped, so that
    // a long run keeps no growing logs).
    void drain();

    // Observers. Each JSON line is one object: clicks, drags, keys, catches, status texts,
    // messages, process ends and restarts.
    std::function<void(const std::string& jsonLine)> onJson;
    std::function<void(const CatchSeen&)> onCatch;
    std::function<void(const std::string& note)> onNote;

    // Totals so far, by the game's event kind.
    [[nodiscard]] int gameCount(sim::GameEventKind kind) const {
        return gameCounts_[static_cast<std::size_t>(kind)];
    }
    [[nodiscard]] const std::vector<sim::LandedFish>& keptFish() const { return kept_; }
    [[nodiscard]] const CastRunSummary& totals() const { return totals_; }

private:
    class WatchedDialogs;

    void emit(const std::string& json) const {
        if (onJson) onJson(json);
    }
    [[nodiscard]] long long ms() const;
    void drainInput();
    void drainGame();
    void cardLost();
    void onRecordsChanged();

    Options options_;
    std::filesystem::path dataDir_;
    bool ownDataDir_ = false;
    bool quietDialogs_ = false;  // the messages of the run's own set-up go unobserved
    runtime::VirtualRuntime runtime_;
    forms::HeadlessDialogs headless_;
    std::unique_ptr<WatchedDialogs> dialogs_;
    std::unique_ptr<sim::SimulatedReelstorm> world_;
    platform::Platform platform_;
    std::unique_ptr<app::Application> app_;
    std::unique_ptr<engine::Engine> engine_;

    std::array<int, 32> gameCounts_{};
    bool catchCardOpen_ = false;
    bool stoppedSinceWindowFault_ = false;
    std::vector<sim::LandedFish> kept_;
    std::size_t recordsSeen_ = 0;
    CastRunSummary totals_;
    // A press being followed through the input log.
    struct Press {
        long long t = 0;
        platform::Point from;
        platform::Point to;
        bool moved = false;
    };
    std::optional<Press> press_;
};

}  // namespace brenvale::simulated_run
