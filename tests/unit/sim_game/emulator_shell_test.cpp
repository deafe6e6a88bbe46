// The emulator around the simulated game answers the restart presets' clicks for every model:
// the macro closes the game and starts it from the home screen's icon. The simulated emulators
// are laid out on their own, so a preset point that misses its button fails here.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "emulator/restart_presets.h"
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

// The preset row a user of the model loads: the longest preset name the model's name starts
// with ("NoxPlayer 6 (narrow side bar)" loads NoxPlayer 6's); none for a model no preset names.
const emulator::RestartPresetRow* presetRowFor(EmulatorModel model) {
    const std::string_view name = platform::sim::profile(model).name;
    const emulator::RestartPresetRow* best = nullptr;
    for (const auto& row : emulator::restartPresetRows()) {
        if (!name.starts_with(row.emulator)) continue;
        if (best == nullptr || row.emulator.size() > best->emulator.size()) best = &row;
    }
    return best;
}

// A game in the model's emulator, on a runtime of its own.
struct Emulator {
    Emulator(EmulatorModel of, Scenario s, int iconPlace) : model(of) {
        s.iconPlace = iconPlace;
        game = std::make_shared<ReelstormGame>(rt, pack(), std::move(s));
        shell = std::make_unique<EmulatorShell>(game, model, iconPlace);
    }
    // A press where the macro presses: on the game when the point shows it, else on the frame.
    void press(Point window) {
        const Point origin = platform::sim::profile(model).gameOrigin;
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
    [[nodiscard]] int count(GameEventKind kind) const { return game->log().count(kind); }

    EmulatorModel model;
    runtime::VirtualRuntime rt;
    std::shared_ptr<ReelstormGame> game;
    std::unique_ptr<EmulatorShell> shell;
};

class EmulatorShellTest : public ::testing::TestWithParam<ShellCase> {
protected:
    void start(Scenario s, int iconPlace) {
        emu = std::make_unique<Emulator>(GetParam().model, std::move(s), iconPlace);
        game = emu->game;
        shell = emu->shell.get();
    }
    // The preset of the model for the icon's place `place`.
    void replayPreset(int place) {
        const auto* row = presetRowFor(GetParam().model);
        ASSERT_NE(row, nullptr);
        for (const auto& p : emulator::restartPresets()) {
            if (p.row != row || p.place != place) continue;
            for (const auto& c : p.clicks())
                if (c) emu->press({c->x, c->y});
        }
    }
    void advance(Millis by) { emu->rt.advance(by); }

    std::unique_ptr<Emulator> emu;
    std::shared_ptr<ReelstormGame> game;
    EmulatorShell* shell = nullptr;
};

// What a macro click is for: the first opens the app switcher, the second closes the game's
// card there, the third goes home, and the varying one is the game's icon.
enum class ClickFor { Switcher, CloseCard, Home, Icon };

std::optional<ClickFor> clickFor(const emulator::RestartPresetRow& row, std::size_t click) {
    if (click == static_cast<std::size_t>(row.varyingClick)) return ClickFor::Icon;
    constexpr std::array kFixed{ClickFor::Switcher, ClickFor::CloseCard, ClickFor::Home};
    if (click < kFixed.size()) return kFixed[click];
    return std::nullopt;
}

TEST(EmulatorShellPresets, EveryPresetRowIsTheRowOfASimulatedEmulator) {
    for (const auto& row : emulator::restartPresetRows()) {
        bool found = false;
        for (const auto& p : platform::sim::emulatorProfiles())
            found = found || presetRowFor(p.model) == &row;
        EXPECT_TRUE(found) << row.emulator;
    }
}

// Each click of each preset of the model's row, pressed on its own in the view it is meant for,
// does what it is for.
TEST_P(EmulatorShellTest, EveryClickOfItsPresetsLandsOnTheButtonItIsFor) {
    const EmulatorModel model = GetParam().model;
    const auto* row = presetRowFor(model);
    ASSERT_NE(row, nullptr);
    for (const auto& preset : emulator::restartPresets()) {
        if (preset.row != row) continue;
        const auto clicks = preset.clicks();
        for (std::size_t i = 0; i < clicks.size(); ++i) {
            if (!clicks[i]) continue;
            SCOPED_TRACE(std::string(row->emulator) + " place " + std::to_string(preset.place) +
                         " click " + std::to_string(i + 1));
            const Point at{clicks[i]->x, clicks[i]->y};
            const auto meant = clickFor(*row, i);
            if (!meant) {
                ADD_FAILURE() << "a click the emulator has no button for";
                continue;
            }
            switch (*meant) {
                case ClickFor::Switcher: {
                    Emulator e(model, Scenario{}, preset.place);
                    e.press(at);
                    EXPECT_EQ(e.shell->view(), EmulatorShell::View::Switcher);
                    break;
                }
                case ClickFor::CloseCard: {
                    Emulator e(model, Scenario{}, preset.place);
                    e.press(platform::sim::shellLayout(model).openSwitcher);
                    ASSERT_EQ(e.shell->view(), EmulatorShell::View::Switcher);
                    e.press(at);
                    EXPECT_EQ(e.count(GameEventKind::AppClosed), 1);
                    EXPECT_EQ(e.shell->view(), EmulatorShell::View::Home);
                    break;
                }
                case ClickFor::Home: {
                    Emulator e(model, Scenario{}, preset.place);
                    e.press(at);
                    EXPECT_EQ(e.shell->view(), EmulatorShell::View::Home);
                    EXPECT_EQ(e.count(GameEventKind::AppClosed), 0);
                    break;
                }
                case ClickFor::Icon: {
                    Scenario s;
                    s.crashes.push_back(Millis{500});
                    Emulator e(model, s, preset.place);
                    e.rt.advance(Millis{600});
                    ASSERT_EQ(e.shell->view(), EmulatorShell::View::Home);
                    e.press(at);
                    EXPECT_EQ(e.shell->view(), EmulatorShell::View::Game);
                    EXPECT_EQ(e.count(GameEventKind::Relaunch), 1);
                    break;
                }
            }
        }
    }
}

TEST_P(EmulatorShellTest, TheMacroStartsACrashedGameFromItsIcon) {
    Scenario s;
    s.crashes.push_back(Millis{500});
    start(s, 3);
    advance(Millis{600});
    EXPECT_EQ(shell->view(), EmulatorShell::View::Home);
    replayPreset(3);
    advance(Millis{9000});
    EXPECT_EQ(shell->view(), EmulatorShell::View::Game);
    EXPECT_EQ(game->log().count(GameEventKind::Relaunch), 1);
    EXPECT_EQ(game->popup(), PopupKind::FirstOpen);
}

TEST_P(EmulatorShellTest, TheMacroClosesAFrozenGameAndStartsItAgain) {
    Scenario s;
    s.freezes.push_back({Millis{500}, std::nullopt});
    start(s, 5);
    advance(Millis{600});
    ASSERT_TRUE(game->frozen());
    replayPreset(5);
    advance(Millis{9000});
    EXPECT_FALSE(game->frozen());
    EXPECT_EQ(game->log().count(GameEventKind::AppClosed), 1);
    EXPECT_EQ(game->log().count(GameEventKind::Relaunch), 1);
}

TEST_P(EmulatorShellTest, ThePresetOfAnotherPlaceLeavesTheGameAway) {
    Scenario s;
    s.crashes.push_back(Millis{500});
    start(s, 2);
    advance(Millis{600});
    replayPreset(4);
    advance(Millis{9000});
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
