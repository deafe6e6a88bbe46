#pragma once

#include <cstdint>
#include <functional>

#include "runtime/runtime.h"

namespace brenvale::runtime {

// The message-pumping waits of the processes. Every wait runs pending events (timers, hot keys,
// buttons) while it waits, and is where a running process learns that it must stop: a wait that
// finds the run flag `Durdur` false calls `onStop` (the status line goes to "READY") and throws
// SilentAbort.
//
// The step count `Saniye` is a byte: the longest waits are 255 ms, 2.55 s, 25.5 s and 63.75 s.
// Taking std::uint8_t keeps that limit visible at the call site: a literal such as 300 or an int
// variable does not convert silently under the project's warnings (-Woverflow, -Wconversion), and
// a deliberate cast wraps modulo 256.
class Waits {
public:
    // `Durdur` is read, never written, and must outlive this object, as must `runtime`.
    Waits(Runtime& runtime, const bool& Durdur, std::function<void()> onStop);

    void Bekle1(std::uint8_t Saniye) { wait(Saniye * Duration{1}); }
    void Bekle10(std::uint8_t Saniye) { wait(Saniye * Duration{10}); }
    void Bekle100(std::uint8_t Saniye) { wait(Saniye * Duration{100}); }
    void Bekle250(std::uint8_t Saniye) { wait(Saniye * Duration{250}); }

    // Pump events for `d` without looking at the run flag: for waits outside any process, such
    // as the start-up step waiting for the service connection.
    void pumpWithoutAbort(Duration d) { runtime_.pumpFor(d); }

    [[nodiscard]] Runtime& runtime() const { return runtime_; }

private:
    void wait(Duration total);

    Runtime& runtime_;
    const bool& Durdur_;
    std::function<void()> onStop_;
};

}  // namespace brenvale::runtime
