#pragma once

#include <array>

#include "actions/game_actions.h"
#include "processes/fight/fight_modes.h"

namespace brenvale::processes {

// The screen tests of the two event processes. Regions are working-image pixels; thresholds are
// strict.
namespace event_tests {

using vision::Method;
using vision::ScreenTest;

inline constexpr ScreenTest kOffer{
    "offer", {1240, 67, 1250, 77}, Method::ResimKiyasla, "ImageEnV_SpecialOfferX", 0.99, true};

}  // namespace event_tests

inline constexpr std::array<vision::ScreenTest, 14> kGrandTournamentTests{{
    {"entry", {400, 83, 410, 93}, vision::Method::ResimKiyasla, "ImageEnV_GT_AnaEkran", 0.99, true},
    {"entry right",
     {535, 83, 545, 93},
     vision::Method::ResimKiyasla,
     "ImageEnV_GT_AnaEkranSag",
     0.99,
     true},
    {"entry left",
     {267, 83, 277, 93},
     vision::Method::ResimKiyasla,
     "ImageEnV_GT_AnaEkranSol",
     0.99,
     true},
    event_tests::kOffer,
    {"tournament",
     {210, 215, 220, 225},
     vision::Method::ResimKiyasla,
     "ImageEnV_GT_Ekrani",
     0.99,
     true},
    {"repeat",
     {856, 543, 866, 548},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnV_GT_OyunuTekrarla",
     0.95,
     true},
    {"repeat green",
     {624, 620, 634, 626},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnV_GT_OyunuTekrarlaYesil",
     0.95,
     true},
    {"cast button",
     {1069, 698, 1079, 708},
     vision::Method::ResimKiyasla,
     "ImageEnV_GT_Cast",
     0.99,
     true},
    {"round end",
     {559, 575, 566, 585},
     vision::Method::ResimKiyasla3,
     "ImageEnV_GT_RoundBittiOk",
     0.92,
     true},
    {"exit",
     {1238, 65, 1252, 79},
     vision::Method::ResimKiyasla,
     "ImageEnV_GT_CikisButonu",
     0.99,
     true},
    {"won",
     {1018, 574, 1028, 578},
     vision::Method::ResimKiyasla,
     "ImageEnV_GT_TurnuvaTamamlandi",
     0.99,
     true},
    fight_tests::kCatchCard,
    fight_tests::kBrokenLine,
    fight_tests::kFirstOpen,
}};

inline constexpr std::array<actions::ColourCount, 5> kGrandTournamentCounts{{
    // The start-game button lit: hearts are left.
    {"start game", {1025, 543, 1190, 580}, {0, 0, 70, 74, 98, 102}, true},
    // The round's final seconds.
    {"final seconds", {521, 268, 750, 310}, {0, 2, 98, 102, 98, 102}, true},
    fight_tests::kSwipeMark,
    fight_tests::kStrikeButton,
    fight_tests::kKeepButton,
}};

inline constexpr std::array<vision::ScreenTest, 11> kLuckyLuresTests{{
    {"entry",
     {920, 665, 930, 676},
     vision::Method::ResimKiyasla,
     "ImageEnV_LL_AnaEkran",
     0.99,
     true},
    {"entry 2",
     {70, 528, 82, 540},
     vision::Method::ResimKiyasla,
     "ImageEnV_LL_AnaEkran2",
     0.99,
     true},
    event_tests::kOffer,
    {"event screen",
     {680, 55, 700, 75},
     vision::Method::ResimKiyasla,
     "ImageEnV_LL_LuckyLuresEkrani",
     0.99,
     true},
    {"cast button",
     {1080, 698, 1090, 708},
     vision::Method::ResimKiyasla,
     "ImageEnView10",
     0.99,
     true},
    // The cast button again, as the result wait tests it.
    {"cast button 0.97",
     {1080, 698, 1090, 708},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnView10",
     0.97,
     true},
    {"tier 2",
     {758, 345, 768, 355},
     vision::Method::ResimKiyasla,
     "ImageEnV_LL_2KademeGalibiyet",
     0.99,
     true},
    {"tier 1",
     {452, 345, 462, 355},
     vision::Method::ResimKiyasla,
     "ImageEnV_LL_1KademeGalibiyet",
     0.99,
     true},
    fight_tests::kCatchCard,
    fight_tests::kBrokenLine,
    fight_tests::kFirstOpen,
}};

// Powers 1, 2, 3 and 5 of an attempt's cast screen: on when the picture shows (fresh, 0.93); the
// press point of each.
struct LuckyLuresPower {
    vision::ScreenTest test;
    platform::Point press;
};
inline constexpr std::array<LuckyLuresPower, 4> kLuckyLuresPowers{{
    {{"power 1",
      {980, 374, 998, 384},
      vision::Method::ResimKiyaslaOranli,
      "ImageEnV_LL_Guc1_Agirlik",
      0.93,
      true},
     {998, 385}},
    {{"power 2",
      {1060, 374, 1075, 384},
      vision::Method::ResimKiyaslaOranli,
      "ImageEnV_LL_Guc2_Zar",
      0.93,
      true},
     {1075, 385}},
    {{"power 3",
      {1130, 374, 1145, 384},
      vision::Method::ResimKiyaslaOranli,
      "ImageEnV_LL_Guc3_Hiz",
      0.93,
      true},
     {1145, 385}},
    {{"power 5",
      {1200, 374, 1215, 384},
      vision::Method::ResimKiyaslaOranli,
      "ImageEnV_LL_Guc5_Yonca",
      0.93,
      true},
     {1215, 385}},
}};

inline constexpr std::array<actions::ColourCount, 5> kLuckyLuresCounts{{
    // The top tier reached.
    {"top tier", {1065, 335, 1090, 360}, {103, 109, 97, 103, 38, 44}, true},
    {"pre-cast panel", {1005, 348, 1180, 405}, {87, 91, 76, 80, 72, 76}, true},
    fight_tests::kSwipeMark,
    fight_tests::kStrikeButton,
    fight_tests::kKeepButton,
}};

// The pictures each process binds at its start: slot ← picture; an empty picture follows the
// catalogue's naming rule.
inline constexpr std::array<actions::SlotBinding, 40> kGrandTournamentBindings{{
    {"ImageEnView20", "cxImageC_IpKoptu"},
    {"ImageEnView305", "cxImage_IlkAcilisX"},
    {"ImageEnV_CastAlYeni5", ""},
    {"ImageEnV_BalikIbresi2", ""},
    {"ImageEnV_BalikIbresi3", ""},
    {"ImageEnV_AnindaYakalaTiklamali", ""},
    {"ImageEnV_AnindaYakalaKaydirmali", ""},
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
    {"ImageEnV_KaydirmaliBalikIbre", ""},
    {"ImageEnV_BH_CastTusuBasmaKontrolu", ""},
    {"ImageEnV_SpecialOfferX", ""},
    {"ImageEnV_GT_AnaEkran", ""},
    {"ImageEnV_GT_AnaEkranSag", ""},
    {"ImageEnV_GT_AnaEkranSol", ""},
    {"ImageEnV_GT_Ekrani", ""},
    {"ImageEnV_GT_RoundBittiOk", ""},
    {"ImageEnV_GT_OyunuTekrarla", ""},
    {"ImageEnV_GT_OyunuTekrarlaYesil", ""},
    {"ImageEnV_GT_CikisButonu", ""},
    {"ImageEnV_GT_TurnuvaTamamlandi", ""},
    {"ImageEnV_GT_Cast", ""},
    // The needle pictures, so that the tap fight works whatever another process bound before.
    {"ImageEnV_CastIbre1", ""},
    {"ImageEnV_CastIbre2", ""},
    {"ImageEnV_CastIbre3", ""},
    {"ImageEnV_CastIbre4", ""},
    // The reward pop-ups and the bait toggling read these.
    {"ImageEnV_CastEkranKontrolu", ""},
    {"ImageEnV_MultiHookSagOkGri", ""},
    {"ImageEnV_KapismaEkraniBeklet", ""},
}};

inline constexpr std::array<actions::SlotBinding, 27> kLuckyLuresBindings{{
    {"ImageEnView10", "cxImage_CastDuelloYeni"},
    {"ImageEnView20", "cxImageC_IpKoptu"},
    {"ImageEnView305", "cxImage_IlkAcilisX"},
    {"ImageEnV_CastAlYeni5", ""},
    {"ImageEnV_BalikIbresi2", ""},
    {"ImageEnV_BalikIbresi3", ""},
    {"ImageEnV_AnindaYakalaTiklamali", ""},
    {"ImageEnV_AnindaYakalaKaydirmali", ""},
    {"ImageEnV_KaydirmaliBalikIbre", ""},
    {"ImageEnV_BH_CastTusuBasmaKontrolu", ""},
    {"ImageEnV_SpecialOfferX", ""},
    {"ImageEnV_LL_AnaEkran", ""},
    {"ImageEnV_LL_AnaEkran2", ""},
    {"ImageEnV_LL_LuckyLuresEkrani", ""},
    {"ImageEnV_LL_Guc1_Agirlik", ""},
    {"ImageEnV_LL_Guc2_Zar", ""},
    {"ImageEnV_LL_Guc3_Hiz", ""},
    {"ImageEnV_LL_Guc5_Yonca", ""},
    {"ImageEnV_LL_1KademeGalibiyet", ""},
    {"ImageEnV_LL_2KademeGalibiyet", ""},
    {"ImageEnV_CastIbre1", ""},
    {"ImageEnV_CastIbre2", ""},
    {"ImageEnV_CastIbre3", ""},
    {"ImageEnV_CastIbre4", ""},
    {"ImageEnV_CastEkranKontrolu", ""},
    {"ImageEnV_MultiHookSagOkGri", ""},
    {"ImageEnV_KapismaEkraniBeklet", ""},
}};

}  // namespace brenvale::processes
