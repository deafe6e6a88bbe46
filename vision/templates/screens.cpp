// The screen list a template pack is cut from, the place each picture is cut at, and the
// pictures each process compares. Derived from the catalogue; the few facts it does not hold
// (places only a process's own table names, the choice among several places) are kept here.
#include "vision/templates/screens.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include "vision/readers/reader_layout.h"

namespace brenvale::vision {
namespace {

// Places compared only by tables the catalogue does not list yet, and who compares there.
struct ExtraSite {
    std::string_view picture;
    base::Region region;
    std::string_view usedBy;
};
constexpr std::array kExtraSites{
    ExtraSite{"cxImageC_RadarBirak", {354, 690, 357, 710}, "Cast"},
    ExtraSite{"cxImageC_SpecialOfferX", {1240, 67, 1250, 77}, "Cast"},
    ExtraSite{"cxImageC_AnindaYakalaTiklamali", {882, 640, 893, 680}, "Cast"},
    ExtraSite{"cxImage_IlkAcilisX", {1184, 108, 1194, 118}, "Cast"},
    ExtraSite{"cxImageC_KapismaBasladi", {272, 59, 287, 69}, "Cast"},
    ExtraSite{"cxImage_FishingBattle", {280, 675, 300, 695}, "Fishing Battle"},
};

constexpr std::string_view kZoneReason =
    "the rightmost swipe zone of the fishing layout: it lights first, so every swipe fight "
    "shows it whole (duel and battle fights show the zones 7 pixels higher)";
constexpr std::string_view kNeedleReason =
    "the needle's place on the fishing layout (duel and battle fights show it 10 pixels "
    "higher)";
constexpr std::array kChosenPlaces{
    CutPlaceReason{"cxImageC_KaydirmaliBalikIbre", {700, 120, 710, 130}, kZoneReason},
    CutPlaceReason{"cxImageC1_CastIbre1", {648, 123, 658, 133}, kNeedleReason},
    CutPlaceReason{"cxImageC1_CastIbre2", {648, 123, 658, 133}, kNeedleReason},
    CutPlaceReason{"cxImageC1_CastIbre3", {648, 123, 658, 133}, kNeedleReason},
    CutPlaceReason{"cxImageC1_CastIbre4", {648, 123, 658, 133}, kNeedleReason},
};

bool isScoreDigit(std::string_view picture) {
    return picture.size() == 15 && picture.starts_with("cxImage_Numara");
}

// The catalogue's name for a picture, so that the lists hold views of static text.
std::string_view pictureName(const std::string& name) {
    const CataloguePicture* p = findPicture(name);
    if (p == nullptr) throw std::logic_error("the screen list names an unknown picture " + name);
    return p->name;
}

std::string numbered(std::string_view stem, int n) {
    return std::string(stem) + std::to_string(n);
}

std::vector<GameScreen> makeScreens() {
    std::vector<GameScreen> s;
    auto add = [&s](std::string name, std::string_view mode, std::string what,
                    std::vector<std::string> pictures) {
        GameScreen g{std::move(name), mode, std::move(what), {}, false};
        for (const std::string& p : pictures) g.pictures.push_back(pictureName(p));
        s.push_back(std::move(g));
    };
    auto powers = [](std::string_view stem) {
        std::vector<std::string> v;
        for (int i = 1; i <= 6; ++i) v.push_back(numbered(stem, i));
        return v;
    };
    auto with = [](std::vector<std::string> v, std::vector<std::string> more) {
        v.insert(v.end(), more.begin(), more.end());
        return v;
    };

    // The emulator around the game.
    add("bluestacks5", "Emulator",
        "BlueStacks 5's window: the logo at the top left and the shortcut "
        "button in the top bar",
        {"cxImageC_BlueStacks5", "cxImageC_BlueStacks5_Kisayol"});
    add("bluestacks5-logo-2", "Emulator", "BlueStacks 5's window with the other logo",
        {"cxImageC_BlueStacks5_2"});
    add("bluestacks4", "Emulator",
        "BlueStacks 4's window at its usual size: the frame edge and "
        "the two resolution marks",
        {"cxImage_BlueStacks", "cxImage_BlueStacksCozunurluk", "cxImage_BlueStacksCozunurluk2"});
    add("task-screen-check", "Emulator",
        "the event task page as emulator discovery checks the game's size on it",
        {"cxImageC_TaskCozunurlukKontrolu"});
    add("task-screen-check-2", "Emulator",
        "the event task page, other layout, as discovery checks it",
        {"cxImageC_TaskCozunurlukKontrolu2"});

    // Pop-ups and overlays of every mode.
    add("gift", "Pop-ups", "a donation arrived", {"cxImage_BagisGeldi"});
    add("special-offer", "Pop-ups", "a special offer with its close X", {"cxImageC_SpecialOfferX"});
    add("first-open", "Pop-ups", "the pop-up the game shows when it starts",
        {"cxImage_IlkAcilisX"});
    add("boss-fight-notice", "Pop-ups", "the boss-fight notice", {"cxImage_BossFight"});
    add("broken-line", "Pop-ups", "the line broke message",
        {"cxImageC_IpKoptu", "cxImage_IpKoptu"});
    add("quick-claim", "Pop-ups", "the quick-claim panel", {"cxImageC_QuickClaimYeni"});
    add("claim-all", "Pop-ups", "the claim-all panel", {"cxImageC_QuickClaimAll"});
    add("take-button", "Pop-ups", "a reward with its take button", {"cxImageC_AlTusuYeni"});
    add("green-pack", "Pop-ups", "the fishing screen with a green pack to open",
        {"cxImageC_YesilPaket"});
    add("reward-screen", "Pop-ups", "the reward screen after a green pack or a challenge",
        {"cxImageC_OdulAlmaEkraniBeklet"});
    add("resources-ready", "Pop-ups", "the fishing screen with resources ready to collect",
        {"cxImageF_KaynakGeldi"});
    add("event-message", "Pop-ups", "the event message after a restart", {"cxImageC_EventMesaj"});
    add("news", "Pop-ups", "the news page after a restart", {"cxImageC_YeniBilgiEkrani"});
    add("chain-offer", "Pop-ups", "the chain offer after a restart",
        {"cxImageC_RestartZincirliTeklifX"});
    add("lifetime-offer", "Pop-ups", "the lifetime offer after a restart",
        {"cxImageC_YasamBoyuTeklifiX"});

    // Cast: ordinary fishing.
    add("fishing", "Cast", "the fishing screen ready to cast, all six powers on",
        with({"cxImage_Cast", "cxImageC_CastEkranKontrolu", "cxImageT_TuzakSiyahCizgi"},
             powers("cxImageC_PowerCast")));
    add("fishing-event", "Cast", "the fishing screen in the event layout, all six powers on",
        with({"cxImageP_CastPowerEtkinlik"}, powers("cxImageP_CastEPower")));
    add("radar", "Cast", "the radar list after a cast with the radar on", {"cxImageC_RadarBirak"});
    add("instant-offer-tap", "Cast", "a bite with the instant-catch offer (hold reel)",
        {"cxImageC_AnindaYakalaTiklamali"});
    add("instant-offer-swipe", "Cast", "a bite with the instant-catch offer (swipe reel)",
        {"cxImageC_AnindaYakalaKaydirmali"});
    for (int k = 1; k <= 4; ++k)
        add(numbered("hold-fight-", k), "Cast",
            "a hold-reel fight with the needle in the zone, needle frame " + std::to_string(k),
            {"cxImageC1_BalikIbresi2", numbered("cxImageC1_CastIbre", k)});
    add("hold-fight-strained", "Cast",
        "a hold-reel fight with the reel button held against a "
        "strained line",
        {"cxImageC1_BalikIbresi2", "cxImageC_BH_CastTusuBasmaKontrolu"});
    add("swipe-fight", "Cast", "a swipe-reel fight with the rightmost zone lit",
        {"cxImageC1_BalikIbresi2", "cxImageC_KaydirmaliBalikIbre"});
    s.push_back(GameScreen{"catch-card",
                           "Cast",
                           "the catch card; give the score it shows to cut its digits",
                           {pictureName("cxImageC_CastAlYeni5")},
                           true});
    add("multi-hook", "Cast", "the catch card with the multi-hook arrow",
        {"cxImageC1_MultiHookSagOkGri"});
    add("loose-line", "Cast", "the loose line sign", {"cxImageC1_SerbestBirak"});
    add("hunt-page", "Cast", "the Boss Hunt page as the game's home", {"cxImageC_BH_AnaEkran"});

    // Timed challenges.
    for (int k = 1; k <= 10; ++k)
        add(numbered("challenge-running-", k), "Challenge",
            "the fishing screen during a challenge, ranked " + std::to_string(k),
            {"cxImageC_KapismaBasladi", numbered("cxImageC1_Kapisma", k)});
    add("challenge-ended", "Challenge", "the challenge has ended", {"cxImageC_KapismaBitti"});
    add("challenge-ended-premium", "Challenge", "the premium challenge has ended",
        {"cxImageC_KapismaBittiVip"});
    add("challenge-screen", "Challenge", "the challenge screen", {"cxImageC_KapismaEkraniBeklet"});
    add("challenge-fish", "Challenge", "the challenge fish choice", {"cxImageC_BalikEkraniX"});
    add("challenge-fish-2", "Challenge", "the challenge fish choice, other layout",
        {"cxImageC_BalikEkraniX2"});

    // Duel, duel tasks, Cup Drop.
    add("duel-home", "Duel", "the home screen with the duel entry", {"cxImage_Duello"});
    add("duel-tasks", "Duel", "the event task page", {"cxImageC_GorevlerSayfasi"});
    add("duel-task-start", "Duel", "a duel task's start screen", {"cxImageC_DuelloGorevEkrani"});
    add("fish-selection", "Duel", "the three fish cards", {"cxImage_BalikSec"});
    add("duel-cast", "Duel", "the duel's cast screen, all six powers on",
        with({"cxImage_CastDuelloYeni"}, powers("cxImageC_PowerDuel")));
    add("duel-cast-event", "Duel", "the duel's cast screen in the event layout, all six powers on",
        with({"cxImageP_DuelPowerEtkinlik"}, powers("cxImageP_DuelEPower")));
    add("duel-fight", "Duel", "a duel or battle fight", {"cxImageC1_BalikIbresi3"});
    add("duel-losing", "Duel", "a duel being lost", {"cxImageC_DuelloYeniliyor"});
    add("duel-give-up-bar", "Duel", "the give-up bar", {"cxImage_Vazgec3"});
    add("duel-give-up", "Duel", "the give-up prompt", {"cxImage_Vazgec"});
    add("duel-result", "Duel", "a duel won: result and series",
        {"cxImage_BittiDuello", "cxImage_DuelloSerisi"});

    // Boss Hunt.
    add("hunt-ready", "Boss Hunt", "the Boss Hunt page with a hunt ready",
        {"cxImageC_BH_HuntTusu"});
    add("hunt-collection", "Boss Hunt", "the boss collection window",
        {"cxImageC_BH_BossHuntCollection"});
    add("hunt-caught", "Boss Hunt", "a caught boss to confirm", {"cxImageC_BH_BalikAlOkTusu"});
    add("hunt-new-boss", "Boss Hunt", "a new boss offered", {"cxImageC_BH_YeniBossAlTusu"});
    add("hunt-no-attempts", "Boss Hunt", "no attempts left", {"cxImageC_BH_HaklarBitti"});
    add("hunt-fight", "Boss Hunt", "a boss fight", {"cxImageC_BH_BalikIbresi"});

    // Fishing Battle.
    add("battle-lobby", "Fishing Battle", "the battle lobby", {"cxImage_FishingBattle"});
    add("battle-cast", "Fishing Battle",
        "a battle round's cast screen, all six powers on, a winning mark and the basic rod",
        with({"cxImage_BattleKazaniyor", "cxImage_TemelOlta"}, powers("cxImageC_PowerBattle")));
    add("battle-cast-event", "Fishing Battle",
        "a battle round's cast screen in the event layout, all six powers on",
        with({"cxImageP_FBPowerEtkinlik"}, powers("cxImageP_FBEPower")));
    for (int k = 1; k <= 3; ++k)
        add(numbered("battle-reward-", k), "Fishing Battle",
            "the battle reward screen, place " + std::to_string(k),
            {"cxImageC_FishingBattleOdulEkrani", numbered("cxImageC_FishingBattleWin", k)});
    add("battle-reward-large", "Fishing Battle", "the larger battle reward screen",
        {"cxImageC_FishingBattleOdulEkraniBuyuk"});
    add("battle-won", "Fishing Battle", "the battle result, won", {"cxImageC_BattleWin1"});
    add("battle-won-2", "Fishing Battle", "the battle result, won (second layout)",
        {"cxImageC_BattleWin2"});
    add("battle-won-no-score", "Fishing Battle", "the battle result, won, without a score",
        {"cxImageC_BattleWin2NoScore"});
    add("battle-lost", "Fishing Battle", "the battle result, lost", {"cxImageC_BattleWinYenilgi"});
    add("battle-lost-no-score", "Fishing Battle", "the battle result, lost, without a score",
        {"cxImageC_BattleWinYenilgiNoScore"});
    add("battle-share", "Fishing Battle", "the battle result with the share button",
        {"cxImageC_BattleShare"});

    // Grand Tournament.
    add("tournament-entry", "Grand Tournament", "the event main screen", {"cxImageC_GT_AnaEkran"});
    add("tournament-entry-right", "Grand Tournament", "the event main screen scrolled right",
        {"cxImageC_GT_AnaEkranSag"});
    add("tournament-entry-left", "Grand Tournament", "the event main screen scrolled left",
        {"cxImageC_GT_AnaEkranSol"});
    add("tournament", "Grand Tournament", "the tournament screen",
        {"cxImageC_GT_Ekrani", "cxImageC_GT_CikisButonu"});
    add("tournament-cast", "Grand Tournament", "a tournament round ready to cast",
        {"cxImageC_GT_Cast"});
    add("tournament-round-end", "Grand Tournament", "a round's end", {"cxImageC_GT_RoundBittiOk"});
    add("tournament-repeat", "Grand Tournament", "the repeat-game offer",
        {"cxImageC_GT_OyunuTekrarla"});
    add("tournament-repeat-green", "Grand Tournament", "the repeat-game offer's green button",
        {"cxImageC_GT_OyunuTekrarlaYesil"});
    add("tournament-complete", "Grand Tournament", "the tournament won",
        {"cxImageC_GT_TurnuvaTamamlandi"});

    // Lucky Lures.
    add("lucky-lures-entry", "Lucky Lures", "the event entry on the main screen",
        {"cxImageC_LL_AnaEkran"});
    add("lucky-lures-entry-2", "Lucky Lures", "the other event entry on the main screen",
        {"cxImageC_LL_AnaEkran2"});
    add("lucky-lures", "Lucky Lures", "the Lucky Lures screen", {"cxImageC_LL_LuckyLuresEkrani"});
    add("lucky-lures-cast", "Lucky Lures", "an attempt's cast screen, its four powers on",
        {"cxImageC_LL_Guc1_Agirlik", "cxImageC_LL_Guc2_Zar", "cxImageC_LL_Guc3_Hiz",
         "cxImageC_LL_Guc5_Yonca"});
    add("lucky-lures-tier-1", "Lucky Lures", "an attempt won at tier 1",
        {"cxImageC_LL_1KademeGalibiyet"});
    add("lucky-lures-tier-2", "Lucky Lures", "an attempt won at tier 2",
        {"cxImageC_LL_2KademeGalibiyet"});
    return s;
}

// Which subsystems of the catalogue's sites each process runs.
struct ProcessRoutines {
    std::string_view process;
    std::vector<std::string_view> usedBy;
};

std::vector<ProcessRoutines> routines() {
    return {
        {"Cast",
         {"Cast", "Catch score reader", "Catch result", "Reward pop-ups", "Resource collection",
          "Trap toggling"}},
        {"Duel", {"Duel", "Reward pop-ups", "Trap toggling"}},
        {"Cup Drop", {"Cup Drop"}},
        {"Boss Hunt", {"Boss Hunt"}},
        {"Fishing Battle",
         {"Fishing Battle", "Round power usage", "Fishing Battle fight", "Reward pop-ups",
          "Trap toggling"}},
        {"Grand Tournament", {"Grand Tournament", "Reward pop-ups", "Trap toggling"}},
        {"Lucky Lures", {"Lucky Lures", "Reward pop-ups"}},
        {"Challenge with Radar", {"Challenge with Radar", "Challenge scheduler", "Reward pop-ups"}},
        {"Emulator discovery", {"Emulator discovery"}},
        {"Restart recovery", {"Restart recovery"}},
    };
}

bool usedByAny(std::string_view usedBy, const std::vector<std::string_view>& names) {
    // usedBy is a comma-separated list of whole names.
    while (!usedBy.empty()) {
        const auto comma = usedBy.find(',');
        std::string_view one = usedBy.substr(0, comma);
        while (one.starts_with(' ')) one.remove_prefix(1);
        if (std::find(names.begin(), names.end(), one) != names.end()) return true;
        if (comma == std::string_view::npos) break;
        usedBy.remove_prefix(comma + 1);
    }
    return false;
}

std::vector<ProcessPictures> makeProcessPictures() {
    std::vector<ProcessPictures> out;
    for (const ProcessRoutines& r : routines()) {
        std::vector<std::string_view> wanted;
        for (const ComparisonSite& site : comparisonSites())
            if (usedByAny(site.usedBy, r.usedBy)) wanted.push_back(site.picture);
        for (const ExtraSite& site : kExtraSites)
            if (usedByAny(site.usedBy, r.usedBy)) wanted.push_back(site.picture);
        // In the catalogue's order, once each.
        ProcessPictures p{r.process, {}};
        for (const CataloguePicture& c : cataloguePictures())
            if (std::find(wanted.begin(), wanted.end(), c.name) != wanted.end())
                p.pictures.push_back(c.name);
        out.push_back(std::move(p));
    }
    return out;
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

const std::vector<GameScreen>& gameScreens() {
    static const std::vector<GameScreen> screens = makeScreens();
    return screens;
}

const GameScreen* findScreen(std::string_view name) {
    for (const GameScreen& s : gameScreens())
        if (s.name == name) return &s;
    return nullptr;
}

std::span<const CutPlaceReason> cutPlaceReasons() {
    return kChosenPlaces;
}

std::optional<base::Region> cutRegion(std::string_view picture) {
    const CataloguePicture* p = findPicture(picture);
    if (p == nullptr || isScoreDigit(picture)) return std::nullopt;
    for (const CutPlaceReason& chosen : kChosenPlaces)
        if (chosen.picture == picture) return chosen.place;
    std::optional<base::Region> site;
    for (const ComparisonSite& s : comparisonSites())
        if (s.picture == picture) {
            site = s.region;
            break;
        }
    if (!site)
        for (const ExtraSite& s : kExtraSites)
            if (s.picture == picture) {
                site = s.region;
                break;
            }
    if (!site) return std::nullopt;
    const int w = p->storedSize ? p->storedSize->width : site->width();
    const int h = p->storedSize ? p->storedSize->height : site->height();
    return base::Region{site->x, site->y, site->x + w, site->y + h};
}

std::vector<DigitCell> scoreDigitCells(int score) {
    if (score < 0) return {};
    const std::string text = std::to_string(score);
    if (text.size() > 5) return {};
    // The score reader's placements: four digits, five digits, three or fewer.
    const int first = text.size() == 4   ? kScorePlacements[0].firstCellX
                      : text.size() == 5 ? kScorePlacements[1].firstCellX
                                         : kScorePlacements[2].firstCellX;
    std::vector<DigitCell> cells;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int x = first + static_cast<int>(i) * kScoreCellPitch;
        cells.push_back({text[i], base::Region{x, kScoreCellTop, x + kScoreCellWidth,
                                               kScoreCellTop + kScoreCellHeight}});
    }
    return cells;
}

const std::vector<ProcessPictures>& processPictures() {
    static const std::vector<ProcessPictures> table = makeProcessPictures();
    return table;
}

const ProcessPictures* findProcess(std::string_view name) {
    for (const ProcessPictures& p : processPictures())
        if (sameName(p.process, name)) return &p;
    return nullptr;
}

}  // namespace brenvale::vision
