// The X11 backend against a real X server: a private Xvfb and small test windows that paint a
// known picture and log the events they receive.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <iostream>
#include <mutex>

#include "platform/x11/connection.h"
#include "platform/x11/desktop_services.h"
#include "platform/x11/hot_keys.h"
#include "platform/x11/input_device.h"
#include "platform/x11/screen_capture.h"
#include "platform/x11/window_system.h"
#include "platform/x11/x11_platform.h"
#include "testbed/test_pattern.h"
#include "testbed/test_windows.h"
#include "tests/integration/x11/backend_fixture.h"

namespace brenvale::platform::x11 {
namespace {

using testbed::TestWindow;
using testbed::waitUntil;

constexpr int kVkEscape = 27;
constexpr int kVkF9 = 120;

base::Rgb expected(int x, int y) {
    const auto c = testbed::patternAt(x, y);
    return {c.r, c.g, c.b};
}

// Callbacks the hot-key thread posts, run when the test pumps them (as the runtime would).
class MainThreadQueue {
public:
    std::function<void(std::function<void()>)> poster() {
        return [this](std::function<void()> f) {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(f));
        };
    }
    bool runOne() {
        std::function<void()> f;
        {
            std::lock_guard lock(mutex_);
            if (queue_.empty()) return false;
            f = std::move(queue_.front());
            queue_.pop_front();
        }
        f();
        return true;
    }

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
};

class X11Backend : public x11test::BackendOnXvfb {
protected:
    void SetUp() override {
        startServerAndConnect();
        if (IsSkipped() || HasFatalFailure()) return;
        auto input = X11InputDevice::create(connection_);
        ASSERT_TRUE(input.ok()) << input.error().message;
        input_ = std::move(input).value();
    }

    std::unique_ptr<TestWindow> openWindow(const std::string& title, int x, int y, int w, int h) {
        auto window = std::make_unique<TestWindow>(server_->display(), title, x, y, w, h);
        EXPECT_TRUE(window->ready()) << title << " did not paint";
        return window;
    }

    WindowInfo find(const std::string& title) {
        auto w = windows_->findByTitle(title);
        EXPECT_TRUE(w.has_value()) << title;
        return w.value_or(WindowInfo{});
    }

    std::vector<std::string> titlesTopFirst() {
        std::vector<std::string> titles;
        for (const auto& w : windows_->topLevelWindows()) titles.push_back(w.title);
        return titles;
    }

