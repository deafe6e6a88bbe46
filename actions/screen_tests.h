#pragma once

#include <array>

#include "actions/game_actions.h"

// The screen tests, colour counts and press points that more than one process uses, named once.
// A process's own table refers to these rows; a changed game screen is one edit here. Regions
// and points are working-image pixels; thresholds are strict.
namespace brenvale::actions::screens {

using vision::Method;
using vision::ScreenTest;

// ---- the fishing screen ------------------------------------------------------------------------

// The cast button of the fishing screen, and where it is pressed (to cast, and to close a result
// screen that sits over it).
inline constexpr ScreenTest kCastButton{
    "cast button", {1068, 711, 1078, 721}, Method::ResimKiyaslaOranli, "ImageEnView10", 0.97, true};
inline constexpr platform::Point kCastPress{1154, 704};
// The fishing screen's top-right corner: back on the fishing screen with nothing over it.
inline constexpr ScreenTest kCastScreen{"cast screen",
                                        {1225, 58, 1235, 68},
                                        Method::ResimKiyaslaOranli,
                                        "ImageEnV_CastEkranKontrolu",
                                        0.99,
                                        true};
// The boss hunt's page.
inline constexpr ScreenTest kHuntScreen{
    "hunt screen", {1015, 60, 1035, 80}, Method::ResimKiyaslaOranli, "ImageEnV_BH_AnaEkran", 0.98,
    true};

// The catch card and its keep button (latest capture), pressed to keep the fish.
inline constexpr ScreenTest kCatchCard{
    "catch card", {360, 465, 380, 480}, Method::ResimKiyasla3, "ImageEnV_CastAlYeni5", 0.92, true};
inline constexpr ColourCount kKeepButton{
    "keep button", {200, 677, 350, 727}, {84, 95, 70, 78, 76, 85}, false};
inline constexpr platform::Point kClaimPress{328, 690};

// The line-broken message and its close.
inline constexpr ScreenTest kBrokenLine{
    "broken line", {747, 636, 760, 650}, Method::ResimKiyasla, "ImageEnView20", 0.99, true};
inline constexpr platform::Point kBrokenLineClose{1249, 76};
// The screen of the game's first open of the day and its close.
inline constexpr ScreenTest kFirstOpen{
    "first-open", {1184, 108, 1194, 118}, Method::ResimKiyasla, "ImageEnView305", 0.99, true};
inline constexpr platform::Point kFirstOpenClose{1189, 115};
// A gift that came in, in the comparison most processes run and in the ratio one, and its close.
inline constexpr ScreenTest kGift{
    "gift", {1080, 144, 1095, 159}, Method::ResimKiyasla, "ImageEnView303", 0.99, true};
inline constexpr ScreenTest kGiftRatio{"gift (ratio)",
                                       {1080, 144, 1095, 159},
                                       Method::ResimKiyaslaOranli,
                                       "ImageEnView303",
                                       0.99,
                                       true};
inline constexpr platform::Point kGiftClose{1082, 146};
// The special offer and its close.
inline constexpr ScreenTest kOffer{
    "offer", {1240, 67, 1250, 77}, Method::ResimKiyasla, "ImageEnV_SpecialOfferX", 0.99, true};
inline constexpr platform::Point kOfferClose{1239, 77};
// The boss-fight card and its close ("LATER").
inline constexpr ScreenTest kBossFight{
    "boss fight", {550, 558, 570, 565}, Method::ResimKiyasla, "ImageEnView502", 0.99, true};
inline constexpr platform::Point kBossFightClose{641, 579};
// The green bar of the fishing screen's pop-up, the level-up card (latest capture), and its close.
inline constexpr ColourCount kGreenBar{
    "green bar", {1080, 75, 1200, 85}, {87, 91, 79, 85, 72, 78}, false};
inline constexpr platform::Point kGreenBarClose{612, 330};

// The radar's release button, shown once the radar has found a fish, and the press that rolls
// the fish again.
inline constexpr ScreenTest kRadarRelease{"radar release",
                                          {354, 690, 357, 710},
                                          Method::ResimKiyaslaOranli,
                                          "ImageEnV_RadarBirak",
                                          0.95,
                                          true};
inline constexpr platform::Point kRadarReroll{172, 706};

// The fish class colours below a fish, common, rare, epic, mythical, legendary, special.
inline constexpr std::array<vision::HsvBox, 6> kFishClassBoxes{{
    {45, 49, 28, 34, 84, 88},
    {187, 191, 91, 95, 97, 102},
    {82, 87, 74, 79, 98, 102},
    {286, 300, 83, 87, 98, 102},
    {48, 52, 93, 97, 95, 99},
    {348, 352, 88, 92, 98, 102},
}};

// ---- the bite and the fights --------------------------------------------------------------------

inline constexpr ColourCount kSwipeMark{
    "bite sign", {1171, 258, 1177, 290}, {12, 18, 82, 102, 84, 102}, true};
inline constexpr ColourCount kStrikeButton{
    "strike button", {1085, 590, 1165, 670}, {23, 27, 94, 98, 98, 102}, true};
// The reel button, held and tapped through the fights.
inline constexpr platform::Point kReelPress{1119, 628};
inline constexpr ScreenTest kInstantOfferTap{"instant offer tap",
                                             {882, 640, 893, 680},
                                             Method::ResimKiyasla,
                                             "ImageEnV_AnindaYakalaTiklamali",
                                             0.99,
                                             true};
inline constexpr ScreenTest kInstantOfferSwipe{"instant offer swipe",
                                               {885, 640, 896, 680},
                                               Method::ResimKiyasla,
                                               "ImageEnV_AnindaYakalaKaydirmali",
                                               0.99,
                                               true};
// The fight gauge in its two forms, and the boss fight's.
inline constexpr ScreenTest kGauge2{
    "fight gauge", {620, 99, 640, 100}, Method::ResimKiyaslaOranli, "ImageEnV_BalikIbresi2", 0.95,
    true};
inline constexpr ScreenTest kGauge3{"fight gauge (first form)",
                                    {620, 93, 640, 94},
                                    Method::ResimKiyaslaOranli,
                                    "ImageEnV_BalikIbresi3",
                                    0.95,
                                    true};
inline constexpr ScreenTest kBossGauge{
    "boss gauge", {387, 123, 395, 131}, Method::ResimKiyaslaOranli, "ImageEnV_BH_BalikIbresi", 0.95,
    true};
inline constexpr ScreenTest kHoldSign{"hold sign",
                                      {1102, 538, 1112, 540},
                                      Method::ResimKiyaslaOranli,
                                      "ImageEnV_BH_CastTusuBasmaKontrolu",
                                      0.98,
                                      false};
// The gauge's light where the duel, battle and event gauges have it.
inline constexpr ColourCount kGaugeLightRight{
    "gauge light (right)", {408, 97, 418, 110}, {175, 195, 61, 81, 68, 88}, true};

// ---- the duel -----------------------------------------------------------------------------------

inline constexpr ScreenTest kDuelResult{
    "result", {800, 680, 850, 730}, Method::ResimKiyasla, "ImageEnView18", 0.99, true};
inline constexpr ScreenTest kGiveUp{
    "give up", {735, 90, 755, 110}, Method::ResimKiyasla, "ImageEnView21", 0.99, true};

// ---- the challenge ------------------------------------------------------------------------------

inline constexpr ScreenTest kChallengeStarted{"challenge started",
                                              {272, 59, 287, 69},
                                              Method::ResimKiyaslaOranli,
                                              "ImageEnV_KapismaBasladi",
                                              0.98,
                                              true};
inline constexpr ScreenTest kChallengeEnded{"challenge ended",
                                            {272, 59, 287, 69},
                                            Method::ResimKiyaslaOranli,
                                            "ImageEnV_KapismaBitti",
                                            0.98,
                                            true};
// A premium challenge's end sign, beside where the normal one shows.
inline constexpr ScreenTest kChallengeEndedPremium{"ended premium",
                                                   {406, 59, 421, 69},
                                                   Method::ResimKiyaslaOranli,
                                                   "ImageEnV_KapismaBittiVip",
                                                   0.99,
                                                   true};

// ---- the reward screens -------------------------------------------------------------------------

inline constexpr ScreenTest kRewardScreen{"reward screen",
                                          {15, 150, 35, 170},
                                          Method::ResimKiyaslaOranli,
                                          "ImageEnV_OdulAlmaEkraniBeklet",
                                          0.95,
                                          true};
// The quick-claim panel: its button, pressed lower when the blue bar shows (latest capture).
inline constexpr ScreenTest kQuickClaim{"quick claim",
                                        {1050, 660, 1065, 665},
                                        Method::ResimKiyaslaOranli,
                                        "ImageEnC_QuickClaimYeni",
                                        0.98,
                                        true};
inline constexpr ColourCount kBlueBar{
    "blue bar", {1087, 710, 1230, 730}, {185, 195, 72, 82, 79, 89}, false};
inline constexpr platform::Point kQuickClaimPress{1150, 647};
inline constexpr platform::Point kQuickClaimLowPress{1133, 701};
inline constexpr ScreenTest kClaimAll{
    "claim all", {970, 680, 980, 690}, Method::ResimKiyaslaOranli, "ImageEnC_QuickClaimAll", 0.99,
    true};
inline constexpr platform::Point kClaimAllPress{1091, 704};

// The battle's result screen without a score, won and lost: the button's picture, its colour
// (latest capture) and its press.
inline constexpr ScreenTest kBattleWonNoScore{"win 2 (no score)",
                                              {710, 681, 720, 686},
                                              Method::ResimKiyaslaOranli,
                                              "ImageEnV_BattleWin2NoScore",
                                              0.98,
                                              true};
inline constexpr ColourCount kBattleWonColour{
    "win 2 (no score) colour", {710, 681, 730, 691}, {86, 92, 78, 84, 66, 72}, false};
inline constexpr ScreenTest kBattleLostNoScore{"lost (no score)",
                                               {710, 681, 720, 686},
                                               Method::ResimKiyaslaOranli,
                                               "ImageEnV_BattleWinYenilgiNoScore",
                                               0.98,
                                               true};
inline constexpr ColourCount kBattleLostColour{
    "lost (no score) colour", {710, 681, 730, 691}, {185, 191, 75, 81, 69, 75}, false};
inline constexpr platform::Point kNoScoreResultPress{715, 701};

// The fishing screen's power bar: its event layout's sign and slots 1 … 6 of both layouts. A
// match means the power is on, and a slot's press point is its region's right-bottom corner.
inline constexpr ScreenTest kEventLayout{"event layout",
                                         {870, 401, 880, 407},
                                         Method::ResimKiyaslaOranli,
                                         "ImageEnP_CastPowerEtkinlik",
                                         0.98,
                                         true};
inline constexpr std::array<ScreenTest, 6> kPowerSlots{{
    {"power 1",
     {840, 382, 856, 392},
     Method::ResimKiyaslaOranli,
     "ImageEnV_PowerCast1",
     0.93,
     false},
    {"power 2",
     {915, 382, 931, 392},
     Method::ResimKiyaslaOranli,
     "ImageEnV_PowerCast2",
     0.93,
     false},
    {"power 3",
     {985, 382, 1001, 392},
     Method::ResimKiyaslaOranli,
     "ImageEnV_PowerCast3",
     0.93,
     false},
    {"power 4",
     {1055, 382, 1071, 392},
     Method::ResimKiyaslaOranli,
     "ImageEnV_PowerCast4",
     0.93,
     false},
    {"power 5",
     {1130, 382, 1146, 392},
     Method::ResimKiyaslaOranli,
     "ImageEnV_PowerCast5",
     0.93,
     false},
    {"power 6",
     {1200, 382, 1216, 392},
     Method::ResimKiyaslaOranli,
     "ImageEnV_PowerCast6",
     0.93,
     false},
}};
inline constexpr std::array<ScreenTest, 6> kEventPowerSlots{{
    {"power 1",
     {797, 363, 813, 373},
     Method::ResimKiyaslaOranli,
     "ImageEnP_CastEPower1",
     0.93,
     false},
    {"power 2",
     {870, 363, 886, 373},
     Method::ResimKiyaslaOranli,
     "ImageEnP_CastEPower2",
     0.93,
     false},
    {"power 3",
     {940, 363, 956, 373},
     Method::ResimKiyaslaOranli,
     "ImageEnP_CastEPower3",
     0.93,
     false},
    {"power 4",
     {1014, 363, 1030, 373},
     Method::ResimKiyaslaOranli,
     "ImageEnP_CastEPower4",
     0.93,
     false},
    {"power 5",
     {1084, 363, 1100, 373},
     Method::ResimKiyaslaOranli,
     "ImageEnP_CastEPower5",
     0.93,
     false},
    {"power 6",
     {1157, 363, 1173, 373},
     Method::ResimKiyaslaOranli,
     "ImageEnP_CastEPower6",
     0.93,
     false},
}};

// The pictures of the fishing screen's casts, bound at the start of every process that casts
// there (Cast, Challenge with Radar): slot ← picture; an empty picture follows the catalogue's
// naming rule for the named slots.
inline constexpr std::array<SlotBinding, 44> kCastBindings{{
    {"ImageEnView10", "cxImage_Cast"},
    {"ImageEnView20", "cxImageC_IpKoptu"},
    {"ImageEnV_PowerCast1", ""},
    {"ImageEnV_PowerCast2", ""},
    {"ImageEnV_PowerCast3", ""},
    {"ImageEnV_PowerCast4", ""},
    {"ImageEnV_PowerCast5", ""},
    {"ImageEnV_PowerCast6", ""},
    {"ImageEnP_CastPowerEtkinlik", ""},
    {"ImageEnP_CastEPower1", ""},
    {"ImageEnP_CastEPower2", ""},
    {"ImageEnP_CastEPower3", ""},
    {"ImageEnP_CastEPower4", ""},
    {"ImageEnP_CastEPower5", ""},
    {"ImageEnP_CastEPower6", ""},
    {"ImageEnV_MultiCastSagOk", ""},
    {"ImageEnView303", "cxImage_BagisGeldi"},
    {"ImageEnView305", "cxImage_IlkAcilisX"},
    {"ImageEnView502", "cxImage_BossFight"},
    {"ImageEnV_AnindaYakalaTiklamali", ""},
    {"ImageEnV_AnindaYakalaKaydirmali", ""},
    {"ImageEnV_KaydirmaliBalikIbre", ""},
    {"ImageEnV_BalikYildiz", ""},
    {"ImageEnV_RadarBirak", ""},
    {"ImageEnV_KapismaBasladi", ""},
    {"ImageEnV_CastAlYeni5", ""},
    {"ImageEnV_CastEkranKontrolu", ""},
    {"ImageEnV_BH_AnaEkran", ""},
    {"ImageEnV_BH_CastTusuBasmaKontrolu", ""},
    {"ImageEnV_SerbestBirak", ""},
    {"ImageEnV_SpecialOfferX", ""},
    {"ImageEnV_BalikIbresi2", ""},
    {"ImageEnV_MultiHookSagOkGri", ""},
    {"ImageEnV_Kapisma1", ""},
    {"ImageEnV_Kapisma2", ""},
    {"ImageEnV_Kapisma3", ""},
    {"ImageEnV_Kapisma4", ""},
    {"ImageEnV_Kapisma5", ""},
    {"ImageEnV_Kapisma6", ""},
    {"ImageEnV_Kapisma7", ""},
    {"ImageEnV_Kapisma8", ""},
    {"ImageEnV_Kapisma9", ""},
    {"ImageEnV_Kapisma10", ""},
    {"ImageEnV_KapismaEkraniBeklet", ""},
}};

}  // namespace brenvale::actions::screens
