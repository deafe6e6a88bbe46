#pragma once

#include <string_view>

#include "processes/events/event_parts.h"

namespace brenvale::processes {

// The Lucky Lures tier counters' texts before their counts.
inline constexpr std::array<std::string_view, 3> kTierPrefixes{
    "Tier 1 reward : ", "Tier 2 reward : ", "Tier 3 reward : "};

// The Lucky Lures loop: each visit opens the event from the main screen, makes up to five casts
// in it (switching the chosen powers, casting, fighting), counts the reward tier the visit reached
// on the tab and goes back to the main screen. Its start button is `cxButton20000Click`; `run` is
// the program's `LuckyLuresProcess`, which the challenge hand-back and restart recovery call
// directly.
class LuckyLuresProcess : private EventProcessBase {
public:
    explicit LuckyLuresProcess(EventParts parts);

    void cxButton20000Click();
    void run();

    // The tier a visit shows, as the tab counts it: 3, 2, 1, or 0 for none.
    [[nodiscard]] int tierShown();

private:
    bool pass() override;
    [[nodiscard]] bool entrySeen() const;
    // One attempt; false when the attempts stop (the top tier is reached, or a stop).
    bool attempt();
    void powers();
    void resultWait();
    void countTier(int tier);
};

// The Lucky Lures tab's option handlers ("USE POWER", "Fast Claim", the counters' reset button,
// the "Settings" button, which shows the Challenge Settings as the tournament's does).
void connectLuckyLuresOptionHandlers(forms::Form& mainForm,
                                     std::function<void()> showChallengeSettings);

}  // namespace brenvale::processes
