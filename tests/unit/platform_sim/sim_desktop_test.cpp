#include <gtest/gtest.h>

#include <memory>

#include "platform/sim/sim_desktop.h"
#include "platform/sim/still_game.h"
#include "runtime/virtual_runtime.h"
#include "vision/hsv.h"
#include "vision/pixel_count.h"
#include "vision/similarity.h"
#include "vision/templates/synthetic_pack.h"

namespace brenvale::platform::sim {
namespace {

const vision::TemplateLibrary& library() {
    static const vision::TemplateLibrary l = [] {
        vision::TemplateLibrary lib;
        for (auto& p : vision::makeSyntheticPack()) lib.setPicture(p.name, p.image);
        return lib;
    }();
    return l;
}

struct Desk {
    runtime::VirtualRuntime rt;
    SimDesktop desktop{rt};
};

class EveryModel : public ::testing::TestWithParam<EmulatorProfile> {};

// At its native size a model draws the game pixel for pixel at its game origin; one pixel off in
// either direction, the fishing screen's marker is no longer where the test looks.
TEST_P(EveryModel, DrawsTheGameExactlyOnlyAtItsNativeSize) {
    const EmulatorProfile& p = GetParam();
    Desk d;
    auto game = std::make_shared<StillGame>(library(), StillScreen::Fishing);
    const auto w = d.desktop.addEmulator(
        {p.model, std::nullopt, {0, 0}, 0, 0, false, false, false, false, game});
    const base::Image picture = game->render();
    const base::Image surface = *d.desktop.windowSurface(w);
    EXPECT_EQ(surface.width(), p.nativeWidth);
    EXPECT_EQ(surface.height(), p.nativeHeight);
    EXPECT_TRUE(vision::cutOut(surface, {p.gameOrigin.x, p.gameOrigin.y, p.gameOrigin.x + 1280,
                                         p.gameOrigin.y + 720}) == picture);

    const base::Image& marker = library().picture("cxImageC_CastEkranKontrolu");
    const Point at{workingFromGame({0, 0})};
    // The marker's place in window pixels at the native layout.
    const base::Region place{1225 - at.x + p.gameOrigin.x, 58 - at.y + p.gameOrigin.y,
                             1235 - at.x + p.gameOrigin.x, 68 - at.y + p.gameOrigin.y};
    EXPECT_GT(vision::similarity(marker, vision::cutOut(surface, place)), 0.99);
    for (const auto& [dw, dh] :
         {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}, std::pair{2, 2}}) {
        ASSERT_TRUE(d.desktop.resize(w, p.nativeWidth + dw, p.nativeHeight + dh).ok());
        const base::Image off = *d.desktop.windowSurface(w);
        EXPECT_LT(vision::similarity(marker, vision::cutOut(off, place)), 0.99)
            << p.name << " " << dw << "," << dh;
    }
}

INSTANTIATE_TEST_SUITE_P(SimDesktop, EveryModel, ::testing::ValuesIn(emulatorProfiles()),
                         [](const auto& param) {
                             std::string n;
                             for (char c : param.param.name)
                                 if (std::isalnum(static_cast<unsigned char>(c)) != 0) n += c;
                             return n;
                         });

TEST(SimDesktop, ZOrderMinimisedWindowsAndWhatLiesUnderAPoint) {
    Desk d;
    const auto a = d.desktop.addWindow({"A", Rect{0, 0, 100, 100}});
    const auto b = d.desktop.addWindow({"B", Rect{50, 50, 150, 150}});
    const auto c = d.desktop.addWindow({"C", Rect{60, 60, 70, 70}, {}, true});
    const auto list = d.desktop.topLevelWindows();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].handle, c);
    EXPECT_EQ(list[0].outer, kMinimisedRect);
    EXPECT_EQ(d.desktop.windowAt({65, 65}), b);  // C is minimised
    EXPECT_EQ(d.desktop.windowAt({10, 10}), a);
    EXPECT_EQ(d.desktop.windowAt({-1, 10}), kNoWindow);
    ASSERT_TRUE(d.desktop.bringToTop(a).ok());
    EXPECT_EQ(d.desktop.windowAt({65, 65}), a);
    d.desktop.close(a);
    EXPECT_FALSE(d.desktop.info(a).has_value());
    EXPECT_FALSE(d.desktop.resize(a, 10, 10).ok());
    EXPECT_EQ(d.desktop.findByTitle("B")->handle, b);
    EXPECT_FALSE(d.desktop.findByTitle("b").has_value());
}

