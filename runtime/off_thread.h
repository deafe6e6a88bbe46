#pragma once

#include <chrono>
#include <functional>

#include "runtime/runtime.h"

namespace brenvale::runtime {

// Runs `job` on a worker thread while this thread keeps pumping the runtime's events, and returns
// when the job is done, rethrowing whatever it threw. For the few calls that can block for
// seconds in the operating system (a network connect, a server that does not answer): the window
// stays alive meanwhile, as it does in every other wait. Everything else still runs on the one
// thread; the job must touch nothing that the pumped events touch.
//
// Needs a runtime whose `post` may be called from another thread (the real-time ones); in virtual
// time run such calls directly instead.
void runOffThread(Runtime& runtime, const std::function<void()>& job);

}  // namespace brenvale::runtime
