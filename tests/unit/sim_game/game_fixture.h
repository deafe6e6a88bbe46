#pragma once

// What the program sees of the game: the working image (the game at (1, 32)), the screen tests
// as the processes state them, and clicks at the program's window points.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "base/image.h"
#include "base/region.h"
#include "runtime/virtual_runtime.h"
#include "sim/game/reelstorm_game.h"
#include "vision/template_library.h"

namespace brenvale::sim::testing {

// The pack every test paints from, loaded once per test program.
const vision::TemplateLibrary& pack();

// The game's picture as the capture shows it.
[[nodiscard]] base::Image workingImage(const base::Image& game);

[[nodiscard]] double similarityAt(const base::Image& working, std::string_view picture,
                                  base::Region region);
[[nodiscard]] int countAt(const base::Image& working, base::Region region,
                          const vision::HsvBox& box);

// A screen test: its name and whether it holds on a working image.
struct NamedTest {
    std::string name;
    std::function<bool(const base::Image&)> holds;
};
[[nodiscard]] const std::vector<NamedTest>& castScreenTests();
[[nodiscard]] bool holds(std::string_view test, const base::Image& working);

// The stars, class and score as the catch card readers read them.
struct CardReading {
    int stars = 0;
    std::string fishClass = "-";
    std::string score = "0";
};
[[nodiscard]] CardReading readCard(const base::Image& working);

class GameTest : public ::testing::Test {
protected:
    void start(Scenario scenario = {});
    [[nodiscard]] base::Image see() const { return workingImage(game->render()); }
    [[nodiscard]] bool sees(std::string_view test) const { return holds(test, see()); }
    // A click at the program's window point, landing a few pixels off as real clicks do.
    void click(platform::Point windowPoint, platform::Point off = {2, 5});
    void press(platform::Point windowPoint, platform::Point off = {2, 5});
    void release(platform::Point windowPoint, platform::Point off = {2, 5});
    void wait(Millis d) { rt.advance(d); }

    runtime::VirtualRuntime rt;
    std::unique_ptr<ReelstormGame> game;
};

}  // namespace brenvale::sim::testing