TEST(SimDesktop, ADesktopCaptureShowsWhatIsOnTopAndBlackOffTheScreen) {
    Desk d;
    d.desktop.addWindow({"Below", Rect{0, 0, 100, 100}, {0, 200, 0}});
    d.desktop.addWindow({"Above", Rect{50, 50, 100, 100}, {200, 0, 0}});
    const auto img = d.desktop.captureDesktop(Rect{-10, 40, 90, 90});
    ASSERT_TRUE(img.ok());
    EXPECT_EQ(img.value().pixel(5, 0), (base::Rgb{0, 0, 0}));      // x -5: off the screen
    EXPECT_EQ(img.value().pixel(20, 5), (base::Rgb{0, 200, 0}));   // (10, 45)
    EXPECT_EQ(img.value().pixel(80, 45), (base::Rgb{200, 0, 0}));  // (70, 85)
}

TEST(SimDesktop, PressesReachTheGameAtGamePixelsAndARecordKeepsTheirTimes) {
    Desk d;
    auto game = std::make_shared<StillGame>(library(), StillScreen::Sea);
    const auto w = d.desktop.addEmulator({EmulatorModel::LDPlayer4,
                                          std::nullopt,
                                          {100, 100},
                                          0,
                                          0,
                                          false,
                                          false,
                                          false,
                                          false,
                                          game});
    const auto& p = profile(EmulatorModel::LDPlayer4);
    // A click at (1154, 704) of the window lands on game pixel (1154 - L, 704 - T).
    ASSERT_TRUE(d.desktop.setCursorPos({100 + 1154, 100 + 704}).ok());
    d.rt.advance(std::chrono::milliseconds(30));
    ASSERT_TRUE(d.desktop.leftButtonDown().ok());
    EXPECT_TRUE(d.desktop.leftButtonPressed().value());
    d.rt.advance(std::chrono::milliseconds(200));
    ASSERT_TRUE(d.desktop.setCursorPos({100 + 1154, 100 + 900}).ok());  // dragged off the game
    ASSERT_TRUE(d.desktop.leftButtonUp().ok());
    ASSERT_TRUE(d.desktop.keyDown({0x1B, 1, false}).ok());
    const Point g{1154 - p.gameOrigin.x, 704 - p.gameOrigin.y};
    const std::vector<StillGame::Event> expected{{"move", g, 0},
                                                 {"down", g, 0},
                                                 {"move", {g.x, 900 - p.gameOrigin.y}, 0},
                                                 {"up", {g.x, 900 - p.gameOrigin.y}, 0},
                                                 {"key down", {}, 0x1B}};
    // The last move and release left the window: the pointer is then over the desktop.
    EXPECT_EQ(game->events.size(), 4u);
    EXPECT_TRUE(std::equal(game->events.begin(), game->events.end(), expected.begin()));
    const auto& log = d.desktop.inputLog();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[1].kind, InputKind::LeftDown);
    EXPECT_EQ(log[1].at.time_since_epoch(), std::chrono::milliseconds(30));
    EXPECT_EQ(log[1].target, w);
    EXPECT_EQ(log[3].at.time_since_epoch(), std::chrono::milliseconds(230));
    EXPECT_EQ(log[3].target, w);  // the release goes to the window that had the press
    EXPECT_EQ(log[4].target, kNoWindow);
}

TEST(SimDesktop, DraggingATitleBarMovesTheWindowAndAClickRaisesIt) {
    Desk d;
    const auto a = d.desktop.addWindow({"A", Rect{100, 100, 500, 400}});
    d.desktop.addWindow({"B", Rect{0, 0, 150, 150}});
    ASSERT_TRUE(d.desktop.setCursorPos({300, 110}).ok());  // A's title bar
    ASSERT_TRUE(d.desktop.leftButtonDown().ok());
    EXPECT_EQ(d.desktop.topLevelWindows().front().handle, a);
    ASSERT_TRUE(d.desktop.setCursorPos({250, 130}).ok());
    ASSERT_TRUE(d.desktop.leftButtonUp().ok());
    EXPECT_EQ(d.desktop.info(a)->outer, (Rect{50, 120, 450, 420}));
}

