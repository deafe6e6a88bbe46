#pragma once

#include <string_view>

#include "processes/events/event_parts.h"

namespace brenvale::processes {

// The Grand Tournament loop: from the event's main screen it opens the tournament, starts games
// while the hearts last, and in each game casts, fights and claims round after round until the
// round-end sign; then it leaves the tournament and starts over. Its start button is
// `cxButton21000Click`; `run` is the program's `GrandTournamentProcess`, which the challenge
// hand-back and restart recovery call directly.
class GrandTournamentProcess : private EventProcessBase {
public:
    explicit GrandTournamentProcess(EventParts parts);

    void cxButton21000Click();
    void run();

private:
    bool pass() override;
    [[nodiscard]] bool entrySeen() const;
    void powers();
    void openTournament();
    void games();
    // One cast of a game's round; false when the round has ended.
    bool cast();
    void afterFight();
    void roundEnd();
};

// The Grand Tournament tab's option handlers ("USE POWER", the radio group, "Fast Claim", the
// "Settings" button) on the main window's controls.
void connectGrandTournamentOptionHandlers(forms::Form& mainForm,
                                          std::function<void()> showChallengeSettings);

}  // namespace brenvale::processes
