#pragma once

#include <functional>

#include "forms/form.h"

namespace brenvale::processes {

// The top-10 re-check interval (`cxMaskEdit4`, hidden) the window is built with, in minutes.
inline constexpr long long kChallengeRecheckMinutes = 6;

// The enabling rules of "Challenge Settings" (`TFmKapisma`): the fish choice, the two fish
// lists and their arrow buttons, "Number of Cast runs." with its powers and end options, "Fast
// Claim", the star options (one at most) and the check interval.
void connectChallengeWindowHandlers(forms::Form& window);

// "Reset" of the window: the fish choice back to "Challenge Fish", no challenge casts, their end
// options and powers off, the check interval back to `kChallengeRecheckMinutes` and its counter 0
// (`stopCheckTimer` stops `TmTekrarBalikSec`), and the place table emptied. The interval is hidden:
// the user could not put a 0 back, and 0 would re-check on every Cast pass.
void ChallengeWindowReset(forms::Form& window, const std::function<void()>& stopCheckTimer);

}  // namespace brenvale::processes
