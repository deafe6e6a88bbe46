#pragma once

// The colours the game paints where the program counts HSV pixels: one colour per box, chosen
// so that every painted pixel lies inside the box the count uses.

#include <span>

#include "base/image.h"
#include "vision/hsv.h"

namespace brenvale::sim {

// The boxes, as the counts state them (hue 0 … 359, saturation and value 0 … 99, inclusive).
namespace boxes {
inline constexpr vision::HsvBox kGreenBar{87, 91, 79, 85, 72, 78};
inline constexpr vision::HsvBox kKeepButton{84, 95, 70, 78, 76, 85};
inline constexpr vision::HsvBox kBiteSign{12, 18, 82, 102, 84, 102};
inline constexpr vision::HsvBox kStrikeButton{23, 27, 94, 98, 98, 102};
inline constexpr vision::HsvBox kGaugeLight{175, 195, 61, 81, 68, 88};
inline constexpr vision::HsvBox kBlueBar{185, 195, 72, 82, 79, 89};
inline constexpr vision::HsvBox kGreenPanel{86, 93, 81, 87, 71, 79};
inline constexpr vision::HsvBox kBlueStrip{186, 194, 73, 81, 81, 87};
inline constexpr vision::HsvBox kDarkStrip{205, 209, 74, 78, 25, 29};
inline constexpr vision::HsvBox kYellowBanner{52, 60, 97, 103, 97, 103};
inline constexpr vision::HsvBox kRedCorner{345, 365, 60, 75, 80, 100};
inline constexpr vision::HsvBox kTakeColour{86, 92, 78, 84, 68, 74};
inline constexpr vision::HsvBox kResourceRed{0, 6, 97, 103, 71, 77};
inline constexpr vision::HsvBox kProductionDialog{94, 100, 93, 99, 51, 57};
inline constexpr vision::HsvBox kBaitYellow{34, 40, 74, 80, 97, 103};
inline constexpr vision::HsvBox kBaitWhite{0, 0, 0, 0, 97, 103};
inline constexpr vision::HsvBox kBaitGrey{201, 207, 0, 6, 68, 74};
inline constexpr vision::HsvBox kEmptyStar{0, 0, 0, 0, 14, 19};
inline constexpr vision::HsvBox kRadarWhite{0, 0, 0, 0, 98, 102};
inline constexpr vision::HsvBox kRadarTeal{84, 93, 86, 98, 79, 85};
inline constexpr vision::HsvBox kRadarVivid{0, 362, 99, 101, 98, 102};
inline constexpr vision::HsvBox kVariantMark{30, 36, 68, 74, 86, 92};
// Catch card class strip, in the reader's order.
inline constexpr vision::HsvBox kClassCommon{44, 52, 28, 34, 77, 89};
inline constexpr vision::HsvBox kClassRare{175, 185, 99, 101, 90, 100};
inline constexpr vision::HsvBox kClassEpic{82, 90, 74, 80, 95, 105};
inline constexpr vision::HsvBox kClassMythical{287, 289, 55, 57, 99, 101};
inline constexpr vision::HsvBox kClassLegendary{22, 28, 92, 100, 92, 100};
inline constexpr vision::HsvBox kClassSpecial{348, 352, 90, 94, 98, 102};
// The event modes: the tournament's lit start button and final-seconds sign, Lucky Lures' top
// tier and its pre-cast panel.
inline constexpr vision::HsvBox kTournamentStart{0, 0, 70, 74, 98, 102};
inline constexpr vision::HsvBox kFinalSeconds{0, 2, 98, 102, 98, 102};
inline constexpr vision::HsvBox kTopTier{103, 109, 97, 103, 38, 44};
inline constexpr vision::HsvBox kPreCastPanel{87, 91, 76, 80, 72, 76};
}  // namespace boxes

// Every box above, for tests that check the background stays out of all of them.
[[nodiscard]] std::span<const vision::HsvBox> allBoxes();

// A colour whose HSV lies inside the box, as near its middle as the 0 … 99 scale allows.
// Throws std::invalid_argument when the box holds no colour at all.
[[nodiscard]] base::Rgb colourIn(const vision::HsvBox& box);

}  // namespace brenvale::sim
