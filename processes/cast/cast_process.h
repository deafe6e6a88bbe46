#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "forms/dialogs.h"
#include "forms/form.h"
#include "platform/platform.h"
#include "processes/cast/cast_interfaces.h"
#include "processes/cast/reward_popups.h"
#include "processes/cast/trap_toggle.h"
#include "processes/fight/fight_engine.h"
#include "supervision/game_actions.h"
#include "supervision/resource_collection.h"
#include "supervision/watchdog.h"

namespace brenvale::processes {

// "Strike waiting time" (`cxComboBox11`) item → wait before the strike.
[[nodiscard]] runtime::Duration strikeWait(int itemIndex);

// What Cast works with. Nothing here is owned.
struct CastParts {
    const supervision::GameActions& actions;
    supervision::Watchdog& watchdog;
    forms::Form& mainForm;         // TFmMain: the Cast page, stop panel, status lines
    forms::Form& challengeWindow;  // TFmKapisma: its cast counter
    platform::SystemInfo& system;
    forms::Dialogs& dialogs;
    // The first step of every process start: the start button goes grey for two seconds.
    std::function<void(forms::Button&)> armSpamGuard;
    CastReaders& readers;
    EmulatorDiscovery& emulator;
    CatchRecords& records;
    ServiceHooks& service;
    CastHooks hooks;
};

// Ordinary fishing: one cast after another until a stop. Its start button is
// `cxButton1000Click`; `run` is the program's `CastProcess`, which restart recovery calls directly.
class CastProcess {
public:
    explicit CastProcess(CastParts parts);

    void cxButton1000Click();
    void run();

    // The routines other processes share.
    RewardPopups& rewards() { return rewards_; }
    TrapToggle& traps() { return traps_; }
    supervision::ResourceCollection& resources() { return resources_; }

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

    // Stops the process the way the program does: the run flag and the stop button.
    void stopAll();
    void kick() { p_.watchdog.KickWatchdog(""); }
    [[nodiscard]] bool test(std::string_view name) const;
    [[nodiscard]] int count(std::string_view name) const;
    [[nodiscard]] const std::array<ScreenTest, 6>& powerLayout() const;
    [[nodiscard]] bool checked(std::string_view box) const;
    [[nodiscard]] forms::MaskEdit& edit(std::string_view name) const;
    [[nodiscard]] forms::ComboBox& list(std::string_view name) const;
    void statusLine(std::string text, forms::Colour colour) const;

    CastParts p_;
    const supervision::GameActions& a_;
    RewardPopups rewards_;
    TrapToggle traps_;
    supervision::ResourceCollection resources_;
    std::mt19937 random_{20240601};

    std::string scoreText_ = "0";
    std::uint8_t starValue_ = 0;
    bool keep_ = false;
    runtime::Instant castTime_{};
    platform::Point saved_{};  // P: the pointer where the last reel found it
};

}  // namespace brenvale::processes
