#include <gtest/gtest.h>

#include "tests/support/case_name.h"

#include <optional>
#include <string>
#include <vector>

#include "emulator/window_search.h"
#include "platform/sim/sim_desktop.h"
#include "runtime/virtual_runtime.h"

namespace brenvale::emulator {
namespace {

// A desktop holding plain windows with these titles, the first on top.
struct Desk {
    explicit Desk(const std::vector<std::string>& topDown) {
        for (auto it = topDown.rbegin(); it != topDown.rend(); ++it)
            desktop.addWindow({*it, platform::Rect{0, 0, 100, 100}});
    }
    runtime::VirtualRuntime rt;
    platform::sim::SimDesktop desktop{rt};
};

struct SiraCase {
    std::vector<std::string> topDown;
    const char* fragment;
    std::optional<int> position;
};

class Sira : public ::testing::TestWithParam<SiraCase> {};

TEST_P(Sira, NumbersFromTheTopAndSaysNotFoundApart) {
    Desk d(GetParam().topDown);
    EXPECT_EQ(FindWindowExtdSira(d.desktop, GetParam().fragment), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(
    WindowSearch, Sira,
    ::testing::Values(SiraCase{{"Editor", "LDPlayer-1", "Browser"}, "LDPlayer", 2},
                      SiraCase{{"Editor", "Browser", "ldplayer"}, "LDPlayer", 3},
                      SiraCase{{"Editor", "Browser", "Mail"}, "LDPlayer", std::nullopt},
                      SiraCase{{}, "BlueStacks", std::nullopt},
                      SiraCase{
                          {"BlueStacks Multi Instance Manager", "BlueStacks 2"}, "BlueStacks", 2},
                      SiraCase{{"(MEmu1)", "MEmu"}, "(MEmu", 1}),
    ::brenvale::testsupport::CaseName{});

struct KindCase {
    std::vector<std::string> topDown;
    EmulatorKind kind;
};

class Choice : public ::testing::TestWithParam<KindCase> {};

TEST_P(Choice, TheHighestEmulatorWinsAndATieChoosesNone) {
    Desk d(GetParam().topDown);
    EXPECT_EQ(chooseKind(d.desktop), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    WindowSearch, Choice,
    ::testing::Values(
        KindCase{{"NoxPlayer", "BlueStacks App Player"}, EmulatorKind::NoxPlayer},
        KindCase{{"Browser", "BlueStacks App Player", "NoxPlayer"}, EmulatorKind::BlueStacks},
        KindCase{{"Browser", "Mail", "(MEmu2)"}, EmulatorKind::MEmu},  // bottom-most counts
        KindCase{{"MEmu Play", "Browser"}, EmulatorKind::None},
        KindCase{{"BLUESTACKS KEYMAP", "LDPlayer"}, EmulatorKind::LDPlayer},
        KindCase{{"NoxPlayer and LDPlayer side by side", "BlueStacks"}, EmulatorKind::None},
        KindCase{{}, EmulatorKind::None}),
    ::brenvale::testsupport::CaseName{});

struct ExcludedCase {
    const char* title;
    bool excluded;
};

class Excluded : public ::testing::TestWithParam<ExcludedCase> {};

TEST_P(Excluded, BlueStacksAuxiliaryWindowsInAnyLetterCase) {
    EXPECT_EQ(isExcludedTitle(GetParam().title), GetParam().excluded);
}

INSTANTIATE_TEST_SUITE_P(
    WindowSearch, Excluded,
    ::testing::Values(ExcludedCase{"BlueStacks Multi Instance Manager", true},
                      ExcludedCase{"bluestacks multi-instance", true},
                      ExcludedCase{"BlueStacks Keymap", true},
                      ExcludedCase{"BlueStacks Server", true},
                      ExcludedCase{"bLuEsTaCkS aNdRoId PluginAndroid", true},
                      ExcludedCase{"BlueStacks 5 Pie 64 Beta", true},
                      ExcludedCase{"BlueStacks 5", false},  // no space after the 5
                      ExcludedCase{"BlueStacks App Player", false},
                      ExcludedCase{"BlueStacks 2", false}, ExcludedCase{"LDPlayer", false}),
    ::brenvale::testsupport::CaseName{});

struct OsCase {
    platform::OsVersion os;
    bool windows10Path;
};

class Os : public ::testing::TestWithParam<OsCase> {};

TEST_P(Os, TheVersionNumberDecides) {
    EXPECT_EQ(takesWindows10Path(GetParam().os), GetParam().windows10Path);
}

INSTANTIATE_TEST_SUITE_P(WindowSearch, Os,
                         ::testing::Values(OsCase{{"Windows 10 Pro", 10, 0, 19045}, true},
                                           OsCase{{"Windows 11 Home", 10, 0, 22631}, true},
                                           OsCase{{"Windows 8.1 Pro", 6, 3, 9600}, true},
                                           OsCase{{"Windows 7 Ultimate", 6, 1, 7601}, true},
                                           OsCase{{"Windows Vista Business", 6, 0, 6002}, false},
                                           OsCase{{"Windows XP", 5, 1, 2600}, false},
                                           OsCase{{"Linux 6.8.0", 6, 8, 0}, true},
                                           OsCase{{"Linux 3.10", 3, 10, 0}, true}),
                         ::brenvale::testsupport::CaseName{});

TEST(WindowSearch, ChromeKonumFollowsTheExactTitleOnly) {
    Desk d({"LDPlayer-1"});
    forms::SharedState state;
    state.ChromeKonum = platform::Rect{1, 2, 3, 4};
    state.PencereIsmi = "LDPlayer";
    ChromeKonumYakala(d.desktop, state);
    EXPECT_EQ(state.ChromeKonum, (platform::Rect{1, 2, 3, 4}));
    state.PencereIsmi = "LDPlayer-1";
    ChromeKonumYakala(d.desktop, state);
    EXPECT_EQ(state.ChromeKonum, (platform::Rect{0, 0, 100, 100}));
}

TEST(WindowSearch, ProcessPathOfAnElevatedWindowIsAnError) {
    runtime::VirtualRuntime rt;
    platform::sim::SimDesktop desktop(rt);
    desktop.addEmulator({platform::sim::EmulatorModel::LDPlayer9,
                         std::nullopt,
                         {0, 0},
                         0,
                         0,
                         false,
                         true,
                         false,
                         false,
                         nullptr});
    forms::SharedState state;
    state.PencereIsmi = "LDPlayer";
    const auto denied = GetCurrentActiveProcessPath(desktop, state);
    ASSERT_FALSE(denied.ok());
    EXPECT_EQ(denied.error().message, "Access is denied.");
    desktop.setProgramElevated(true);
    const auto path = GetCurrentActiveProcessPath(desktop, state);
    ASSERT_TRUE(path.ok());
    EXPECT_EQ(desktop.fileVersion(path.value()).value(), "9.0.68.0");
    state.PencereIsmi = "Gone";
    EXPECT_FALSE(GetCurrentActiveProcessPath(desktop, state).ok());
}

}  // namespace
}  // namespace brenvale::emulator
