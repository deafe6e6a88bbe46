#pragma once

#include <array>
#include <string_view>

#include "base/region.h"
#include "vision/hsv.h"

namespace brenvale::vision {

// Where the number readers look, in working-image pixels, and the colours they count. The
// simulated game paints its screens from the same table, so a reader and the screen it reads
// can never drift apart. Regions follow the usual rule: right column and bottom row excluded.

// ---- Catch card -------------------------------------------------------------------------------

inline constexpr base::Region kCatchCardSignRegion{360, 465, 380, 480};
inline constexpr std::string_view kCatchCardSignSlot = "ImageEnV_CastAlYeni5";
inline constexpr std::string_view kCatchCardSignPicture = "cxImageC_CastAlYeni5";

// The score's large digits: cells of 21 x 32 with their top at row 492, 22 pixels apart.
inline constexpr int kScoreCellTop = 492;
inline constexpr int kScoreCellWidth = 21;
inline constexpr int kScoreCellHeight = 32;
inline constexpr int kScoreCellPitch = 22;
inline constexpr double kDigitMatchThreshold = 0.9;

struct ScorePlacement {
    int firstCellX = 0;
    int cells = 0;
};
// Tried in this order: A, B, C.
inline constexpr std::array<ScorePlacement, 3> kScorePlacements{{{236, 4}, {225, 5}, {247, 3}}};
// Each cell is read where it is, then a pixel right, then a pixel left: the card's digits sit a
// pixel off now and then.
inline constexpr std::array<int, 3> kScoreCellShifts{0, 1, -1};

inline constexpr std::array<std::string_view, 10> kDigitSlots{
    "ImageEnView200", "ImageEnView201", "ImageEnView202", "ImageEnView203", "ImageEnView204",
    "ImageEnView205", "ImageEnView206", "ImageEnView207", "ImageEnView208", "ImageEnView209"};
inline constexpr std::array<std::string_view, 10> kDigitPictures{
    "cxImage_Numara0", "cxImage_Numara1", "cxImage_Numara2", "cxImage_Numara3", "cxImage_Numara4",
    "cxImage_Numara5", "cxImage_Numara6", "cxImage_Numara7", "cxImage_Numara8", "cxImage_Numara9"};

// Star places 1 .. 15 (index 0 is place 1). A place is empty when more than 9 of its pixels are
// the dark gray of an unlit star.
inline constexpr std::array<base::Region, 15> kStarPlaces{{
    {66, 405, 76, 415},
    {113, 405, 123, 415},
    {159, 405, 169, 415},
    {205, 405, 215, 415},
    {251, 405, 261, 415},
    {297, 405, 307, 415},
    {343, 405, 353, 415},
    {389, 405, 399, 415},
    {435, 405, 445, 415},
    {481, 405, 491, 415},
    {182, 369, 192, 379},
    {228, 369, 238, 379},
    {274, 369, 284, 379},
    {320, 369, 330, 379},
    {366, 369, 376, 379},
}};
inline constexpr HsvBox kEmptyStarBox{0, 0, 0, 0, 14, 19};
inline constexpr int kEmptyStarMoreThan = 9;

struct ClassColour {
    std::string_view name;
    HsvBox box;
};
// The caught fish's class band; the first class with more than 20 pixels wins.
inline constexpr base::Region kCatchClassRegion{60, 347, 100, 357};
inline constexpr int kCatchClassMoreThan = 20;
inline constexpr std::array<ClassColour, 6> kCatchClasses{{
    {"Common", {44, 52, 28, 34, 77, 89}},
    {"Rare", {175, 185, 99, 101, 90, 100}},
    {"Epic", {82, 90, 74, 80, 95, 105}},
    {"Mythical", {287, 289, 55, 57, 99, 101}},
    {"Legendary", {22, 28, 92, 100, 92, 100}},
    {"Special", {348, 352, 90, 94, 98, 102}},
}};
inline constexpr std::string_view kNoFishClass = "-";

// ---- Radar list -------------------------------------------------------------------------------

// The length marks: a probe is lit when its white, teal or vivid count is strictly between 12
// and 25. Column 1, 2 or 3 lit means a value of 3, 4 or 5 digits.
inline constexpr std::array<HsvBox, 3> kRadarProbeBoxes{{
    {0, 0, 0, 0, 98, 102},      // white
    {84, 93, 86, 98, 79, 85},   // teal
    {0, 362, 99, 101, 98, 102}  // vivid
}};
inline constexpr int kRadarProbeAbove = 12;
inline constexpr int kRadarProbeBelow = 25;
inline constexpr std::array<int, 3> kRadarProbeColumnX{109, 127, 145};
inline constexpr std::array<int, 3> kRadarProbeColumnX1{120, 138, 156};

// Something drawn over the list (a tip, a pop-up) hides the value for a moment.
inline constexpr std::array<HsvBox, 3> kRadarOverlayBoxes{{
    {192, 218, 97, 102, 84, 102},
    {286, 292, 94, 101, 20, 26},
    {158, 164, 63, 67, 98, 102},
}};
inline constexpr int kRadarOverlayAtLeast = 101;

// The variant fish mark: more than 8 pixels of either colour.
inline constexpr std::array<HsvBox, 2> kRadarVariantBoxes{{
    {30, 36, 68, 74, 86, 92},
    {195, 201, 55, 61, 89, 95},
}};
inline constexpr int kRadarVariantMoreThan = 8;

inline constexpr int kRadarSaturation = -50;

struct RadarRowLayout {
    int probeY = 0;  // probe rows y .. y1
    int probeY1 = 0;
    base::Region overlay;
    std::array<base::Region, 3> value;  // by length class 3, 4, 5
    base::Region variant;
};
inline constexpr std::array<RadarRowLayout, 3> kRadarRows{{
    {397,
     421,
     {41, 390, 230, 430},
     {{{120, 394, 198, 424}, {138, 394, 232, 424}, {157, 394, 249, 424}}},
     {400, 386, 420, 426}},
    {504,
     528,
     {41, 497, 230, 537},
     {{{120, 501, 198, 531}, {138, 501, 232, 531}, {157, 501, 249, 531}}},
     {400, 494, 420, 534}},
    {611,
     635,
     {41, 605, 230, 645},
     {{{120, 608, 198, 638}, {138, 608, 232, 638}, {157, 608, 249, 637}}},
     {400, 600, 420, 640}},
}};

[[nodiscard]] constexpr base::Region radarProbe(const RadarRowLayout& row, int column) {
    return base::Region{kRadarProbeColumnX[static_cast<std::size_t>(column)], row.probeY,
                        kRadarProbeColumnX1[static_cast<std::size_t>(column)], row.probeY1};
}

// ---- Fish record (Fishing Battle) ---------------------------------------------------------------

inline constexpr HsvBox kFishRecordBox{48, 54, 97, 103, 97, 103};
inline constexpr int kFishRecordAtLeast = 101;
inline constexpr base::Region kFishRecordLower{405, 613, 502, 643};
inline constexpr base::Region kFishRecordUpper{405, 507, 502, 537};
inline constexpr int kFishRecordSaturation = -50;

// ---- Trophy count (Duel) ------------------------------------------------------------------------

inline constexpr base::Region kTrophyRegion{1063, 75, 1120, 94};
inline constexpr int kTrophySaturation = -150;

// ---- Challenge record and remaining time --------------------------------------------------------

inline constexpr base::Region kChallengeRecordRegion{364, 403, 434, 426};
inline constexpr int kChallengeRecordSaturation = -150;

// The clock is found by its colour: first the icon (a strip with more than 5 clock pixels), then,
// 24 columns on, the first strip with any; the digits are read from 2 columns left of that.
inline constexpr HsvBox kClockBox{189, 192, 79, 81, 99, 101};
inline constexpr int kClockStripY = 117;
inline constexpr int kClockStripY1 = 134;
inline constexpr int kClockScanStartX = 950;
inline constexpr int kClockScanColumns = 201;
inline constexpr int kClockIconMoreThan = 5;
inline constexpr int kClockDigitsSkip = 24;
inline constexpr int kClockDigitsLeft = 2;    // region starts this far left of the found column
inline constexpr int kClockDigitsRight = 21;  // and ends this far right of it (excluded)
inline constexpr std::size_t kClockKeptCharacters = 3;

}  // namespace brenvale::vision