    std::unique_ptr<X11InputDevice> input_;
};

TEST_F(X11Backend, FindsWindowByTitleWithOuterRectangleAndOwner) {
    auto window = openWindow("Brenvale Test — Ünïcode", 100, 80, 300, 200);
    const WindowInfo w = find("Brenvale Test — Ünïcode");
    EXPECT_EQ(w.outer, (Rect{100, 80, 400, 280}));
    EXPECT_FALSE(w.minimised);
    EXPECT_FALSE(windows_->findByTitle("Brenvale Test").has_value()) << "exact titles only";

    auto path = windows_->processExecutablePath(w.handle);
    ASSERT_TRUE(path.ok()) << path.error().message;
    EXPECT_EQ(std::filesystem::path(*path).filename(), "x11_test_window");
    auto version = windows_->fileVersion(*path);
    ASSERT_FALSE(version.ok());
    EXPECT_NE(version.error().message.find("no version resource"), std::string::npos);
}

TEST_F(X11Backend, StackingOrderFollowsBringToTop) {
    auto a = openWindow("Window A", 100, 100, 200, 200);
    auto b = openWindow("Window B", 200, 200, 200, 200);
    EXPECT_EQ(titlesTopFirst(), (std::vector<std::string>{"Window B", "Window A"}));
    EXPECT_EQ(windows_->windowAt({250, 250}), find("Window B").handle);

    ASSERT_TRUE(windows_->bringToTop(find("Window A").handle).ok());
    EXPECT_EQ(titlesTopFirst(), (std::vector<std::string>{"Window A", "Window B"}));
    EXPECT_EQ(windows_->windowAt({250, 250}), find("Window A").handle);
    EXPECT_EQ(windows_->windowAt({350, 350}), find("Window B").handle);
    EXPECT_EQ(windows_->windowAt({1500, 900}), kNoWindow);
}

TEST_F(X11Backend, ResizeKeepsTopLeftAndMoveMovesIt) {
    auto window = openWindow("Sized", 100, 80, 300, 200);
    const WindowHandle h = find("Sized").handle;
    ASSERT_TRUE(windows_->resize(h, 320, 240).ok());
    EXPECT_EQ(find("Sized").outer, (Rect{100, 80, 420, 320}));
    ASSERT_TRUE(windows_->move(h, 250, 150).ok());
    EXPECT_EQ(find("Sized").outer, (Rect{250, 150, 570, 390}));
    EXPECT_FALSE(windows_->resize(h, 0, 10).ok());
}

TEST_F(X11Backend, VanishedWindowIsAnErrorNotACrash) {
    WindowHandle h = kNoWindow;
    {
        auto window = openWindow("Short-lived", 10, 10, 50, 50);
        h = find("Short-lived").handle;
    }
    ASSERT_TRUE(waitUntil([&] { return !windows_->info(h).has_value(); }));
    EXPECT_FALSE(windows_->resize(h, 100, 100).ok());
    EXPECT_FALSE(windows_->bringToTop(h).ok());
    EXPECT_FALSE(capture_->captureWindowRect(h, {0, 0, 10, 10}).ok());
    EXPECT_FALSE(windows_->processExecutablePath(h).ok());
}

TEST_F(X11Backend, DesktopCaptureShowsThePicture) {
    auto window = openWindow("Picture", 50, 60, 200, 100);
    auto image = capture_->captureDesktop({50, 60, 250, 160});
    ASSERT_TRUE(image.ok()) << image.error().message;
    ASSERT_EQ(image->width(), 200);
    ASSERT_EQ(image->height(), 100);
    int wrong = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) wrong += image->pixel(x, y) == expected(x, y) ? 0 : 1;
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(capture_->usingSharedMemory());
}

TEST_F(X11Backend, DesktopCaptureBeyondTheScreenIsBlack) {
    // The window's bottom-right quarter lies off the 1600 x 1000 screen.
    auto window = openWindow("Edge", 1550, 950, 100, 100);
    auto image = capture_->captureDesktop({1550, 950, 1650, 1050});
    ASSERT_TRUE(image.ok()) << image.error().message;
    for (int y = 0; y < 100; y += 7) {
        for (int x = 0; x < 100; x += 7) {
            const bool onScreen = x < 50 && y < 50;
            EXPECT_EQ(image->pixel(x, y), onScreen ? expected(x, y) : base::Rgb{}) << x << "," << y;
        }
    }
    auto offScreen = capture_->captureDesktop({-300, -300, -100, -100});
    ASSERT_TRUE(offScreen.ok());
    EXPECT_EQ(*offScreen, base::Image(200, 200));
}

TEST_F(X11Backend, WindowRectangleComesFromTheWindowsOwnPixels) {
    auto window = openWindow("Own pixels", 300, 200, 240, 160);
    const WindowHandle h = find("Own pixels").handle;
    auto image = capture_->captureWindowRect(h, {10, 20, 110, 70});
    ASSERT_TRUE(image.ok()) << image.error().message;
    int wrong = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            wrong += image->pixel(x, y) == expected(x + 10, y + 20) ? 0 : 1;
    EXPECT_EQ(wrong, 0);
    // Outside the window: black, not an error.
    auto beyond = capture_->captureWindowRect(h, {230, 150, 250, 170});
    ASSERT_TRUE(beyond.ok()) << beyond.error().message;
    EXPECT_EQ(beyond->pixel(5, 5), expected(235, 155));
    EXPECT_EQ(beyond->pixel(15, 15), base::Rgb{});
}

