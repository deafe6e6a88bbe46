#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "actions/game_actions.h"
#include "actions/reward_popups.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "runtime/runtime.h"
#include "runtime/timer.h"

namespace brenvale::processes {

// One row of the place table `dxMemKapisma`: the crop of the place sign and when it was taken.
struct ChallengePlace {
    base::Image Place;
    runtime::Instant When{};
};

// What the scheduler asks of the rest of the program.
struct ChallengeParts {
    const actions::GameActions& actions;
    forms::Form& window;  // TFmKapisma
    actions::RewardPopups& rewards;
    std::function<void()> kick;     // KickWatchdog
    std::function<void()> stopAll;  // "STOP All Catching (F9)"
    std::function<void(const std::string&)> message;
    std::function<void(ChallengePlace)> placeRecorded;
    // `KapismaRekorBalikDegeri`, when the Challenge with Radar wants the record (may be empty).
    std::function<void()> readRecord;
    std::function<bool()> recordWanted;
};

// The scheduler's screen tests (the rank sign's, one for each place picture, are made where they
// are run) and the pictures it binds, for the checks that hold them against the template catalogue.
[[nodiscard]] std::vector<vision::ScreenTest> challengeSchedulerTests();
[[nodiscard]] std::span<const actions::SlotBinding> challengeSchedulerBindings();

// The challenge scheduler's game steps: collecting an ended challenge (place, reward) and
// entering the next one with the configured fish, and Cast's re-selection check.
class ChallengeScheduler {
public:
    explicit ChallengeScheduler(ChallengeParts parts) : p_(std::move(parts)) {}

    // Claims the ended challenge; enters the next unless `NoEntry` or "Don't choose fish.".
    void ChallengeResultCollect(bool NoEntry);
    // Chooses the challenge fish and enters the challenge; a wrong (mystery) fish stops all.
    void KapismaBalikSec();
    // Cast's re-selection: enters again when the rank mark shows no top-10 place once the
    // check interval has passed. True when it chose the fish again.
    bool reselectionCheck(bool castChallengeChecked);

    [[nodiscard]] int castRuns() const;

    // One process that hands its challenge casts over to Cast: its flag and the timer that
    // starts it again.
    struct HandOver {
        bool forms::SharedState::*flag;
        runtime::Timer* back;  // null: that process is not in this version
    };
    // Cast's challenge step of a pass: collects an ended challenge for Cast's own "Start the
    // Challenge ", counts the challenge casts, ends them on the configured score or star value,
    // and hands back to the process whose casts these were (its timer, then the stop).
    void castChallengeStep(bool castChallengeChecked, std::string_view lastScore, int lastStars,
                           forms::CheckBox& castFastClaim, std::span<const HandOver> handOvers);

private:
    [[nodiscard]] bool test(std::string_view name) const;
    [[nodiscard]] int count(std::string_view name) const;
    [[nodiscard]] bool checked(std::string_view name) const;
    [[nodiscard]] bool stopped() const { return !p_.actions.state.Durdur; }
    void click(int x, int y) const { p_.actions.click(x, y, 2); }
    void click(platform::Point at) const { p_.actions.click(at, 2); }
    void wait(runtime::Duration d) const { p_.actions.wait(d); }
    void recordPlace(base::Region crop);
    void fishScreenWait();
    void enter();
    // The challenge cast's powers, as the window's "Use Power" page chose them.
    void challengePowers();

    ChallengeParts p_;
};

}  // namespace brenvale::processes
