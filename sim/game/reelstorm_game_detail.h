#pragma once

// What the parts of ReelstormGame share (reelstorm_game.cpp, reelstorm_fishing.cpp,
// reelstorm_trouble.cpp, reelstorm_painting.cpp): the places the program presses and the game
// paints, the pop-ups' looks, and the game's colours. Private to those files.

#include <array>
#include <cstdlib>
#include <span>
#include <string_view>

#include "base/image.h"
#include "base/region.h"
#include "platform/geometry.h"
#include "platform/sim/game_surface.h"
#include "sim/game/palette.h"
#include "sim/game/reelstorm_game.h"
#include "vision/hsv.h"

namespace brenvale::sim {

namespace reelstorm_detail {

using base::Region;
using platform::Point;

// Points the program presses, in its window coordinates.
inline constexpr Point kCastButton{1154, 704};
inline constexpr Point kReelButton{1119, 628};
inline constexpr Point kInstantButton{933, 674};
inline constexpr Point kKeepButton{328, 690};
inline constexpr Point kReroll{172, 706};
inline constexpr Point kBaitOpen{1043, 468};
inline constexpr std::array<Point, 5> kBaitEntries{
    {{621, 471}, {701, 471}, {781, 471}, {861, 471}, {941, 471}}};
inline constexpr std::array<Region, 5> kBaitEntryRegions{{{595, 470, 620, 492},
                                                          {675, 470, 700, 492},
                                                          {755, 470, 780, 492},
                                                          {835, 470, 860, 492},
                                                          {915, 470, 940, 492}}};
// Where the bait button and its list show and take presses: the fishing screen's, or during a
// duel the duel's own.
struct BaitLayout {
    Point line;     // the black line's picture
    Region button;  // what an equipped bait colours
    Point open;
    std::span<const Region> entries;
    std::span<const Point> presses;  // entry by entry
};
inline constexpr BaitLayout kFishingBait{
    {1014, 495}, {1050, 501, 1068, 511}, kBaitOpen, kBaitEntryRegions, kBaitEntries};
inline constexpr BaitLayout kDuelBait{duel_layout::kBaitLine, duel_layout::kBaitButton,
                                      duel_layout::kBaitOpen, duel_layout::kBaitEntries,
                                      duel_layout::kBaitPresses};
inline const BaitLayout& baitLayoutOf(bool duel) {
    return duel ? kDuelBait : kFishingBait;
}
inline constexpr Point kGreenPack{800, 685};
inline constexpr Point kResources{926, 647};
inline constexpr Point kBuild{561, 616};
inline constexpr Point kBrokenLineClose{1249, 76};
inline constexpr Point kLooseLineClose{70, 700};
inline constexpr int kSwipeColumn = 1175;
inline constexpr int kSwipeGrabRow = 438;

// Power slots: (x, y)-(x1, y1) per layout; the click goes to (x1, y1).
inline constexpr std::array<int, 6> kNormalSlotX{840, 915, 985, 1055, 1130, 1200};
inline constexpr std::array<int, 6> kEventSlotX{797, 870, 940, 1014, 1084, 1157};
inline constexpr int kNormalSlotY = 382;
inline constexpr int kEventSlotY = 363;

// The swipe drags: where each one ends and which way it goes (true: upwards), drag 1 … 5.
struct SwipeDrag {
    int row;
    bool up;
};
inline constexpr std::array<SwipeDrag, 5> kSwipeDrags{
    {{635, false}, {570, false}, {465, true}, {395, true}, {325, true}}};
inline constexpr std::array<int, 4> kZoneX{590, 623, 665, 700};

// A press lands within a few pixels of the point the program aims at: the click point is a
// window point, the game sits a few pixels away from where the tests see it.
inline bool near(Point game, Point windowPoint, int tolerance = 8) {
    const Point aim = platform::sim::gameFromWorking(windowPoint);
    return std::abs(game.x - aim.x) <= tolerance && std::abs(game.y - aim.y) <= tolerance;
}

struct PicturePlace {
    std::string_view name;
    int x = 0;
    int y = 0;
};
struct ColourArea {
    const vision::HsvBox* box = nullptr;
    Region region;
};
struct PopupLook {
    PopupKind kind;
    std::array<PicturePlace, 1> pictures;
    std::array<ColourArea, 2> areas;
    Point close;
};

// The battle result buttons a fresh start may show.
inline constexpr vision::HsvBox kBattleWonColour{86, 92, 78, 84, 66, 72};
inline constexpr vision::HsvBox kBattleLostColour{185, 191, 75, 81, 69, 75};

inline constexpr std::array<PopupLook, kPopupKindCount> kPopups{{
    {PopupKind::Gift, {{{"cxImage_BagisGeldi", 1080, 144}}}, {}, {1082, 146}},
    {PopupKind::Offer, {{{"cxImageC_SpecialOfferX", 1240, 67}}}, {}, {1239, 77}},
    {PopupKind::RedCornerOffer,
     {{{"cxImageC_SpecialOfferX", 1240, 67}}},
     {{{&boxes::kRedCorner, {1215, 45, 1275, 57}}, {}}},
     {1239, 77}},
    {PopupKind::BossFight, {{{"cxImage_BossFight", 550, 558}}}, {}, {641, 579}},
    {PopupKind::GreenBar, {}, {{{&boxes::kGreenBar, {1080, 75, 1200, 85}}, {}}}, {612, 330}},
    {PopupKind::FirstOpen, {{{"cxImage_IlkAcilisX", 1184, 108}}}, {}, {1189, 115}},
    {PopupKind::QuickClaim, {{{"cxImageC_QuickClaimYeni", 1050, 660}}}, {}, {1150, 647}},
    {PopupKind::QuickClaimBlueBar,
     {{{"cxImageC_QuickClaimYeni", 1050, 660}}},
     {{{&boxes::kBlueBar, {1095, 712, 1225, 728}}, {}}},
     {1133, 701}},
    {PopupKind::ClaimAll, {{{"cxImageC_QuickClaimAll", 970, 680}}}, {}, {1091, 704}},
    {PopupKind::GreenPanel, {}, {{{&boxes::kGreenPanel, {1030, 612, 1150, 645}}, {}}}, {1089, 629}},
    {PopupKind::BlueStrip, {}, {{{&boxes::kBlueStrip, {1045, 698, 1225, 710}}, {}}}, {1133, 701}},
    {PopupKind::DarkStrip, {}, {{{&boxes::kDarkStrip, {1045, 698, 1225, 710}}, {}}}, {1133, 701}},
    // Green panel B only right of panel A's region, so that only the banner's own test fires.
    {PopupKind::YellowBanner,
     {},
     {{{&boxes::kYellowBanner, {440, 70, 830, 95}}, {&boxes::kGreenPanel, {1162, 612, 1225, 652}}}},
     {1179, 636}},
    {PopupKind::TakeButton,
     {{{"cxImageC_AlTusuYeni", 710, 681}}},
     {{{&boxes::kTakeColour, {710, 686, 730, 691}}, {&boxes::kTakeColour, {720, 681, 730, 686}}}},
     {728, 705}},
    {PopupKind::ChainOffer, {{{"cxImageC_RestartZincirliTeklifX", 1212, 65}}}, {}, {1217, 68}},
    {PopupKind::LifetimeOffer, {{{"cxImageC_YasamBoyuTeklifiX", 1152, 125}}}, {}, {1162, 135}},
    {PopupKind::EventMessage, {{{"cxImageC_EventMesaj", 1072, 175}}}, {}, {1077, 182}},
    {PopupKind::News, {{{"cxImageC_YeniBilgiEkrani", 1065, 185}}}, {}, {1074, 194}},
    {PopupKind::FinishedDuel, {{{"cxImage_BittiDuello", 800, 680}}}, {}, {1154, 704}},
    {PopupKind::BattleWin,
     {{{"cxImageC_BattleWin2NoScore", 710, 681}}},
     {{{&kBattleWonColour, {710, 681, 730, 691}}, {}}},
     {715, 701}},
    {PopupKind::BattleLoss,
     {{{"cxImageC_BattleWinYenilgiNoScore", 710, 681}}},
     {{{&kBattleLostColour, {710, 681, 730, 691}}, {}}},
     {715, 701}},
}};

inline const PopupLook& popupLookOf(PopupKind kind) {
    return kPopups[static_cast<std::size_t>(kind)];
}

}  // namespace reelstorm_detail

struct ReelstormGame::Colours {
    base::Rgb strike = colourIn(boxes::kStrikeButton);
    base::Rgb biteSign = colourIn(boxes::kBiteSign);
    base::Rgb gaugeLight = colourIn(boxes::kGaugeLight);
    base::Rgb keep = colourIn(boxes::kKeepButton);
    base::Rgb baitYellow = colourIn(boxes::kBaitYellow);
    base::Rgb baitWhite = colourIn(boxes::kBaitWhite);
    base::Rgb baitGrey = colourIn(boxes::kBaitGrey);
    base::Rgb resourceRed = colourIn(boxes::kResourceRed);
    base::Rgb production = colourIn(boxes::kProductionDialog);
    base::Rgb radarWhite = colourIn(boxes::kRadarWhite);
    base::Rgb variant = colourIn(boxes::kVariantMark);
    base::Rgb panel{40, 44, 52};
    // The Boss Hunt bar (light grey) and its probe pixel (dark grey).
    base::Rgb bossBar{200, 200, 200};
    base::Rgb bossProbe{60, 60, 60};
    std::array<base::Rgb, kPopupKindCount * 2> popupAreas{};
    base::Image powerOff[2][6];
    base::Image battlePowerOff[2][6];
    base::Image duelPowerOff[2][6];
    base::Image zoneOff;
};

}  // namespace brenvale::sim
