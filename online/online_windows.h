#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/image.h"
#include "forms/form.h"

namespace brenvale::online {

// Component names of the online windows. The windows exist from start-up (the shell creates
// them empty); these functions give them their controls at their design values.

namespace update_controls {  // TFmUpdate, "Update"
inline constexpr std::string_view Window = "TFmUpdate";
inline constexpr std::string_view InfoLabel = "cxLabel1";
inline constexpr std::string_view Memo = "cxMemo1";
inline constexpr std::string_view StartUpdate = "cxButton1";
inline constexpr std::string_view Progress = "cxProgressBar1";
}  // namespace update_controls

namespace chat_controls {  // TFmChat, "Live Chat"
inline constexpr std::string_view Window = "TFmChat";
inline constexpr std::string_view View = "cxRichEdit1";
inline constexpr std::string_view Input = "cxMaskEdit1";
inline constexpr std::string_view Send = "cxButton1";
inline constexpr std::string_view ScrollToEnd = "cxButton3";
inline constexpr std::string_view Status = "dxStatusBar1";
inline constexpr std::size_t InputLimit = 180;
}  // namespace chat_controls

namespace records_controls {  // TFmBalikSkor, "Fish Records"
inline constexpr std::string_view Window = "TFmBalikSkor";
inline constexpr std::string_view Grid = "cxGrid1";
inline constexpr std::string_view ResetTable = "cxButton1";     // "RESET"
inline constexpr std::string_view ResetCounters = "cxButton2";  // "Reset"
// The star counters' labels, 11 … 15.
inline constexpr std::array<std::string_view, 5> StarLabels = {
    "cxLabel11", "cxLabel12", "cxLabel13", "cxLabel14", "cxLabel15"};
}  // namespace records_controls

namespace screenshots_controls {  // TFmBalikYildizYakala, "Fish Star Screenshots"
inline constexpr std::string_view Window = "TFmBalikYildizYakala";
inline constexpr std::string_view Grid = "cxGrid1";
inline constexpr std::string_view Preview = "ImageEnView1";
inline constexpr std::string_view SaveImageAs = "cxButton1";
// "Capture 12 star fish screenshots" … "Capture 15 star fish screenshots".
inline constexpr std::array<std::string_view, 4> Options = {"cxCheckBox12", "cxCheckBox13",
                                                            "cxCheckBox14", "cxCheckBox15"};
}  // namespace screenshots_controls

namespace help_controls {
inline constexpr std::string_view TopicsWindow = "TFmYeniYardim";  // "How to use the program"
inline constexpr std::string_view NavBar = "dxNavBar1";
inline constexpr std::string_view PicturesWindow = "TFmYardim";
inline constexpr std::string_view Slider = "dxImageSlider1";
}  // namespace help_controls

void buildUpdateWindow(forms::Form& f);
void buildChatWindow(forms::Form& f);
void buildFishRecordsWindow(forms::Form& f);
void buildScreenshotsWindow(forms::Form& f);
void buildTopicsWindow(forms::Form& f);
// The picture help window over the program's three help pictures.
void buildPicturesWindow(forms::Form& f, std::vector<base::Image> pictures);

}  // namespace brenvale::online
