// Capture figures under Wine or Windows: a full emulator-sized window (1314 × 756) captured from
// the desktop and from the window's own surface, beside a plain copy of the same bytes (the
// floor any capture must pay). Prints milliseconds per capture.

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/win32/screen_capture.h"
#include "tests/integration/win32/test_windows.h"

namespace {

template <typename F>
double millisecondsEach(int rounds, F&& f) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) f();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count() / rounds;
}

}  // namespace

int main() {
    using namespace brenvale;
    constexpr int kWidth = 1314;
    constexpr int kHeight = 756;
    constexpr int kRounds = 20;
    const win32test::TestWindow w({"BlueStacks App Player", 0, 0, kWidth, kHeight, true});
    if (w.hwnd() == nullptr) {
        std::fprintf(stderr, "the test window did not come up\n");
        return 1;
    }
    SetProcessDPIAware();
    platform::win32::Win32ScreenCapture capture;
    const auto handle =
        static_cast<platform::WindowHandle>(reinterpret_cast<std::uintptr_t>(w.hwnd()));
    const platform::Rect whole{0, 0, kWidth, kHeight};
    base::Image into;
    const double desktop = millisecondsEach(
        kRounds, [&] { (void)capture.captureDesktopInto(whole, into, std::nullopt); });
    const double surface =
        millisecondsEach(kRounds, [&] { (void)capture.captureWindowRect(handle, whole); });
    const double windowDc = millisecondsEach(kRounds, [&] {
        (void)capture.captureWindowRectBy(handle, whole, platform::win32::SurfaceMethod::WindowDc);
    });
    const std::size_t bytes = std::size_t{kWidth} * kHeight * 4;
    std::vector<unsigned char> from(bytes, 7);
    std::vector<unsigned char> to(bytes);
    const double copy = millisecondsEach(kRounds, [&] {
        std::memcpy(to.data(), from.data(), bytes);
        from[to[bytes / 2] % bytes] ^= 1;  // keeps the copy from being optimised away
    });
    std::printf("full-window capture %dx%d, ms each (%d rounds):\n", kWidth, kHeight, kRounds);
    std::printf("  desktop (BitBlt from the screen DC)   %8.2f\n", desktop);
    std::printf("  window surface (PrintWindow or DC)     %8.2f\n", surface);
    std::printf("  window DC (BitBlt)                    %8.2f\n", windowDc);
    std::printf("  plain copy of the same %zu bytes   %8.2f\n", bytes, copy);
    return 0;
}
