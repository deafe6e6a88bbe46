#pragma once

#include "forms/form.h"

namespace brenvale::processes {

// The enabling rules of "Challenge Settings" (`TFmKapisma`): the fish choice, the two fish
// lists, "Number of Cast runs." with its powers and end options, "Fast Claim", the star options
// (one at most) and the check interval.
void connectChallengeWindowHandlers(forms::Form& window);

}  // namespace brenvale::processes
