// The program's own check for a process that makes no progress while it keeps the watchdog
// happy.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/virtual_runtime.h"
#include "supervision/stuck_detector.h"

namespace brenvale::supervision {
namespace {

using namespace std::chrono_literals;

struct StuckDetectorTest : ::testing::Test {
    runtime::VirtualRuntime rt;
    base::Image screen{1280, 752, base::Rgb{10, 20, 30}};
    bool watching = true;
    std::vector<std::string> reasons;
    StuckDetector detector{rt, StuckLimits{}, [this]() -> const base::Image& { return screen; },
                           [this] { return watching; },
                           [this](const std::string& r) { reasons.push_back(r); }};

    void changeScreen() {
        static std::uint8_t n = 0;
        screen.setPixel(16 * (++n % 50), 0, base::Rgb{n, n, n});
    }
    // One pass of a loop: its steps and clicks, a few seconds long.
    void pass(bool screenMoves, std::vector<platform::Point> clicks) {
        for (const char* step : {"cast 2", "cast 3", "cast 17"}) {
            detector.stepChanged(step);
            rt.advance(1s);
        }
        for (const auto p : clicks) {
            if (screenMoves) changeScreen();
            detector.clicked(p);
            rt.advance(500ms);
        }
    }
};

TEST_F(StuckDetectorTest, AFrozenScreenTripsItWhileTheStepsAndClicksGoOn) {
    for (int i = 0; i < 100 && reasons.empty(); ++i)
        pass(false, {{1154, 704}, {700, 300}, {1249, 76}});
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_EQ(reasons[0], "The game showed the same screen for more than 5 minutes.");
    EXPECT_GT(rt.now().time_since_epoch(), 5min);
    EXPECT_LT(rt.now().time_since_epoch(), 5min + 20s);
}

TEST_F(StuckDetectorTest, TheSamePointPressedAgainAndAgainOnAStillScreenTripsIt) {
    for (int i = 0; i < 12; ++i) detector.clicked({1154, 704});
    EXPECT_TRUE(reasons.empty());
    detector.clicked({1155, 702});  // a few pixels off is the same point
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_NE(reasons[0].find("(1155,702) was pressed 13 times"), std::string::npos);
}

// A run of presses the process makes without looking (a list's arrow, thirty times) is no stuck
// game; the presses after it count from nothing, and the time limits still hold during it.
TEST_F(StuckDetectorTest, PressesMadeWithoutLookingAreLeftOutOfTheSamePointCount) {
    for (int i = 0; i < 5; ++i) detector.clicked({656, 646});
    detector.blindPresses(true);
    detector.blindPresses(true);  // runs nest
    for (int i = 0; i < 30; ++i) detector.clicked({656, 646});
    detector.blindPresses(false);
    for (int i = 0; i < 5; ++i) detector.clicked({656, 646});
    detector.blindPresses(false);
    EXPECT_TRUE(reasons.empty());
    for (int i = 0; i < 12; ++i) detector.clicked({656, 646});
    EXPECT_TRUE(reasons.empty());
    detector.clicked({656, 646});
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_NE(reasons[0].find("(656,646) was pressed 13 times"), std::string::npos);

    watching = false;
    detector.check();
    watching = true;
    reasons.clear();
    detector.blindPresses(true);
    for (int i = 0; i < 40 && reasons.empty(); ++i) {
        detector.clicked({656, 646});
        rt.advance(10s);
    }
    detector.blindPresses(false);
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_EQ(reasons[0], "The game showed the same screen for more than 5 minutes.");
}

TEST_F(StuckDetectorTest, NormalPlayAndAnIdleProgramNeverTripIt) {
    for (int i = 0; i < 2000; ++i) pass(true, {{1154, 704}, {1154, 704}, {700, 300}});
    watching = false;  // no process, or restart not active
    rt.advance(2h);
    for (int i = 0; i < 50; ++i) detector.clicked({1, 1});
    EXPECT_TRUE(reasons.empty());
}

TEST_F(StuckDetectorTest, AStepThatNeverChangesTripsIt) {
    detector.stepChanged("duel 9");
    for (int i = 0; i < 40 && reasons.empty(); ++i) {
        changeScreen();
        rt.advance(10s);
    }
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_EQ(reasons[0], "The process stayed at step \"duel 9\" for more than 5 minutes.");
}

}  // namespace
}  // namespace brenvale::supervision
