#pragma once

namespace brenvale::runtime {

// Thrown by a wait that finds the run flag cleared; it unwinds the running process up to the
// handler that started it, which catches it by this exact type and carries on quietly.
//
// Deliberately a plain struct and not a std::exception: every `catch (const std::exception&)` on
// the way up (error boxes, guarded service calls, "ignore errors" blocks) must let a stop pass
// through untouched instead of reporting or swallowing it.
struct SilentAbort {};

}  // namespace brenvale::runtime
