#pragma once

#include <functional>
#include <string>

#include "forms/form.h"

namespace brenvale::processes {

// Adds one to a counter label written as `prefix` followed by a number ("11 star : 4" →
// "11 star : 5"); text that is not of that form starts again from 1.
[[nodiscard]] std::string incrementedCounterText(const std::string& text,
                                                 const std::string& prefix);

// The Cast page's "Fast Claim" handler: the star stops, the count edit and the score stop follow
// the Cast box. The event tabs' "Fast Claim" boxes run it too.
void cxCheckBox41PropertiesChange(forms::Form& mainForm);

// The option handlers of the Cast page ("Use Radar" changed, "Fast Claim" changed, the two
// number lists, the star boxes, "Collect&&Build Resources"), on the main window's controls.
// `resourceTimer(true)` restarts the resource timer, `resourceTimer(false)` stops it.
void connectCastOptionHandlers(forms::Form& mainForm, std::function<void(bool)> resourceTimer);

}  // namespace brenvale::processes
