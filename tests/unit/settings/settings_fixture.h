#pragma once

// What each settings test builds its settings over: the program's windows at their design values,
// a data folder of the test's own and dialogs that only record; the controls by kind and name,
// and the settings' files read and written whole.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/windows.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/headless_dialogs.h"
#include "testbed/temp_folder.h"

namespace brenvale::settings::testing {

// `Settings` is the settings under test, made by the test's SetUp over these windows.
template <typename Settings>
struct SettingsTest : ::testing::Test {
    testbed::TempFolder folder;
    std::vector<std::unique_ptr<forms::Form>> windows = app::createWindows();
    forms::Form& main = window("TFmMain");
    forms::HeadlessDialogs dialogs;
    std::unique_ptr<Settings> settings;

    forms::Form& window(std::string_view name) {
        for (auto& w : windows)
            if (w->name() == name) return *w;
        throw std::out_of_range(std::string(name));
    }
    // The main window's controls.
    forms::CheckBox& box(std::string_view n) { return main.get<forms::CheckBox>(n); }
    forms::ComboBox& list(std::string_view n) { return main.get<forms::ComboBox>(n); }
    forms::MaskEdit& edit(std::string_view n) { return main.get<forms::MaskEdit>(n); }

    static std::string read(const std::filesystem::path& p) { return testbed::readBytes(p); }
    static void write(const std::filesystem::path& p, std::string_view text) {
        testbed::writeBytes(p, text);
    }
    // The settings' own file.
    std::string fileText() { return read(settings->file()); }
    void writeFile(std::string_view text) { write(settings->file(), text); }
};

}  // namespace brenvale::settings::testing