TEST_F(X11Backend, ClickArrivesAtTheWindowPoint) {
    auto window = openWindow("Clicks", 400, 300, 200, 150);
    ASSERT_TRUE(input_->setCursorPos({430, 340}).ok());
    auto pos = input_->cursorPos();
    ASSERT_TRUE(pos.ok());
    EXPECT_EQ(*pos, (Point{430, 340}));

    EXPECT_EQ(input_->leftButtonPressed().valueOr(true), false);
    ASSERT_TRUE(input_->leftButtonDown().ok());
    EXPECT_EQ(input_->leftButtonPressed().valueOr(false), true);
    ASSERT_TRUE(input_->setCursorPos({440, 345}).ok());
    ASSERT_TRUE(input_->leftButtonUp().ok());
    EXPECT_EQ(input_->leftButtonPressed().valueOr(true), false);

    EXPECT_TRUE(waitUntil([&] { return window->logged("ButtonRelease 40 45 1"); }));
    EXPECT_TRUE(window->logged("ButtonPress 30 40 1"));
    EXPECT_TRUE(window->logged("MotionNotify 40 45"));
}

TEST_F(X11Backend, EscapeKeyArrives) {
    auto window = openWindow("Keys", 400, 300, 200, 150);
    ASSERT_TRUE(input_->setCursorPos({450, 350}).ok());  // focus follows the pointer here
    const int keycode = input_->scanCodeFor(kVkEscape);
    ASSERT_GT(keycode, 0);
    const KeyStroke esc{kVkEscape, keycode, false};
    ASSERT_TRUE(input_->keyDown(esc).ok());
    ASSERT_TRUE(input_->keyUp(esc).ok());
    EXPECT_TRUE(waitUntil(
        [&] { return window->logged("KeyPress " + std::to_string(keycode) + " Escape"); }));
    EXPECT_FALSE(input_->keyDown({9999, 0, false}).ok());
}

TEST_F(X11Backend, CharactersMapToVirtualKeysAndShift) {
    struct Case {
        char32_t c;
        int virtualKey;
        bool shift;
    };
    for (const Case& k : {Case{U'a', 'A', false}, Case{U'A', 'A', true}, Case{U'7', '7', false},
                          Case{U'!', '1', true}, Case{U' ', 32, false}, Case{U'-', 189, false},
                          Case{U'?', 191, true}}) {
        auto key = input_->keyForCharacter(k.c);
        ASSERT_TRUE(key.ok()) << static_cast<unsigned>(k.c) << ": " << key.error().message;
        EXPECT_EQ(key->virtualKey, k.virtualKey) << static_cast<unsigned>(k.c);
        EXPECT_EQ(key->shift, k.shift) << static_cast<unsigned>(k.c);
    }
    EXPECT_FALSE(input_->keyForCharacter(U'\x01').ok());
    EXPECT_FALSE(input_->keyForCharacter(U'\u4e2d').ok()) << "no key types this on a US layout";
}

TEST_F(X11Backend, GrabbedF9ReachesTheHandlerOnTheMainThread) {
    auto window = openWindow("Under the pointer", 400, 300, 200, 150);
    ASSERT_TRUE(input_->setCursorPos({450, 350}).ok());
    MainThreadQueue mainThread;
    auto hotKeys = X11HotKeys::create(server_->display(), mainThread.poster());
    ASSERT_TRUE(hotKeys.ok()) << hotKeys.error().message;
    auto id = (*hotKeys)->addAtom("Brenvale stop");
    ASSERT_TRUE(id.ok());
    std::vector<int> delivered;
    (*hotKeys)->setHandler([&](int hk) { delivered.push_back(hk); });
    ASSERT_TRUE((*hotKeys)->registerHotKey(*id, kVkF9).ok());

    // Another program cannot take the same key.
    MainThreadQueue other;
    auto rival = X11HotKeys::create(server_->display(), other.poster());
    ASSERT_TRUE(rival.ok());
    auto refused = (*rival)->registerHotKey(1, kVkF9);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().message.find("another program"), std::string::npos);

    const KeyStroke f9{kVkF9, input_->scanCodeFor(kVkF9), false};
    ASSERT_TRUE(input_->keyDown(f9).ok());
    ASSERT_TRUE(input_->keyUp(f9).ok());
    ASSERT_TRUE(waitUntil([&] { return mainThread.runOne(); }));
    EXPECT_EQ(delivered, std::vector<int>{*id});
    for (const auto& line : window->log()) EXPECT_EQ(line.find("F9"), std::string::npos) << line;

    // Released: the key goes to the window again, and nothing reaches the handler.
    ASSERT_TRUE((*hotKeys)->unregisterHotKey(*id).ok());
    EXPECT_FALSE((*hotKeys)->unregisterHotKey(*id).ok());
    ASSERT_TRUE(input_->keyDown(f9).ok());
    ASSERT_TRUE(input_->keyUp(f9).ok());
    EXPECT_TRUE(waitUntil([&] {
        const auto lines = window->log();
        return std::any_of(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find(" F9") != std::string::npos; });
    }));
    EXPECT_FALSE(mainThread.runOne());
}

