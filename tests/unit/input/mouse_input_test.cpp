#include "input/mouse_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "forms/shared_state.h"
#include "runtime/silent_abort.h"
#include "runtime/virtual_runtime.h"
#include "tests/unit/input/fakes.h"

namespace brenvale::input {
namespace {

using namespace std::chrono_literals;
using platform::Rect;
using platform::WindowInfo;
using runtime::Instant;
using runtime::SilentAbort;
using Log = std::vector<std::string>;

constexpr platform::WindowHandle kEmulator = 7;
constexpr platform::WindowHandle kOther = 9;
const Rect kEmulatorRect{100, 50, 1380, 770};

// The emulator window on a desktop, with a recording pointer.
struct Desk {
    runtime::VirtualRuntime rt;
    forms::SharedState state;
    int readyShown = 0;
    runtime::Waits waits{rt, state.Durdur, [this] { ++readyShown; }};
    testing::FakeInputDevice device{rt};
    testing::FakeWindowSystem windows;
    std::vector<std::string> stops;
    MouseInput mouse{device, windows, waits, state, [this](const std::string& status) {
                         // What the stop button does to the run flag.
                         stops.push_back(status);
                         state.Durdur = false;
                     }};

    Desk() {
        state.Durdur = true;
        state.PencereIsmi = "BlueStacks App Player";
        state.ChromeKonum = kEmulatorRect;
        windows.windows = {{kEmulator, "BlueStacks App Player", false, kEmulatorRect},
                           {kOther, "Desktop", false, {0, 0, 1920, 1080}}};
    }

