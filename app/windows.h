#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "forms/form.h"

namespace brenvale::app {

// Every window of the program, in the order they are created at start-up; the main window first.
// `TDmKontrol` is the settings data module: it has no screen of its own but owns the settings
// menus, so it is kept as a form like the others.
inline constexpr std::array<std::string_view, 21> kWindowOrder = {
    "TFmMain",
    "TFmResim",
    "TFmUpdate",
    "TFmYardim",
    "TFmBalikSkor",
    "TFmChat",
    "TFmResimler",
    "TFmKapisma",
    "TFmHataIleti",
    "TDmKontrol",
    "TFmCupDrop",
    "TFmBalikSiralama",
    "TFmHataIleti2",
    "TFmBalikYildizYakala",
    "TFmBlueStacksReklamKapat",
    "TFmYeniYardim",
    "TFmFbRadarDegerleri",
    "TFmChallangeFishRecord",
    "TFmYoneticiCalistir",
    "TFmFarm",
    "TFmCastPower",
};

// Component names of the main window that the shell itself works with.
namespace main_controls {
inline constexpr std::string_view PageControl = "cxPageControl1";
inline constexpr std::string_view CastPages = "cxPageControl6";
inline constexpr std::string_view DuelPages = "cxPageControlDuel";
inline constexpr std::string_view EventPages = "cxPageControl5";
inline constexpr std::string_view BattleRoundPages = "cxPageControl4";  // "R-1" … "R-5" of F&&B
inline constexpr std::string_view SettingsPages = "settingsPageControl";
// "Play in the background (the mouse stays free)": input as window messages, captures from the
// window's own surface, where the desktop allows it. Off by default.
inline constexpr std::string_view PlayInBackground = "playInBackgroundCheckBox";

inline constexpr std::string_view CastStart = "cxButton1000";
inline constexpr std::string_view DuelStart = "cxButton4000";
inline constexpr std::string_view MultipleDuelStart = "cxButton10";
inline constexpr std::string_view FishingBattleStart = "cxButton19000";
inline constexpr std::string_view CupDropStart = "cxButton6000";
inline constexpr std::string_view LuckyLuresStart = "cxButton20000";
inline constexpr std::string_view GrandTournamentStart = "cxButton21000";
inline constexpr std::string_view ChallengeRadarStart = "cxButton30000";
inline constexpr std::string_view HuntStart = "cxButton50000";

inline constexpr std::string_view StopAll = "cxButton3";
inline constexpr std::string_view StopAfterCatch = "cxCheckBox9";
inline constexpr std::string_view StopPanel = "cxGroupBox5";
inline constexpr std::string_view FishStarsButton = "fishStarsButton";
inline constexpr std::string_view StatusLine = "dxStatusBar3";
inline constexpr std::string_view HiddenStatusLine = "dxStatusBar1";
inline constexpr std::string_view StepTrace = "cxMaskEdit7";
inline constexpr std::string_view LastMatch = "cxMaskEdit31";
inline constexpr std::string_view CropX = "cxMaskEdit5";
inline constexpr std::string_view CropY = "cxMaskEdit6";

inline constexpr std::string_view LiveChat = "liveChatButton";
inline constexpr std::string_view Help = "helpButton";
inline constexpr std::string_view CapturePage = "capturePageButton";  // "Resim Sayfası"
inline constexpr std::string_view ServiceStatus = "serviceStatusLabel";

inline constexpr std::string_view MultipleDuelGrid = "cxGrid1";
inline constexpr std::string_view RestartTest = "cxButton33";
inline constexpr std::string_view RestartSeconds = "cxMaskEdit47";
}  // namespace main_controls

// A window that opens at an offset from the main window's top-left corner.
struct WindowPlace {
    std::string_view window;
    int right = 0;
    int down = 0;
};
inline constexpr std::array<WindowPlace, 3> kWindowPlaces{{
    {"TFmCupDrop", 210, 10},               // the Duel page's "Settings"
    {"TFmKapisma", 210, 10},               // the pages' challenge settings buttons
    {"TFmChallangeFishRecord", 200, 100},  // "Radar top value by Fish Record", modal
}};

// Creates every window with its controls at their design values, in `kWindowOrder`.
[[nodiscard]] std::vector<std::unique_ptr<forms::Form>> createWindows();

// The main window "Brenvale" with its pages and the controls the shell uses.
void buildMainForm(forms::Form& form);

}  // namespace brenvale::app