TEST_F(X11Backend, SystemFacts) {
    X11SystemInfo system(connection_);
    EXPECT_EQ(system.screenPixelsPerInch(), 96);
    EXPECT_EQ(system.osVersion().name.rfind("Linux", 0), 0u) << system.osVersion().name;
    auto identity = system.machineIdentity();
    if (identity.ok()) {
        EXPECT_FALSE(identity->empty());
    } else {
        EXPECT_NE(identity.error().message.find("machine-id"), std::string::npos);
    }
}

TEST_F(X11Backend, WholePlatformComesUpOnTheDisplay) {
    MainThreadQueue mainThread;
    auto platform = makeX11Platform(server_->display(), mainThread.poster());
    ASSERT_TRUE(platform.ok()) << platform.error().message;
    EXPECT_TRUE(platform->windows && platform->capture && platform->input && platform->hotKeys &&
                platform->system && platform->singleInstance && platform->shell &&
                platform->userStore);
    EXPECT_FALSE(makeX11Platform(":4095", mainThread.poster()).ok());
}

TEST_F(X11Backend, LostServerGivesErrors) {
    server_->kill();
    EXPECT_TRUE(windows_->topLevelWindows().empty());
    EXPECT_FALSE(capture_->captureDesktop({0, 0, 10, 10}).ok());
    EXPECT_FALSE(input_->cursorPos().ok());
    EXPECT_FALSE(input_->setCursorPos({1, 1}).ok());
    EXPECT_FALSE(connection_->alive().ok());
}

// Not a check: the cost of one emulator-sized capture beside copying the same bytes.
TEST_F(X11Backend, CaptureTiming) {
    auto window = openWindow("Timing", 10, 10, 1280, 760);
    const Rect r{10, 10, 1290, 770};
    constexpr int kRounds = 30;
    auto first = capture_->captureDesktop(r);  // warms up the shared segment
    ASSERT_TRUE(first.ok());
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) ASSERT_TRUE(capture_->captureDesktop(r).ok());
    const auto t1 = std::chrono::steady_clock::now();

    const std::size_t bytes = 1280u * 760u * 4u;  // what the server hands over
    std::vector<char> from(bytes, 1), to(bytes);
    for (int i = 0; i < kRounds; ++i) {
        from[static_cast<std::size_t>(i)] = static_cast<char>(i);
        std::memcpy(to.data(), from.data(), bytes);
    }
    const auto t2 = std::chrono::steady_clock::now();
    ::testing::Test::RecordProperty("checksum", to[7]);

    using ms = std::chrono::duration<double, std::milli>;
    const double capture = ms(t1 - t0).count() / kRounds;
    const double copy = ms(t2 - t1).count() / kRounds;
    std::cout << "capture 1280x760 (" << (capture_->usingSharedMemory() ? "XShm" : "XGetImage")
              << "): " << capture << " ms; memcpy of " << bytes << " bytes: " << copy << " ms\n";
    RecordProperty("capture_ms", std::to_string(capture));
    RecordProperty("memcpy_ms", std::to_string(copy));
}

}  // namespace
}  // namespace brenvale::platform::x11
