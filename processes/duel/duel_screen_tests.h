#pragma once

#include <array>

#include "actions/game_actions.h"
#include "actions/screen_tests.h"

namespace brenvale::processes {

namespace screens = actions::screens;

// The duel's screen tests. Regions are working-image pixels; thresholds are strict.
inline constexpr std::array<vision::ScreenTest, 20> kDuelTests{{
    {"home", {183, 714, 193, 724}, vision::Method::ResimKiyasla, "ImageEnView15", 0.99, true},
    screens::kDuelResult,
    screens::kBrokenLine,
    screens::kGiveUp,
    {"fish selection",
     {460, 150, 510, 180},
     vision::Method::ResimKiyasla,
     "ImageEnView19",
     0.99,
     true},
    {"cast button",
     {1073, 698, 1083, 708},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnView16",
     0.97,
     true},
    {"win", {960, 630, 980, 650}, vision::Method::ResimKiyasla2, "ImageEnView52", 0.8, true},
    screens::kGift,
    screens::kOffer,
    {"tasks",
     {1200, 100, 1230, 110},
     vision::Method::ResimKiyasla,
     "ImageEnV_GorevlerSayfasi",
     0.99,
     true},
    {"duel task",
     {1215, 64, 1228, 76},
     vision::Method::ResimKiyasla,
     "ImageEnV_DuelloGorevEkrani",
     0.99,
     true},
    screens::kCatchCard,
    {"power event",
     {840, 443, 850, 449},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnP_DuelPowerEtkinlik",
     0.98,
     true},
    screens::kInstantOfferTap,
    screens::kInstantOfferSwipe,
    screens::kGauge3,
    screens::kGauge2,
    screens::kHoldSign,
    {"losing",
     {1026, 92, 1046, 95},
     vision::Method::ResimKiyasla,
     "ImageEnV_DuelloYeniliyor",
     0.99,
     true},
    {"give-up bar", {572, 84, 700, 91}, vision::Method::ResimKiyasla, "ImageEnView23", 0.99, true},
}};

// The home screen's duel button and the first fish card, pressed by the duel and the cup drop.
inline constexpr platform::Point kDuelHomePress{106, 704};
inline constexpr platform::Point kFirstFishPress{380, 430};

inline constexpr std::array<actions::ColourCount, 9> kDuelCounts{{
    screens::kKeepButton,
    {"take button'", {200, 670, 350, 727}, {84, 95, 70, 78, 76, 85}, false},
    {"cast bar", {600, 632, 685, 672}, {0, 3, 72, 76, 95, 100}, false},
    {"top red", {565, 45, 715, 90}, {6, 12, 96, 100, 98, 103}, false},
    {"hook", {1150, 142, 1220, 210}, {72, 76, 85, 89, 82, 86}, false},
    screens::kSwipeMark,
    screens::kStrikeButton,
    screens::kGaugeLightRight,
    {"confirm", {705, 515, 720, 525}, {86, 92, 78, 84, 68, 74}, false},
}};

// The event page's task rows: the first row's marks (searched from row 100 down), the layout
// sign, and the completed-task marks around a row.
inline constexpr std::array<vision::HsvBox, 3> kTaskRowMarks{{
    {36, 40, 78, 82, 98, 100},
    {34, 38, 67, 71, 98, 102},
    {200, 212, 33, 37, 16, 20},
}};
inline constexpr std::array<int, 3> kTaskRowMarkNeeded{31, 11, 6};
inline constexpr vision::HsvBox kWideLayoutSign{201, 205, 61, 65, 87, 91};
inline constexpr base::Region kWideLayoutRegion{755, 160, 850, 750};
inline constexpr std::array<vision::HsvBox, 3> kTaskDoneMarks{{
    {210, 212, 95, 97, 29, 31},
    {86, 92, 68, 76, 85, 92},
    {200, 202, 87, 89, 97, 99},
}};
inline constexpr std::array<int, 3> kTaskDoneNeeded{351, 11, 351};
inline constexpr int kNoTaskRow = 820;
// Rows of "Task -1-" … "Task -7-" below the first row, narrow and wide layouts. The wide
// layout's sixth task really lies above its fifth.
inline constexpr std::array<int, 7> kNarrowTaskOffsets{12, 109, 207, 303, 406, 507, 602};
inline constexpr std::array<int, 7> kWideTaskOffsets{12, 142, 272, 402, 532, 507, 602};

// Power slots 1 … 6 of the duel's two power bar layouts; a match means the power is selected,
// and the slot's press point is its region's right-bottom corner. Read on the layout test's
// capture.
inline constexpr std::array<vision::ScreenTest, 6> kDuelPowerSlots{{
    {"power 1",
     {814, 423, 830, 433},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnV_PowerDuel1",
     0.93,
     false},
    {"power 2",
     {889, 423, 905, 433},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnV_PowerDuel2",
     0.93,
     false},
    {"power 3",
     {960, 423, 976, 433},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnV_PowerDuel3",
     0.93,
     false},
    {"power 4",
     {1030, 423, 1046, 433},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnV_PowerDuel4",
     0.93,
     false},
    {"power 5",
     {1100, 423, 1116, 433},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnV_PowerDuel5",
     0.93,
     false},
    {"power 6",
     {1175, 423, 1191, 433},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnV_PowerDuel6",
     0.93,
     false},
}};
inline constexpr std::array<vision::ScreenTest, 6> kDuelEventPowerSlots{{
    {"power 1",
     {770, 405, 786, 415},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnP_DuelEPower1",
     0.93,
     false},
    {"power 2",
     {842, 405, 858, 415},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnP_DuelEPower2",
     0.93,
     false},
    {"power 3",
     {914, 405, 930, 415},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnP_DuelEPower3",
     0.93,
     false},
    {"power 4",
     {984, 405, 1000, 415},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnP_DuelEPower4",
     0.93,
     false},
    {"power 5",
     {1057, 405, 1073, 415},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnP_DuelEPower5",
     0.93,
     false},
    {"power 6",
     {1130, 405, 1146, 415},
     vision::Method::ResimKiyaslaOranli,
     "ImageEnP_DuelEPower6",
     0.93,
     false},
}};

// `DuelloResimYukle`: slot ← picture; an empty picture follows the catalogue's naming rule. The
// give-up guard's slot gets the give-up picture here, so the guard does not depend on which
// process bound that slot before.
inline constexpr std::array<actions::SlotBinding, 47> kDuelBindings{{
    {"ImageEnView10", "cxImage_Cast"},
    {"ImageEnView15", "cxImage_Duello"},
    {"ImageEnView16", "cxImage_CastDuelloYeni"},
    {"ImageEnView18", "cxImage_BittiDuello"},
    {"ImageEnView19", "cxImage_BalikSec"},
    {"ImageEnView20", "cxImageC_IpKoptu"},
    {"ImageEnView21", "cxImage_Vazgec"},
    {"ImageEnView50", "cxImage_11Yildiz"},
    {"ImageEnView51", "cxImage_12Yildiz"},
    {"ImageEnView52", "cxImage_DuelloSerisi"},
    {"ImageEnView301", "cxImage_yukseltilmis_balik"},
    {"ImageEnView302", "cxImage_yukseltilmis_balik_2"},
    {"ImageEnView303", "cxImage_BagisGeldi"},
    {"ImageEnV_PowerDuel1", ""},
    {"ImageEnV_PowerDuel2", ""},
    {"ImageEnV_PowerDuel3", ""},
    {"ImageEnV_PowerDuel4", ""},
    {"ImageEnV_PowerDuel5", ""},
    {"ImageEnV_PowerDuel6", ""},
    {"ImageEnV_PowerDuel7", ""},
    {"ImageEnP_DuelPowerEtkinlik", ""},
    {"ImageEnP_DuelEPower1", ""},
    {"ImageEnP_DuelEPower2", ""},
    {"ImageEnP_DuelEPower3", ""},
    {"ImageEnP_DuelEPower4", ""},
    {"ImageEnP_DuelEPower5", ""},
    {"ImageEnP_DuelEPower6", ""},
    {"ImageEnV_AnindaYakalaTiklamali", ""},
    {"ImageEnV_AnindaYakalaKaydirmali", ""},
    {"ImageEnV_KaydirmaliBalikIbre", ""},
    {"ImageEnV_DuelloYeniliyor", ""},
    {"ImageEnV_GorevlerSayfasi", ""},
    {"ImageEnV_DuelloGorevEkrani", ""},
    {"ImageEnV_CastAlYeni5", ""},
    {"ImageEnV_BalikIbresi2", ""},
    {"ImageEnV_BalikIbresi3", ""},
    {"ImageEnV_BH_CastTusuBasmaKontrolu", ""},
    {"ImageEnV_SpecialOfferX", ""},
    // The needle pictures, so that the tap fight works whatever another process bound before.
    {"ImageEnV_CastIbre1", ""},
    {"ImageEnV_CastIbre2", ""},
    {"ImageEnV_CastIbre3", ""},
    {"ImageEnV_CastIbre4", ""},
    // ForfeitDuel's own three.
    {"ImageEnView23", "cxImage_Vazgec3"},
    {"ImageEnV_KupaDusurOk", ""},
    // The bait toggling and the reward pop-ups read these.
    {"ImageEnV_CastEkranKontrolu", ""},
    {"ImageEnV_MultiHookSagOkGri", ""},
    {"ImageEnV_KapismaEkraniBeklet", ""},
}};

}  // namespace brenvale::processes
