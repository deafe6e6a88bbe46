#pragma once

#include <functional>
#include <string>

#include "forms/form.h"

namespace brenvale::processes {

// The option handlers of the Cast page ("Use Radar" changed, "Fast Claim" changed, the two
// number lists, the star boxes, "Collect&&Build Resources"), on the main window's controls.
// `resourceTimer(true)` restarts the resource timer, `resourceTimer(false)` stops it.
void connectCastOptionHandlers(forms::Form& mainForm, std::function<void(bool)> resourceTimer);

}  // namespace brenvale::processes
