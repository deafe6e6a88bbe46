#pragma once

// What the window files of this folder share: the builders of the main window's pages and of the
// smaller windows, one source file each (windows_*.cpp), and the helpers that add their controls.
// Only app/'s own sources include it; callers use app/windows.h.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/windows.h"
#include "forms/controls.h"
#include "forms/form.h"

namespace brenvale::app::window_pages {

using forms::Button;
using forms::CheckBox;
using forms::ComboBox;
using forms::Control;
using forms::Label;
using forms::MaskEdit;
using forms::StatusBar;
namespace mc = main_controls;

inline std::string str(std::string_view s) {
    return std::string(s);
}

inline Button& button(forms::Form& f, std::string_view name, std::string caption) {
    return f.add<Button>(str(name), std::move(caption));
}

inline MaskEdit& edit(forms::Form& f, std::string_view name, std::string caption, std::string text,
                      bool visible = true) {
    auto& e = f.add<MaskEdit>(str(name), std::move(caption));
    e.setText(std::move(text));
    e.setVisible(visible);
    return e;
}

inline ComboBox& combo(forms::Form& f, std::string_view name, std::string caption,
                       std::vector<std::string> items, int index) {
    auto& c = f.add<ComboBox>(str(name), std::move(caption));
    c.setItems(std::move(items));
    c.setItemIndex(index);
    return c;
}

// The main window's pages: each returns the names of the controls it placed, top to bottom.
// windows_cast_page.cpp
std::vector<std::string> buildCastPage(forms::Form& f);
// windows_challenge.cpp
std::vector<std::string> buildChallengeRadarPage(forms::Form& f);
// windows_duel_page.cpp
std::vector<std::string> buildDuelPage(forms::Form& f);
std::vector<std::string> buildMultipleDuelPage(forms::Form& f);
// windows_event_pages.cpp
std::vector<std::string> buildGrandTournamentPage(forms::Form& f);
std::vector<std::string> buildLuckyLuresPage(forms::Form& f);
std::vector<std::string> buildBossHuntPage(forms::Form& f);
// windows_fishing_battle_page.cpp; `n` is the round, 1 to 5.
std::vector<std::string> buildFishingBattlePage(forms::Form& f);
std::vector<std::string> buildFbRoundPage(forms::Form& f, int n);
// windows_settings_pages.cpp
std::vector<std::string> buildSettingsPage(forms::Form& f);
std::vector<std::string> buildRestartPage(forms::Form& f);
std::vector<std::string> buildDeveloperPage(forms::Form& f);

// The other windows, each filled in its own form.
// windows_challenge.cpp
void buildChallengeWindow(forms::Form& f);
void buildChallengeFishRecordWindow(forms::Form& f);
// windows_duel_page.cpp
void buildCupDropWindow(forms::Form& f);
// windows_fishing_battle_page.cpp
void buildRadarValuesWindow(forms::Form& f);
void buildCastPowerWindow(forms::Form& f);
// windows_settings_pages.cpp
void buildSettingsMenus(forms::Form& f);
// windows_emulator_notices.cpp
void buildAdminWindow(forms::Form& f);
void buildEmulatorErrorWindow(forms::Form& f);
void buildNoEmulatorWindow(forms::Form& f);
void buildAdsWindow(forms::Form& f);

}  // namespace brenvale::app::window_pages