    [[nodiscard]] long nowMs() const { return rt.now().time_since_epoch().count(); }
};

struct MouseFixture : Desk, ::testing::Test {};

TEST(MouseInput, ClickPressesForSureTimesAHundredMsAndPutsThePointerBack) {
    struct Case {
        std::uint8_t Sure;
        Log expected;
    };
    const Case cases[] = {
        // No pause between press and release, but the 30 ms pauses around them stay.
        {0, {"30 move 300,400", "30 press", "30 release", "60 move 5,5"}},
        {3, {"30 move 300,400", "30 press", "330 release", "360 move 5,5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.Sure});
        Desk f;
        f.mouse.SimulateMouseClickYeni(300, 400, c.Sure);
        EXPECT_EQ(f.device.log, c.expected);
        EXPECT_TRUE(f.stops.empty());
    }
}

TEST_F(MouseFixture, UpwardDragSkipsRowTwelve) {
    // Column 1175 and row 325 + 10 of the window: screen (1275, 385).
    EXPECT_TRUE(mouse.MouseKaydir(1175, 325, 10, 2));
    const Log expected = {"0 move 1275,400",   "10 press",          "50 move 1275,399",
                          "60 move 1275,398",  "70 move 1275,396",  "80 move 1275,395",
                          "90 move 1275,394",  "100 move 1275,393", "110 move 1275,392",
                          "120 move 1275,391", "130 move 1275,390", "140 move 1275,389",
                          "150 move 1275,388", "160 move 1275,387", "170 move 1275,386",
                          "180 move 1275,385", "190 release"};
    EXPECT_EQ(device.log, expected);
    EXPECT_EQ(nowMs(), 190);
}

TEST_F(MouseFixture, DownwardDragVisitsEveryRow) {
    // Any value but 2 drags downwards.
    mouse.MouseKaydir(1175, 570, 0, 1);
    const Log expected = {"0 move 1275,605",   "10 press",          "50 move 1275,606",
                          "60 move 1275,607",  "70 move 1275,608",  "80 move 1275,609",
                          "90 move 1275,610",  "100 move 1275,611", "110 move 1275,612",
                          "120 move 1275,613", "130 move 1275,614", "140 move 1275,615",
                          "150 move 1275,616", "160 move 1275,617", "170 move 1275,618",
                          "180 move 1275,619", "190 move 1275,620", "200 release"};
    EXPECT_EQ(device.log, expected);
}

TEST_F(MouseFixture, HorizontalDragsGoFiveTimesFourHundredPixels) {
    struct Case {
        const char* SolSag;
        int endX;
    };
    // Window point (684, 629) is screen (784, 679).
    for (const Case& c : {Case{"sag", 1184}, Case{"sol", 384}}) {
        SCOPED_TRACE(c.SolSag);
        device.log.clear();
        const long start = nowMs();
        mouse.MouseKaydirSolSag(684, 629, c.SolSag);
        ASSERT_EQ(device.log.size(), 5u * (1 + 1 + 40 + 1));
        for (int drag = 0; drag < 5; ++drag) {
            const long t0 = start + drag * 1150L;
            const auto at = [&](int i) {
                return device.log[static_cast<std::size_t>(drag * 43 + i)];
            };
            EXPECT_EQ(at(0), std::to_string(t0 + 500) + " move 784,679");
            EXPECT_EQ(at(1), std::to_string(t0 + 600) + " press");
            EXPECT_EQ(at(2), std::to_string(t0 + 750) + " move " +
                                 std::to_string(784 + (c.endX - 784) / 40) + ",679");
            EXPECT_EQ(at(41),
                      std::to_string(t0 + 1140) + " move " + std::to_string(c.endX) + ",679");
            EXPECT_EQ(at(42), std::to_string(t0 + 1150) + " release");
        }
        EXPECT_EQ(nowMs() - start, 5750);
    }
}

TEST_F(MouseFixture, HorizontalDragWithAnyOtherTextDoesNothing) {
    for (const char* text : {"", "Sag", "right", "sag "}) {
        mouse.MouseKaydirSolSag(684, 629, text);
    }
    EXPECT_TRUE(device.log.empty());
    EXPECT_EQ(nowMs(), 0);
}

TEST_F(MouseFixture, StopDuringADragReleasesTheButtonAndAborts) {
    rt.schedule(Instant{95ms}, [this] { state.Durdur = false; });
    EXPECT_THROW(mouse.MouseKaydir(1175, 325, 0, 2), SilentAbort);
    ASSERT_FALSE(device.log.empty());
    EXPECT_EQ(device.log.back(), "95 release");
    EXPECT_EQ(device.log[device.log.size() - 2], "90 move 1275,384");
    EXPECT_EQ(readyShown, 1);
    EXPECT_TRUE(stops.empty());  // a plain stop, not a lost window
}

TEST_F(MouseFixture, StopDuringAClickHoldReleasesAndRestoresThePointer) {
    rt.schedule(Instant{200ms}, [this] { state.Durdur = false; });
    EXPECT_THROW(mouse.SimulateMouseClickYeni(300, 400, 5), SilentAbort);
    const Log expected = {"30 move 300,400", "30 press", "200 release", "200 move 5,5"};
    EXPECT_EQ(device.log, expected);
}

// The emulator window cannot take input: nothing is sent and everything stops.
TEST(MouseInput, InputGoesOnlyToAShownEmulatorUnderThePoint) {
    struct Case {
        const char* name;
        std::function<void(Desk&)> breakIt;
    };
    const Case cases[] = {
        {"window gone", [](Desk& f) { f.windows.windows.erase(f.windows.windows.begin()); }},
        {"title no longer matches",
         [](Desk& f) { f.windows.windows[0].title = "BlueStacks App Player 2"; }},
        {"minimised", [](Desk& f) { f.windows.windows[0].minimised = true; }},
        {"another window on top",
         [](Desk& f) {
             f.windows.windows.insert(f.windows.windows.begin(),
                                      WindowInfo{kOther + 1, "Notepad", false, {0, 0, 1920, 1080}});
         }},
        {"no emulator chosen", [](Desk& f) { f.state.PencereIsmi.clear(); }},
        {"moved since ChromeKonum was read",
         [](Desk& f) {
             f.windows.windows[0].outer = {2000, 50, 3280, 770};
         }},
    };
    using Gesture = std::function<void(MouseInput&)>;
    const std::pair<const char*, Gesture> gestures[] = {
        {"click", [](MouseInput& m) { m.SimulateMouseClickYeni(300, 400, 2); }},
        {"drag", [](MouseInput& m) { m.MouseKaydir(1175, 325, 0, 2); }},
        {"horizontal drag", [](MouseInput& m) { m.MouseKaydirSolSag(684, 629, "sag"); }},
    };
    for (const auto& [gestureName, gesture] : gestures) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(gestureName) + ": " + c.name);
            Desk f;
            c.breakIt(f);
            EXPECT_THROW(gesture(f.mouse), SilentAbort);
            EXPECT_TRUE(f.device.log.empty());
            EXPECT_EQ(f.stops, std::vector<std::string>{"Reelstorm has been closed."});
        }
    }
}

TEST_F(MouseFixture, InTheBackgroundACoveredEmulatorTakesThePressWhileItsProcessAnswers) {
    device.background = true;
    windows.ownerPath = "C:\\Emulator\\emulator.exe";
    windows.windows.insert(windows.windows.begin(),
                           WindowInfo{kOther + 1, "Notepad", false, {0, 0, 1920, 1080}});
    mouse.SimulateMouseClickYeni(300, 400, 1);
    EXPECT_EQ(device.aimed, kEmulator);
    EXPECT_TRUE(stops.empty());
    EXPECT_EQ(std::count_if(device.log.begin(), device.log.end(),
                            [](const std::string& l) { return l.ends_with("press"); }),
              1);

    windows.ownerPath.reset();  // the emulator's process is gone or out of reach
    device.log.clear();
    EXPECT_THROW(mouse.SimulateMouseClickYeni(300, 400, 1), SilentAbort);
    EXPECT_TRUE(device.log.empty());
    EXPECT_EQ(stops, std::vector<std::string>{"Reelstorm has been closed."});
}

TEST_F(MouseFixture, WindowClosedBetweenHorizontalDragsStopsBeforeTheNextPress) {
    rt.schedule(Instant{1500ms}, [this] { windows.windows.erase(windows.windows.begin()); });
    EXPECT_THROW(mouse.MouseKaydirSolSag(684, 629, "sol"), SilentAbort);
    EXPECT_EQ(std::count(device.log.begin(), device.log.end(), "600 press"), 1);
    EXPECT_EQ(device.log.size(), 43u);  // the first drag, whole; nothing of the second
    EXPECT_EQ(device.log.back(), "1150 release");
    EXPECT_EQ(stops, std::vector<std::string>{"Reelstorm has been closed."});
}

TEST_F(MouseFixture, ARefusedPointerCallStopsEverything) {
    device.refuseMoves = true;
    EXPECT_THROW(mouse.SimulateMouseClickYeni(300, 400, 1), SilentAbort);
    EXPECT_TRUE(device.log.empty());
    EXPECT_EQ(stops, std::vector<std::string>{"Reelstorm has been closed."});
}

TEST_F(MouseFixture, KeysNeedOnlyAShownEmulator) {
    mouse.ensureEmulatorShown();
    windows.windows[0].minimised = true;
    EXPECT_THROW(mouse.ensureEmulatorShown(), SilentAbort);
    EXPECT_EQ(stops, std::vector<std::string>{"Reelstorm has been closed."});
}

}  // namespace
}  // namespace brenvale::input