TEST(SimDesktop, TheAdvertPanelIsInsideTheCountsBox) {
    Desk d;
    const auto w =
        d.desktop.addEmulator({EmulatorModel::BlueStacks5,
                               std::nullopt,
                               {0, 0},
                               0,
                               0,
                               false,
                               false,
                               true,
                               false,
                               std::make_shared<StillGame>(library(), StillScreen::Fishing)});
    const base::Image surface = *d.desktop.windowSurface(w);
    // The count's region in window pixels under BlueStacks 5's crop (0, 3).
    EXPECT_GT(vision::countHsv(surface, {7, 8, 200, 77}, vision::HsvBox{20, 36, 68, 84, 74, 78}),
              30);
}

TEST(SimDesktop, HotKeysArriveOnTheNextPump) {
    Desk d;
    std::vector<int> got;
    d.desktop.setHandler([&](int id) { got.push_back(id); });
    const auto atom = d.desktop.addAtom("F9");
    ASSERT_TRUE(atom.ok());
    EXPECT_EQ(d.desktop.addAtom("F9").value(), atom.value());
    ASSERT_TRUE(d.desktop.registerHotKey(atom.value(), 0x78).ok());
    EXPECT_FALSE(d.desktop.registerHotKey(atom.value() + 1, 0x78).ok());
    EXPECT_TRUE(d.desktop.pressHotKey(0x78));
    EXPECT_FALSE(d.desktop.pressHotKey(0x79));
    EXPECT_TRUE(got.empty());
    d.rt.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(got, std::vector<int>{atom.value()});
}

TEST(SimDesktop, SystemSingleInstanceShellAndStore) {
    runtime::VirtualRuntime rt;
    auto desktop = std::make_shared<SimDesktop>(rt);
    desktop->setPixelsPerInch(120);
    Platform p = makeSimPlatform(desktop);
    EXPECT_EQ(p.system->screenPixelsPerInch(), 120);
    EXPECT_EQ(p.system->osVersion().major, 10);
    EXPECT_FALSE(p.system->isProcessElevated().value());

    auto lock = p.singleInstance->acquire("Brenvale");
    ASSERT_TRUE(lock.ok());
    EXPECT_NE(lock.value(), nullptr);
    EXPECT_EQ(p.singleInstance->acquire("Brenvale").value(), nullptr);
    lock = p.singleInstance->acquire("other");
    EXPECT_NE(p.singleInstance->acquire("Brenvale").value(), nullptr);

    // The simulated desktop never pretends to have started the program again.
    const auto relaunch = p.shell->relaunchElevated("/restart");
    ASSERT_FALSE(relaunch.ok());
    EXPECT_NE(relaunch.error().message.find("not available"), std::string::npos);
    desktop->setRelaunchRefused(true);
    EXPECT_EQ(p.shell->relaunchElevated("/restart").error().message,
              "The operation was canceled by the user.");
    EXPECT_EQ(desktop->shellLog().size(), 2u);
    EXPECT_EQ(desktop->shellLog()[0], (ShellRecord{"runas", "brenvale", "/restart"}));

    EXPECT_FALSE(p.userStore->read("id").value().has_value());
    ASSERT_TRUE(p.userStore->write("id", "42").ok());
    EXPECT_EQ(p.userStore->read("id").value(), std::optional<std::string>{"42"});
    EXPECT_EQ(p.input->keyForCharacter(U'a').value().virtualKey, 'A');
    EXPECT_TRUE(p.input->keyForCharacter(U'B').value().shift);
    EXPECT_EQ(p.input->scanCodeFor(0x1B), 1);
}

TEST(StillGame, PaintsGamePicturesAndLeavesChromeAndMissingOnesOut) {
    vision::TemplateLibrary lib = library();
    const std::vector<std::string_view> names{"cxImageC_CastEkranKontrolu", "cxImageC_BlueStacks5",
                                              "cxImage_BlueStacksCozunurluk"};
    const StillGame game(lib, names);
    EXPECT_EQ(game.painted(), std::vector<std::string>{"cxImageC_CastEkranKontrolu"});
    const base::Image pic = game.render();
    const Point at = gameFromWorking({1225, 58});
    EXPECT_TRUE(vision::cutOut(pic, {at.x, at.y, at.x + 10, at.y + 10}) ==
                lib.picture("cxImageC_CastEkranKontrolu"));
}

}  // namespace
}  // namespace brenvale::platform::sim
