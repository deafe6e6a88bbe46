#include "input/unit_routines.h"

#include <gtest/gtest.h>

#include "tests/support/fake_system_info.h"
#include "tests/unit/input/fakes.h"

namespace brenvale::input {
namespace {

TEST(KarakterSay, CountsFromTheSecondCharacterWithOverlaps) {
    struct Case {
        const char* pattern;
        const char* text;
        int count;
    };
    const Case cases[] = {
        {"-", "a-b-c", 2},  // at positions 2 and 4
        {"-", "-a-bc", 1},  // at 1 and 3: the first character is never searched
        {"aa", "aaaa", 2},  // overlapping, but not the one at the first character
        {"-", "--", 1},    {"-", "-", 0},    {".", "4.2.10.1", 3}, {"-", "", 0},
        {"", "abc", 0},    {"abc", "ab", 0}, {"b", "abc", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KarakterSay(c.pattern, c.text), c.count) << c.pattern << " in " << c.text;
    }
}

TEST(SystemQuestions, ElevationIsFalseWhenTheSystemCannotSay) {
    testsupport::FakeSystemInfo system;
    system.elevated = true;
    EXPECT_TRUE(IsProcessElevated(system));
    system.elevated = false;
    EXPECT_FALSE(IsProcessElevated(system));
    system.elevated = base::Error{"token not readable"};
    EXPECT_FALSE(IsProcessElevated(system));

    system.pixelsPerInch = 120;
    EXPECT_EQ(ScreenPixelsPerInch(system), 120);
}

TEST(FileVersionText, FourNumbersOrAnErrorNamingTheFile) {
    testing::FakeWindowSystem windows;
    windows.versions.emplace("C:/LDPlayer/dnplayer.exe", std::string("9.0.45.1"));
    windows.versions.emplace("C:/odd.exe", std::string("9.0"));
    windows.versions.emplace("C:/text.exe", std::string("v9.0.1.2"));

    const auto good = FileVersionText(windows, "C:/LDPlayer/dnplayer.exe");
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(*good, "9.0.45.1");

    for (const char* file : {"C:/missing.exe", "C:/odd.exe", "C:/text.exe"}) {
        const auto bad = FileVersionText(windows, file);
        ASSERT_FALSE(bad.ok()) << file;
        EXPECT_NE(bad.error().message.find(file), std::string::npos) << bad.error().message;
    }
}

}  // namespace
}  // namespace brenvale::input
