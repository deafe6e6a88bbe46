#pragma once

// Every X header the backend uses, in one place. Xlib defines `Status` as a macro for int, which
// would swallow our own Status type: it is undefined here, after the last X header, so include X
// headers only through this file.

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#undef Status
