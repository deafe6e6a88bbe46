#pragma once

#include <functional>

#include "forms/form.h"

namespace brenvale::processes {

// The enabling rules of "Challenge Settings" (`TFmKapisma`): the fish choice, the two fish
// lists and their arrow buttons, "Number of Cast runs." with its powers and end options, "Fast
// Claim", the star options (one at most) and the check interval.
void connectChallengeWindowHandlers(forms::Form& window);

// "Reset" of the window: the fish choice back to "Challenge Fish", no challenge casts, their end
// options and powers off, the check interval and its counter 0 (`stopCheckTimer` stops
// `TmTekrarBalikSec`), and the place table emptied.
void ChallengeWindowReset(forms::Form& window, const std::function<void()>& stopCheckTimer);

}  // namespace brenvale::processes
