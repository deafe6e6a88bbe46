#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "forms/shared_state.h"

namespace brenvale::app {

// Virtual-key codes of the keys the shell listens to (the values the desktop uses for them).
namespace vk {
inline constexpr int F2 = 0x71;
inline constexpr int F4 = 0x73;
inline constexpr int F5 = 0x74;
inline constexpr int F6 = 0x75;
inline constexpr int F7 = 0x76;
inline constexpr int F8 = 0x77;
inline constexpr int F9 = 0x78;
inline constexpr int F10 = 0x79;
inline constexpr int F12 = 0x7B;
}  // namespace vk

// The start buttons of the processes, each with the hook its process fills.
enum class StartButton {
    Cast,
    Duel,
    MultipleDuel,
    FishingBattle,
    CupDrop,
    LuckyLures,
    GrandTournament,
    ChallengeRadar,
    BossHunt,
};
inline constexpr std::size_t kStartButtonCount = 9;

[[nodiscard]] std::string_view startButtonName(StartButton b);

// Which processes this version has, by start button. Starting one it has not (its button, hot key
// or tray entry) says so in the status line instead of doing nothing. A process flips its own row
// when it lands.
struct ProcessAvailability {
    StartButton start;
    std::string_view process;  // as the status line names it
    bool available;
};

inline constexpr std::array<ProcessAvailability, 9> kProcessesInThisVersion{{
    {StartButton::Cast, "Cast", true},
    {StartButton::Duel, "Duel", true},
    {StartButton::MultipleDuel, "Multiple Duelling Task", true},
    {StartButton::FishingBattle, "Fishing Battle", true},
    {StartButton::CupDrop, "Cup Drop", true},
    {StartButton::LuckyLures, "Lucky Lures", true},
    {StartButton::GrandTournament, "Grand Tournament", true},
    {StartButton::ChallengeRadar, "Challenge with Radar", false},
    {StartButton::BossHunt, "Boss Hunt", true},
}};

// "Duel is not available in this version."
[[nodiscard]] std::string notAvailableText(StartButton b);

// The system-wide hot keys, registered in this order. The atom's number is kept in `field` and
// doubles as the hot key's identifier.
struct HotKeyEntry {
    enum class Action { Start, StopAll, ToggleStopAfterCatch };
    std::string_view atom;
    std::string_view keyName;
    int virtualKey;
    int forms::SharedState::*field;
    Action action;
    std::optional<StartButton> start;  // for Action::Start
};

inline constexpr std::array<HotKeyEntry, 7> kHotKeys = {{
    {"Hotkey1", "F5", vk::F5, &forms::SharedState::HotKey1, HotKeyEntry::Action::Start,
     StartButton::Cast},
    {"Hotkey2", "F8", vk::F8, &forms::SharedState::HotKey2, HotKeyEntry::Action::Start,
     StartButton::Duel},
    {"Hotkey3", "F9", vk::F9, &forms::SharedState::HotKey3, HotKeyEntry::Action::StopAll,
     std::nullopt},
    {"Hotkey4", "F10", vk::F10, &forms::SharedState::HotKey4,
     HotKeyEntry::Action::ToggleStopAfterCatch, std::nullopt},
    {"Hotkey5", "F7", vk::F7, &forms::SharedState::HotKey5, HotKeyEntry::Action::Start,
     StartButton::FishingBattle},
    {"Hotkey6", "F4", vk::F4, &forms::SharedState::HotKey6, HotKeyEntry::Action::Start,
     StartButton::MultipleDuel},
    {"Hotkey7", "F6", vk::F6, &forms::SharedState::HotKey7, HotKeyEntry::Action::Start,
     StartButton::CupDrop},
}};

// The tray icon's menu, top to bottom.
struct TrayEntry {
    enum class Kind { ClickButton, Separator, CheckStopAfterCatch };
    std::string_view caption;
    Kind kind;
    std::string_view button;  // for Kind::ClickButton: the main window's button it clicks
};

inline constexpr std::array<TrayEntry, 7> kTrayMenu = {{
    {"CAST Start (F5)", TrayEntry::Kind::ClickButton, "cxButton1000"},
    {"DUEL Start (F8)", TrayEntry::Kind::ClickButton, "cxButton4000"},
    {"Multiple Duellng Task Start (F4)", TrayEntry::Kind::ClickButton, "cxButton10"},
    {"Fishing Battle Start (F7)", TrayEntry::Kind::ClickButton, "cxButton19000"},
    {"", TrayEntry::Kind::Separator, ""},
    {"STOP All Catching (F9)", TrayEntry::Kind::ClickButton, "cxButton3"},
    {"Stop after the catching (F10)", TrayEntry::Kind::CheckStopAfterCatch, ""},
}};

// The buttons the start-button spam guard enables again ("Multiple Duelling Task Start (F4)" is
// deliberately not among them).
inline constexpr std::array<std::string_view, 12> kSpamGuardButtons = {
    "cxButton1000",  "cxButton4000",  "cxButton6000",  "cxButton19000",
    "cxButton20000", "cxButton21000", "cxButton30000", "cxButton50000",
    "cxButton8",     "cxButton32",    "cxButton19",    "cxButton36",
};

// The page control's context menu: the settings menu of the process page being shown.
enum class SettingsMenu {
    None,
    Cast,
    ChallengeRadar,
    Duel,
    MultipleDuel,
    FishingBattle,
    GrandTournament,
};

[[nodiscard]] std::string_view toString(SettingsMenu m);

// One entry of a settings menu: its caption and the button of the settings data module
// (`TDmKontrol`) that does its work. An entry with no caption is a separator.
struct SettingsMenuEntry {
    std::string_view caption;
    std::string_view button;
};

// A settings menu of the data module: save, load, a separator, reset.
struct SettingsMenuRow {
    SettingsMenu menu;
    std::string_view component;  // the menu's name in the data module
    std::array<SettingsMenuEntry, 4> entries;
};

// The settings menus of the option sets this program has, one row each: the data module gets a
// button per entry, and the page control shows the row of the menu its page calls for. A page
// whose option set has no row yet shows no menu; each option set adds its row when it lands.
inline constexpr std::array kSettingsMenus{
    SettingsMenuRow{SettingsMenu::Cast,
                    "dxRibbonPm_Cast",
                    {{{"Save Cast settings", "castSettingsSave"},
                      {"Load Cast settings", "castSettingsLoad"},
                      {"", ""},
                      {"Reset Settings", "castSettingsReset"}}}},
    SettingsMenuRow{SettingsMenu::Duel,
                    "dxRibbonPm_Duel",
                    {{{"Save Duel settings", "duelSettingsSave"},
                      {"Load Duel settings", "duelSettingsLoad"},
                      {"", ""},
                      {"Reset settings", "duelSettingsReset"}}}},
    SettingsMenuRow{SettingsMenu::GrandTournament,
                    "dxRibbonPm_GrandTour",
                    {{{"Save Grand Tournament settings", "grandTourSettingsSave"},
                      {"Load Grand Tournament settings", "grandTourSettingsLoad"},
                      {"", ""},
                      {"Reset settings", "grandTourSettingsReset"}}}},
    SettingsMenuRow{SettingsMenu::FishingBattle,
                    "dxRibbonPm_FisBat",
                    {{{"Save Fishing Battle settings", "fisBatSettingsSave"},
                      {"Load Fishing Battle settings", "fisBatSettingsLoad"},
                      {"", ""},
                      {"Reset settings", "fisBatSettingsReset"}}}},
    SettingsMenuRow{SettingsMenu::MultipleDuel,
                    "dxRibbonPm_MultipleDuel",
                    {{{"Multiple Duel settings save", "multipleDuelSettingsSave"},
                      {"Load Multiple Duel settgins", "multipleDuelSettingsLoad"},
                      {"", ""},
                      {"Reset settings", "multipleDuelSettingsReset"}}}},
};

// The row of a menu; nothing when its option set has none.
[[nodiscard]] const SettingsMenuRow* settingsMenuRow(SettingsMenu m);

// The menu for the page being entered on `pageControl` at `enteringIndex`. For the outer page
// control the inner Cast and Duel pages' current indexes decide between their two menus. Nothing
// when the page control is not one that carries a menu.
[[nodiscard]] std::optional<SettingsMenu> settingsMenuFor(std::string_view pageControl,
                                                          int enteringIndex, int castInnerIndex,
                                                          int duelInnerIndex);

}  // namespace brenvale::app
