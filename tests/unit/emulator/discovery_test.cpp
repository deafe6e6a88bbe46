#include <gtest/gtest.h>

#include "tests/support/case_name.h"

#include <string>
#include <vector>

#include "platform/sim/game_surface.h"
#include "tests/unit/emulator/rig.h"
#include "vision/similarity.h"

namespace brenvale::emulator {
namespace {

using platform::sim::EmulatorModel;
using platform::sim::EmulatorWindowLayout;
using platform::sim::StillScreen;
using testing::Rig;
using Lines = std::vector<std::string>;

struct KindCase {
    EmulatorModel model;
    int startWidth;  // the size the user left the window at
    int startHeight;
    const char* kind;
    int width;  // the size discovery ends with
    int height;
    int cropX;
    int cropY;
};

class EveryEmulator : public ::testing::TestWithParam<KindCase> {};

// Whatever size the window starts at, discovery finds the emulator's game size and a crop under
// which the working image shows the game at the same place for every emulator.
TEST_P(EveryEmulator, SizesTheWindowAndChoosesTheCropThatPutsTheGameInPlace) {
    const KindCase& c = GetParam();
    Rig rig;
    EmulatorWindowLayout desc;
    desc.model = c.model;
    desc.topLeft = {30, 15};
    desc.width = c.startWidth;
    desc.height = c.startHeight;
    auto game = rig.game(StillScreen::Fishing);
    desc.game = game;
    const auto w = rig.desktop.addEmulator(desc);
    rig.desktop.addWindow({"Notes", platform::Rect{0, 0, 400, 300}});  // over it, for now

    ASSERT_TRUE(rig.discover()) << ::testing::PrintToString(rig.ui.shown);
    EXPECT_TRUE(rig.ui.shown.empty());
    EXPECT_EQ(rig.cxMaskEdit11.text(), c.kind);
    EXPECT_EQ(rig.state.PencereIsmi, rig.desktop.info(w)->title);
    EXPECT_EQ(rig.cxMaskEdit10.text(), rig.state.PencereIsmi);
    const auto outer = rig.desktop.info(w)->outer;
    EXPECT_EQ(outer.width(), c.width);
    EXPECT_EQ(outer.height(), c.height);
    EXPECT_EQ(outer.left, 30);
    EXPECT_EQ(rig.capture.CropX, c.cropX);
    EXPECT_EQ(rig.capture.CropY, c.cropY);
    EXPECT_EQ(rig.desktop.topLevelWindows().front().handle, w);  // brought to the front

    EXPECT_TRUE(rig.castScreenMatches());
    // The whole game, pixel for pixel, at working (1, 32).
    const base::Image picture = game->render();
    const auto origin = platform::sim::kGameOriginInWorkingImage;
    const base::Image shown = vision::cutOut(
        rig.capture.ImageEnView1,
        {origin.x, origin.y, origin.x + picture.width(), origin.y + picture.height()});
    EXPECT_TRUE(shown == picture);
}

INSTANTIATE_TEST_SUITE_P(
    Discovery, EveryEmulator,
    ::testing::Values(
        KindCase{EmulatorModel::BlueStacks5, 1200, 700, "BlueStacks", 1314, 756, 0, 3},
        KindCase{EmulatorModel::BlueStacks5, 1314, 756, "BlueStacks", 1314, 756, 0, 3},
        KindCase{EmulatorModel::BlueStacks5Pie64, 1200, 700, "BlueStacks", 1282, 754, 0, 3},
        KindCase{EmulatorModel::BlueStacks4, 1000, 600, "BlueStacks", 1346, 764, -2, -6},
        KindCase{EmulatorModel::BlueStacks4Compact, 1000, 600, "BlueStacks", 1286, 760, -1, -6},
        KindCase{EmulatorModel::LDPlayer3, 900, 500, "LDPlayer", 1318, 758, 0, 0},
        KindCase{EmulatorModel::LDPlayer4, 900, 500, "LDPlayer", 1322, 758, 0, 1},
        KindCase{EmulatorModel::LDPlayer9, 900, 500, "LDPlayer", 1323, 758, 0, 1},
        KindCase{EmulatorModel::NoxPlayer, 1400, 800, "NoxPlayer", 1284, 758, -1, 2},
        KindCase{EmulatorModel::NoxPlayerSideBar, 1400, 800, "NoxPlayer", 1322, 754, -1, 4},
        KindCase{EmulatorModel::NoxPlayerNarrowBar, 1400, 800, "NoxPlayer", 1298, 754, -1, 4},
        KindCase{EmulatorModel::MEmu, 1280, 720, "MEmu", 1320, 753, 0, 4},
        KindCase{EmulatorModel::MEmuCompact, 1280, 720, "MEmu", 1281, 753, 0, 4}),
    ::brenvale::testsupport::CaseName{});

// Black and white pixels, as the service's pictures are to the comparison: far from any
// background.
base::Image noise(int w, int h, std::uint32_t seed) {
    base::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const auto v = static_cast<std::uint8_t>((seed >> 31) != 0 ? 255 : 0);
            img.setPixel(x, y, {v, v, v});
        }
    return img;
}

// Every screen the size probes know is enough; so are the BlueStacks markers once the service has
// delivered them.
TEST(Discovery, EachKnownScreenConfirmsTheSize) {
    for (const StillScreen screen :
         {StillScreen::Fishing, StillScreen::TaskList, StillScreen::TaskList2,
          StillScreen::HuntHome, StillScreen::BlueStacksMarkers}) {
        Rig rig;
        rig.library.setPicture("cxImage_BlueStacksCozunurluk", noise(20, 20, 1));
        rig.library.setPicture("cxImage_BlueStacksCozunurluk2", noise(15, 15, 2));
        rig.desktop.addEmulator({EmulatorModel::NoxPlayerSideBar,
                                 std::nullopt,
                                 {0, 0},
                                 900,
                                 600,
                                 false,
                                 false,
                                 false,
                                 false,
                                 rig.game(screen)});
        EXPECT_TRUE(rig.discover()) << static_cast<int>(screen);
        EXPECT_EQ(rig.capture.CropY, 4);
    }
}

TEST(Discovery, BlueStacks5LaysOutAgainOnlyAfterTheTitleBarDrags) {
    Rig rig;
    EmulatorWindowLayout desc;
    desc.model = EmulatorModel::BlueStacks5Pie64;
    desc.topLeft = {700, 40};
    desc.width = 1200;
    desc.height = 700;
    desc.relayoutOnlyAfterMove = true;
    desc.game = rig.game();
    const auto w = rig.desktop.addEmulator(desc);
    const auto t0 = rig.rt.now();

    ASSERT_TRUE(rig.discover()) << ::testing::PrintToString(rig.ui.shown);
    // Dragged by (-300, +8), then by (-300, -1).
    EXPECT_EQ(rig.desktop.info(w)->outer, (platform::Rect{100, 47, 1382, 801}));
    EXPECT_TRUE(rig.castScreenMatches());

    using K = platform::sim::InputKind;
    std::vector<std::pair<K, platform::Point>> presses;
    for (const auto& e : rig.desktop.inputLog())
        if (e.kind != K::Move) presses.emplace_back(e.kind, e.screen);
    const std::vector<std::pair<K, platform::Point>> expected{{K::LeftDown, {1300, 60}},
                                                              {K::LeftUp, {1000, 68}},
                                                              {K::LeftDown, {1000, 48}},
                                                              {K::LeftUp, {700, 47}}};
    EXPECT_EQ(presses, expected);
    // Two resizes of 3 s each, then the drag: 10 ms, 100 ms, 4 × 100 ms, up.
    const auto& log = rig.desktop.inputLog();
    EXPECT_EQ(log.front().at - t0, std::chrono::milliseconds(6000));
    const auto firstUp =
        std::find_if(log.begin(), log.end(), [](const auto& e) { return e.kind == K::LeftUp; });
    EXPECT_EQ(firstUp->at - t0, std::chrono::milliseconds(6000 + 10 + 100 + 400));
    EXPECT_EQ(log.back().at - t0, std::chrono::milliseconds(6000 + 510 + 10 + 10 + 10 + 40 + 10));
    EXPECT_FALSE(rig.desktop.leftButtonPressed().value());
}

struct ReportCase {
    const char* name;
    EmulatorModel model;
    StillScreen screen;
    bool advert;
    bool programElevated;
    Lines shown;
};

class Reports : public ::testing::TestWithParam<ReportCase> {};

// A window whose game is never recognised ends in an advice window, the stop and the abort.
TEST_P(Reports, AnUnrecognisedGameExplainsAndStops) {
    const ReportCase& c = GetParam();
    Rig rig;
    rig.state.ProgramYoneticiOlarakCalisti = c.programElevated;
    EmulatorWindowLayout desc;
    desc.model = c.model;
    desc.topLeft = {700, 20};  // room for BlueStacks 5's title-bar drags to the left
    desc.advertPanel = c.advert;
    desc.game = rig.game(c.screen);
    rig.desktop.addEmulator(desc);
    EXPECT_FALSE(rig.discover());
    EXPECT_EQ(rig.ui.shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Discovery, Reports,
                         ::testing::Values(ReportCase{"Bs5Sea",
                                                      EmulatorModel::BlueStacks5,
                                                      StillScreen::Sea,
                                                      false,
                                                      false,
                                                      {"emulator error +admin", "stop"}},
                                           ReportCase{"Bs5SeaElevated",
                                                      EmulatorModel::BlueStacks5,
                                                      StillScreen::Sea,
                                                      false,
                                                      true,
                                                      {"emulator error", "stop"}},
                                           ReportCase{"Bs5Advert",
                                                      EmulatorModel::BlueStacks5,
                                                      StillScreen::Fishing,
                                                      true,
                                                      false,
                                                      {"advert", "stop"}},
                                           ReportCase{"Bs4Sea",
                                                      EmulatorModel::BlueStacks4,
                                                      StillScreen::Sea,
                                                      false,
                                                      false,
                                                      {"emulator error +admin", "stop"}},
                                           ReportCase{"LdSea",
                                                      EmulatorModel::LDPlayer4,
                                                      StillScreen::Sea,
                                                      false,
                                                      false,
                                                      {"emulator error", "stop"}},
                                           ReportCase{"NoxSea",
                                                      EmulatorModel::NoxPlayer,
                                                      StillScreen::Sea,
                                                      false,
                                                      false,
                                                      {"emulator error", "stop"}},
                                           ReportCase{"MEmuSea",
                                                      EmulatorModel::MEmu,
                                                      StillScreen::Sea,
                                                      false,
                                                      false,
                                                      {"emulator error", "stop"}}),
                         [](const auto& param) { return std::string(param.param.name); });

const std::string kMEmuNaming =
    "message: Please use the \"Multi-Memu\" shortcut to change the name of the Emulator to "
    "\"MEmu1 or MEmu2 or MEmu3 ...\"";

struct NoWindowCase {
    const char* name;
    std::vector<std::string> titles;  // bottom first
    std::vector<bool> minimised;
    Lines shown;
};

class NoUsableWindow : public ::testing::TestWithParam<NoWindowCase> {};

TEST_P(NoUsableWindow, EndsInTheNoEmulatorWindowOrTheMEmuNamingMessage) {
    const NoWindowCase& c = GetParam();
    Rig rig;
    for (std::size_t i = 0; i < c.titles.size(); ++i) {
        EmulatorWindowLayout desc;
        desc.model = EmulatorModel::BlueStacks5;
        desc.title = c.titles[i];
        desc.minimised = i < c.minimised.size() && c.minimised[i];
        desc.game = rig.game();
        rig.desktop.addEmulator(desc);
    }
    rig.state.Durdur = true;
    EXPECT_FALSE(rig.discover());
    EXPECT_EQ(rig.ui.shown, c.shown);
    EXPECT_EQ(rig.state.PencereIsmi, "");
}

INSTANTIATE_TEST_SUITE_P(
    Discovery, NoUsableWindow,
    ::testing::Values(
        NoWindowCase{"Nothing", {}, {}, {"no emulator", "stop"}},
        NoWindowCase{
            "MultiManager", {"bluestacks multi instance manager"}, {}, {"no emulator", "stop"}},
        NoWindowCase{"Keymap", {"BlueStacks Keymap Overlay"}, {}, {"no emulator", "stop"}},
        NoWindowCase{"Server", {"BLUESTACKS SERVER"}, {}, {"no emulator", "stop"}},
        NoWindowCase{"Android", {"BlueStacks Android PluginAndroid"}, {}, {"no emulator", "stop"}},
        NoWindowCase{"FiveSpace", {"Bluestacks 5 Pie 64 Beta"}, {}, {"no emulator", "stop"}},
        NoWindowCase{"Minimised", {"BlueStacks App Player"}, {true}, {"no emulator", "stop"}},
        // The highest emulator is minimised: its kind is chosen, its title is not taken.
        NoWindowCase{"MinimisedAboveAnother",
                     {"LDPlayer", "BlueStacks App Player"},
                     {false, true},
                     {"no emulator", "stop"}},
        NoWindowCase{
            "TwoKindsInOneTitle", {"BlueStacks to LDPlayer importer"}, {}, {"no emulator", "stop"}},
        NoWindowCase{"MEmuUnnamed", {"MEmu Play"}, {}, {kMEmuNaming}},
        NoWindowCase{"MEmuLowerCase", {"memu multi-instance"}, {}, {kMEmuNaming}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Discovery, TheEmulatorHighestInTheZOrderIsUsedAndAClickSwitchesIt) {
    Rig rig;
    const auto ld = rig.desktop.addEmulator({EmulatorModel::LDPlayer4,
                                             std::nullopt,
                                             {0, 0},
                                             0,
                                             0,
                                             false,
                                             false,
                                             false,
                                             false,
                                             rig.game()});
    const auto bs = rig.desktop.addEmulator({EmulatorModel::BlueStacks5,
                                             std::nullopt,
                                             {200, 200},
                                             0,
                                             0,
                                             false,
                                             false,
                                             false,
                                             false,
                                             rig.game()});
    ASSERT_TRUE(rig.discover());
    EXPECT_EQ(rig.cxMaskEdit11.text(), "BlueStacks");

    // The user clicks the LDPlayer window where BlueStacks does not cover it.
    (void)rig.desktop.setCursorPos({100, 100});
    (void)rig.desktop.leftButtonDown();
    (void)rig.desktop.leftButtonUp();
    ASSERT_TRUE(rig.discover());
    EXPECT_EQ(rig.cxMaskEdit11.text(), "LDPlayer");
    EXPECT_EQ(rig.desktop.topLevelWindows().front().handle, ld);
    EXPECT_NE(rig.desktop.topLevelWindows().front().handle, bs);
}

// "Not found" is not a position: an emulator at the very bottom of a long list still counts.
TEST(Discovery, AnEmulatorThatIsTheBottomWindowCounts) {
    Rig rig;
    rig.desktop.addEmulator(
        {EmulatorModel::MEmu, std::nullopt, {0, 0}, 0, 0, false, false, false, false, rig.game()});
    for (int i = 0; i < 3; ++i)
        rig.desktop.addWindow({"Window " + std::to_string(i), platform::Rect{0, 0, 50, 50}});
    ASSERT_TRUE(rig.discover());
    EXPECT_EQ(rig.cxMaskEdit11.text(), "MEmu");
}

struct OverrideCase {
    const char* name;
    EmulatorModel model;
    const char* x;
    const char* y;
    bool visible;
    bool found;
    int cropX;
    int cropY;
};

class CropOverride : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(CropOverride, VisibleEditsReplaceTheCrop) {
    const OverrideCase& c = GetParam();
    Rig rig;
    rig.cxMaskEdit5.setText(c.x);
    rig.cxMaskEdit6.setText(c.y);
    rig.cxMaskEdit5.setVisible(c.visible);
    rig.cxMaskEdit6.setVisible(c.visible);
    EmulatorWindowLayout desc;
    desc.model = c.model;
    desc.game = rig.game();
    rig.desktop.addEmulator(desc);
    EXPECT_EQ(rig.discover(), c.found) << ::testing::PrintToString(rig.ui.shown);
    if (c.found) {
        EXPECT_EQ(rig.capture.CropX, c.cropX);
        EXPECT_EQ(rig.capture.CropY, c.cropY);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Discovery, CropOverride,
    ::testing::Values(
        OverrideCase{"Hidden", EmulatorModel::LDPlayer4, "-2", "-6", false, true, 0, 1},
        OverrideCase{"Bs5", EmulatorModel::BlueStacks5, "-2", "-6", true, true, -2, -6},
        OverrideCase{"Bs4", EmulatorModel::BlueStacks4, "-2", "-6", true, true, -2, -6},
        OverrideCase{"Ld", EmulatorModel::LDPlayer3, "7", "9", true, true, 7, 9},
        OverrideCase{"MEmu", EmulatorModel::MEmu, "0", "4", true, true, 0, 4},
        OverrideCase{"NotANumberKeepsTheCrop", EmulatorModel::LDPlayer9, "x", "", true, true, 0, 1},
        // Nox applies it before its probes, so a wrong override spoils them.
        OverrideCase{"NoxProbesWithIt", EmulatorModel::NoxPlayer, "5", "7", true, false, 0, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Discovery, AnElevatedLdPlayerNeedsTheProgramElevatedToo) {
    Rig rig;
    EmulatorWindowLayout desc;
    desc.model = EmulatorModel::LDPlayer9;
    desc.elevated = true;
    desc.game = rig.game();
    rig.desktop.addEmulator(desc);
    EXPECT_FALSE(rig.discover());
    EXPECT_EQ(rig.ui.shown, (Lines{"emulator error +admin", "stop"}));

    Rig elevated;
    elevated.desktop.setProgramElevated(true);
    elevated.state.ProgramYoneticiOlarakCalisti = true;
    desc.game = elevated.game();
    elevated.desktop.addEmulator(desc);
    ASSERT_TRUE(elevated.discover());
    EXPECT_EQ(elevated.capture.CropY, 1);
}

TEST(Discovery, UnknownLdPlayerVersionIsGenerationThree) {
    Rig rig;
    EmulatorWindowLayout desc;
    desc.model = EmulatorModel::LDPlayer3;
    desc.game = rig.game();
    rig.desktop.addEmulator(desc);
    rig.desktop.removeFileVersion(
        std::string(platform::sim::profile(EmulatorModel::LDPlayer3).executable));
    ASSERT_TRUE(rig.discover());
    EXPECT_EQ(rig.capture.CropY, 0);
}

TEST(Discovery, BeforeWindows7TheBlueStacksBranchEndsAtOnce) {
    Rig rig;
    rig.desktop.setOsVersion({"Windows Vista Business", 6, 0, 6002});
    rig.capture.CropX = 11;
    rig.capture.CropY = 12;
    EmulatorWindowLayout desc;
    desc.model = EmulatorModel::BlueStacks5;
    desc.width = 1000;
    desc.height = 600;
    const auto w = rig.desktop.addEmulator(desc);
    ASSERT_TRUE(rig.discover());
    EXPECT_EQ(rig.capture.CropX, 11);  // kept, as nothing was chosen
    EXPECT_EQ(rig.capture.CropY, 12);
    EXPECT_EQ(rig.desktop.info(w)->outer.width(), 1000);
    EXPECT_FALSE(rig.state.Durdur);
}

TEST(Discovery, AStopDuringTheWaitsEndsDiscovery) {
    Rig rig;
    EmulatorWindowLayout desc;
    desc.model = EmulatorModel::BlueStacks5;
    desc.width = 1000;
    desc.height = 600;
    desc.game = rig.game();
    rig.desktop.addEmulator(desc);
    rig.rt.scheduleAfter(std::chrono::milliseconds(1500), [&] { rig.state.Durdur = false; });
    EXPECT_FALSE(rig.discover());
    EXPECT_EQ(rig.rt.now().time_since_epoch(), std::chrono::milliseconds(1500));
}

TEST(Discovery, LightDiscoveryOnlyTakesTheTitleAndRaisesTheWindow) {
    Rig rig;
    EmulatorWindowLayout desc;
    desc.model = EmulatorModel::NoxPlayer;
    desc.width = 1000;
    desc.height = 600;
    const auto w = rig.desktop.addEmulator(desc);
    rig.desktop.addWindow({"Browser", platform::Rect{0, 0, 500, 500}});
    rig.discovery.PencereKontrolu2(true);
    EXPECT_EQ(rig.state.PencereIsmi, "NoxPlayer");
    EXPECT_EQ(rig.desktop.topLevelWindows().front().handle, w);
    EXPECT_EQ(rig.desktop.info(w)->outer.width(), 1000);
    EXPECT_TRUE(rig.ui.shown.empty());
}

}  // namespace
}  // namespace brenvale::emulator
