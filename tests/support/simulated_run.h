#pragma once

// What the end-to-end tests share: the calm game they start from, and a fixture that starts the
// program on the simulated game, keeps its JSON lines and sets its controls by name.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/form.h"
#include "simulated_run/simulated_run.h"

namespace brenvale::e2e {

// A calm game: short and medium fights only, so every bite ends with a fish, one fish a bite, and
// no pop-ups or freezes unless a test adds them.
inline sim::Scenario calmGame(std::uint64_t seed) {
    sim::Scenario s;
    s.seed = seed;
    s.fightWeights = {6.0, 3.0, 0.0, 0.0, 0.0};
    s.multiHookChance = 0.0;
    return s;
}

struct SimulatedRunTest : ::testing::Test {
    std::unique_ptr<simulated_run::SimulatedRun> run;
    std::vector<std::string> json;

    // The program started on `scenario`, then each control of `settings` set (the process's bait
    // and power boxes off, say).
    void make(sim::Scenario scenario,
              std::initializer_list<std::pair<std::string_view, std::string_view>> settings = {}) {
        simulated_run::SimulatedRun::Options o;
        o.scenario = std::move(scenario);
        make(std::move(o), settings);
    }
    // The same with the run's other options (hooks, say).
    void make(simulated_run::SimulatedRun::Options options,
              std::initializer_list<std::pair<std::string_view, std::string_view>> settings = {}) {
        json.clear();
        run = std::make_unique<simulated_run::SimulatedRun>(std::move(options));
        run->onJson = [this](const std::string& line) { json.push_back(line); };
        run->startUp();
        for (const auto& [name, value] : settings) set(name, value);
    }
    void set(std::string_view name, std::string_view value) {
        ASSERT_EQ(run->setControl(name, value), std::nullopt) << name;
    }
    [[nodiscard]] std::string value(std::string_view name) const {
        return run->controlValue(name).value_or("?");
    }
    [[nodiscard]] std::string caption(std::string_view name) const {
        return run->app().mainForm().get(name).caption();
    }
    // How many of the run's lines hold `text`.
    [[nodiscard]] int jsonWith(std::string_view text) const {
        return static_cast<int>(std::count_if(json.begin(), json.end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos;
        }));
    }
    // A failed test shows the run's last lines.
    void TearDown() override {
        if (!HasFailure()) return;
        for (std::size_t i = json.size() > 60 ? json.size() - 60 : 0; i < json.size(); ++i)
            std::printf("%s\n", json[i].c_str());
    }
};

}  // namespace brenvale::e2e
