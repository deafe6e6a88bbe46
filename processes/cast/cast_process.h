#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "actions/game_actions.h"
#include "actions/process_base.h"
#include "actions/process_ports.h"
#include "actions/resource_collection.h"
#include "actions/reward_popups.h"
#include "actions/trap_toggle.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "platform/platform.h"
#include "processes/fight/fight_engine.h"
#include "supervision/watchdog.h"

namespace brenvale::processes {

// Steps of other parts that Cast calls; empty ones do nothing.
struct CastHooks {
    std::function<void()> challengeTimerCheck;  // the challenge timer of a pass
    std::function<void()> reselectionCheck;     // challenge fish re-selection
    std::function<void()> challengeStep;        // challenge power switching and hand-back
    std::function<void()> castPower;            // developer Cast Power window
    // Shows the Boss Hunt page, sets its count list to "Endless" and clicks "HUNT Start".
    std::function<void()> startBossHunt;
    std::function<void()> restartResourceTimer;  // `TmFarmStart` of the resource window
    std::function<void()> showRunAsAdministrator;
    std::function<void()> resetChallengeSeconds;  // the challenge window's seconds counter
};

// What Cast works with. Nothing here is owned.
struct CastParts {
    const actions::GameActions& actions;
    supervision::Watchdog& watchdog;
    forms::Form& mainForm;         // TFmMain: the Cast page, stop panel, status lines
    forms::Form& challengeWindow;  // TFmKapisma: its cast counter
    platform::SystemInfo& system;
    forms::Dialogs& dialogs;
    // The first step of every process start: the start button goes grey for two seconds.
    std::function<void(forms::Button&)> armSpamGuard;
    actions::CastReaders& readers;
    actions::EmulatorDiscovery& emulator;
    actions::CatchRecords& records;
    actions::ServiceHooks& service;
    // The routines every process shares, which the composition root owns.
    actions::RewardPopups& rewards;
    actions::TrapToggle& traps;
    actions::ResourceCollection& resources;
    CastHooks hooks;
};

// Ordinary fishing: one cast after another until a stop. Its start button is
// `cxButton1000Click`; `run` is the program's `CastProcess`, which restart recovery calls directly.
class CastProcess : private actions::ProcessBase {
public:
    explicit CastProcess(CastParts parts);

    void cxButton1000Click();
    void run();

    // The score text and star value of the last catch, which the challenge step compares.
    [[nodiscard]] const std::string& scoreText() const { return scoreText_; }
    [[nodiscard]] std::uint8_t starValue() const { return starValue_; }

private:
    void start();
    void pass();
    void screenWait();
    void powers();
    void castOut();
    void developerWaits();
    void lineRecovery();
    void radarRerolls();
    void biteWait();
    void strikeAndReel();
    void catchResult();
    void starCountersAndStops();
    void afterCatch();

    void kick() override { p_.watchdog.KickWatchdog(""); }
    [[nodiscard]] const std::array<vision::ScreenTest, 6>& powerLayout() const;
    [[nodiscard]] forms::ComboBox& list(std::string_view name) const;

    CastParts p_;
    std::mt19937 random_{20240601};

    std::string scoreText_ = "0";
    std::uint8_t starValue_ = 0;
    bool keep_ = false;
    runtime::Instant castTime_{};
    std::optional<platform::Point> saved_;  // P: the pointer where the last reel found it
};

}  // namespace brenvale::processes
