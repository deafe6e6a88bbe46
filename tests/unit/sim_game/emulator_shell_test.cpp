// The emulator around the simulated game answers the restart presets' clicks for every model:
// the macro closes the game and starts it from the home screen's icon.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game_fixture.h"
#include "sim/game/emulator_shell.h"

namespace brenvale::sim::testing {
namespace {

using platform::Point;
using platform::sim::EmulatorModel;

struct ShellCase {
    EmulatorModel model;
    std::string name;
};

class EmulatorShellTest : public ::testing::TestWithParam<ShellCase> {
protected:
    void start(Scenario s, int iconPlace) {
        s.iconPlace = iconPlace;
        game = std::make_shared<ReelstormGame>(rt, pack(), std::move(s));
        shell = std::make_unique<EmulatorShell>(game, GetParam().model, iconPlace);
    }
    // A press where the macro presses: on the game when the point shows it, else on the frame.
    void press(Point window) {
        const Point origin = platform::sim::profile(GetParam().model).gameOrigin;
        const Point g{window.x - origin.x, window.y - origin.y};
        if (g.x >= 0 && g.x < platform::sim::kGameWidth && g.y >= 0 &&
            g.y < platform::sim::kGameHeight) {
            shell->pointerDown(g);
            shell->pointerUp(g);
        } else {
            shell->framePress(window);
        }
        rt.advance(Millis{5000});
    }
    // The preset of the model for the icon's place `place`.
    void replayPreset(int place) {
        const auto* row = presetRowFor(GetParam().model);
        ASSERT_NE(row, nullptr);
        for (const auto& p : emulator::restartPresets()) {
            if (p.row != row || p.place != place) continue;
            for (const auto& c : p.clicks())
                if (c) press({c->x, c->y});
        }
    }

    runtime::VirtualRuntime rt;
    std::shared_ptr<ReelstormGame> game;
    std::unique_ptr<EmulatorShell> shell;
};

TEST_P(EmulatorShellTest, TheMacroStartsACrashedGameFromItsIcon) {
    Scenario s;
    s.crashes.push_back(Millis{500});
    start(s, 3);
    rt.advance(Millis{600});
    EXPECT_EQ(shell->view(), EmulatorShell::View::Home);
    replayPreset(3);
    rt.advance(Millis{9000});
    EXPECT_EQ(shell->view(), EmulatorShell::View::Game);
    EXPECT_EQ(game->log().count(GameEventKind::Relaunch), 1);
    EXPECT_EQ(game->popup(), PopupKind::FirstOpen);
}

TEST_P(EmulatorShellTest, TheMacroClosesAFrozenGameAndStartsItAgain) {
    Scenario s;
    s.freezes.push_back({Millis{500}, std::nullopt});
    start(s, 5);
    rt.advance(Millis{600});
    ASSERT_TRUE(game->frozen());
    replayPreset(5);
    rt.advance(Millis{9000});
    EXPECT_FALSE(game->frozen());
    EXPECT_EQ(game->log().count(GameEventKind::AppClosed), 1);
    EXPECT_EQ(game->log().count(GameEventKind::Relaunch), 1);
}

TEST_P(EmulatorShellTest, ThePresetOfAnotherPlaceLeavesTheGameAway) {
    Scenario s;
    s.crashes.push_back(Millis{500});
    start(s, 2);
    rt.advance(Millis{600});
    replayPreset(4);
    rt.advance(Millis{9000});
    EXPECT_EQ(shell->view(), EmulatorShell::View::Home);
    EXPECT_EQ(game->log().count(GameEventKind::Relaunch), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryModel, EmulatorShellTest,
    ::testing::Values(ShellCase{EmulatorModel::BlueStacks4, "BlueStacks4"},
                      ShellCase{EmulatorModel::BlueStacks4Compact, "BlueStacks4Compact"},
                      ShellCase{EmulatorModel::BlueStacks5, "BlueStacks5"},
                      ShellCase{EmulatorModel::BlueStacks5Pie64, "BlueStacks5Pie64"},
                      ShellCase{EmulatorModel::LDPlayer3, "LDPlayer3"},
                      ShellCase{EmulatorModel::LDPlayer4, "LDPlayer4"},
                      ShellCase{EmulatorModel::LDPlayer9, "LDPlayer9"},
                      ShellCase{EmulatorModel::NoxPlayer, "NoxPlayer7"},
                      ShellCase{EmulatorModel::NoxPlayerSideBar, "NoxPlayer6"},
                      ShellCase{EmulatorModel::NoxPlayerNarrowBar, "NoxPlayer6Narrow"},
                      ShellCase{EmulatorModel::MEmu, "MEmu"},
                      ShellCase{EmulatorModel::MEmuCompact, "MEmuCompact"}),
    [](const ::testing::TestParamInfo<ShellCase>& param) { return param.param.name; });

}  // namespace
}  // namespace brenvale::sim::testing
