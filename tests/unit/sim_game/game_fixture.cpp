#include "game_fixture.h"

#include <algorithm>
#include <array>

#include "platform/sim/game_surface.h"
#include "sim/game/number_painter.h"
#include "sim/game/palette.h"
#include "vision/pixel_count.h"
#include "vision/similarity.h"

namespace brenvale::sim::testing {

using base::Region;
using platform::sim::gameFromWorking;

const vision::TemplateLibrary& pack() {
    static const vision::TemplateLibrary library = [] {
        vision::TemplateLibrary lib;
        const auto report = lib.loadPack(BRENVALE_TEMPLATE_PACK_DIR);
        EXPECT_TRUE(report.complete());
        provideGamePictures(lib);
        return lib;
    }();
    return library;
}

base::Image workingImage(const base::Image& game) {
    const auto origin = platform::sim::kGameOriginInWorkingImage;
    base::Image working(game.width() + origin.x, game.height() + origin.y);
    for (int y = 0; y < game.height(); ++y)
        std::copy(game.row(y), game.row(y) + game.width(), working.row(y + origin.y) + origin.x);
    return working;
}

double similarityAt(const base::Image& working, std::string_view picture, Region region) {
    return vision::similarity(pack().picture(picture), vision::cutOut(working, region));
}

int countAt(const base::Image& working, Region region, const vision::HsvBox& box) {
    return vision::countHsv(working, region, box);
}

namespace {

NamedTest picture(std::string name, std::string_view pic, Region region, double threshold) {
    return {std::move(name), [pic, region, threshold](const base::Image& w) {
                return similarityAt(w, pic, region) > threshold;
            }};
}

NamedTest colour(std::string name, Region region, vision::HsvBox box, int moreThan) {
    return {std::move(name), [region, box, moreThan](const base::Image& w) {
                return countAt(w, region, box) > moreThan;
            }};
}

}  // namespace

const std::vector<NamedTest>& castScreenTests() {
    static const std::vector<NamedTest> tests = [] {
        std::vector<NamedTest> t{
            picture("fishing screen", "cxImage_Cast", {1068, 711, 1078, 721}, 0.97),
            picture("corner", "cxImageC_CastEkranKontrolu", {1225, 58, 1235, 68}, 0.99),
            picture("gift", "cxImage_BagisGeldi", {1080, 144, 1095, 159}, 0.99),
            picture("offer", "cxImageC_SpecialOfferX", {1240, 67, 1250, 77}, 0.99),
            picture("boss fight", "cxImage_BossFight", {550, 558, 570, 565}, 0.99),
            picture("first-open", "cxImage_IlkAcilisX", {1184, 108, 1194, 118}, 0.99),
            colour("green bar", {1080, 75, 1200, 85}, boxes::kGreenBar, 300),
            picture("catch card", "cxImageC_CastAlYeni5", {360, 465, 380, 480}, 0.92),
            colour("keep button", {200, 677, 350, 727}, boxes::kKeepButton, 500),
            picture("hunt screen", "cxImageC_BH_AnaEkran", {1015, 60, 1035, 80}, 0.98),
            picture("radar release", "cxImageC_RadarBirak", {354, 690, 357, 710}, 0.95),
            colour("bite sign", {1171, 258, 1177, 290}, boxes::kBiteSign, 29),
            colour("strike button", {1085, 590, 1165, 670}, boxes::kStrikeButton, 1499),
            {"instant offer",
             [](const base::Image& w) {
                 return similarityAt(w, "cxImageC_AnindaYakalaTiklamali", {882, 640, 893, 680}) >
                            0.99 ||
                        similarityAt(w, "cxImageC_AnindaYakalaKaydirmali", {885, 640, 896, 680}) >
                            0.99;
             }},
            picture("fight gauge", "cxImageC1_BalikIbresi2", {620, 99, 640, 100}, 0.95),
            colour("gauge light", {380, 97, 390, 110}, boxes::kGaugeLight, 15),
            {"needle in zone",
             [](const base::Image& w) {
                 for (int n = 1; n <= 4; ++n)
                     if (similarityAt(w, "cxImageC1_CastIbre" + std::to_string(n),
                                      {648, 123, 658, 133}) > 0.8)
                         return true;
                 return false;
             }},
            picture("broken line", "cxImageC_IpKoptu", {747, 636, 760, 650}, 0.99),
            picture("loose line", "cxImageC1_SerbestBirak", {40, 687, 46, 700}, 0.99),
            picture("multi-hook arrow", "cxImageC1_MultiHookSagOkGri", {450, 692, 460, 712}, 0.996),
            picture("quick claim", "cxImageC_QuickClaimYeni", {1050, 660, 1065, 665}, 0.98),
            colour("blue bar", {1087, 710, 1230, 730}, boxes::kBlueBar, 20),
            picture("claim all", "cxImageC_QuickClaimAll", {970, 680, 980, 690}, 0.99),
            colour("green panel A", {1015, 605, 1160, 650}, boxes::kGreenPanel, 400),
            colour("blue strip", {1035, 695, 1235, 715}, boxes::kBlueStrip, 200),
            colour("dark strip", {1035, 695, 1235, 715}, boxes::kDarkStrip, 30),
            {"yellow banner",
             [](const base::Image& w) {
                 return countAt(w, {423, 65, 850, 100}, boxes::kYellowBanner) > 500 &&
                        countAt(w, {1039, 610, 1225, 655}, boxes::kGreenPanel) > 400;
             }},
            colour("red corner", {1215, 45, 1275, 100}, boxes::kRedCorner, 199),
            {"take button",
             [](const base::Image& w) {
                 return similarityAt(w, "cxImageC_AlTusuYeni", {710, 681, 720, 686}) > 0.98 &&
                        countAt(w, {710, 681, 730, 691}, boxes::kTakeColour) > 30;
             }},
            picture("green pack", "cxImageC_YesilPaket", {791, 675, 801, 685}, 0.99),
            picture("reward screen", "cxImageC_OdulAlmaEkraniBeklet", {15, 150, 35, 170}, 0.95),
            {"resources ready",
             [](const base::Image& w) {
                 return similarityAt(w, "cxImageF_KaynakGeldi", {945, 645, 955, 655}) > 0.98 ||
                        countAt(w, {947, 662, 968, 675}, boxes::kResourceRed) >= 20;
             }},
            colour("build dialog", {560, 603, 600, 613}, boxes::kProductionDialog, 50),
            {"bait on",
             [](const base::Image& w) {
                 return similarityAt(w, "cxImageT_TuzakSiyahCizgi", {1014, 495, 1015, 510}) >
                            0.99 &&
                        (countAt(w, {1050, 501, 1068, 511}, boxes::kBaitWhite) > 5 ||
                         countAt(w, {1050, 501, 1068, 511}, boxes::kBaitGrey) >= 6);
             }},
        };
        return t;
    }();
    return tests;
}

bool holds(std::string_view test, const base::Image& working) {
    for (const NamedTest& t : castScreenTests())
        if (t.name == test) return t.holds(working);
    ADD_FAILURE() << "no screen test " << test;
    return false;
}

CardReading readCard(const base::Image& working) {
    CardReading reading;
    for (int n = 15; n >= 1; --n) {
        if (countAt(working, card::kStarPlaces[static_cast<std::size_t>(n - 1)],
                    boxes::kEmptyStar) <= 9) {
            reading.stars = n;
            break;
        }
    }
    constexpr std::array classes{FishClass::Common,   FishClass::Rare,      FishClass::Epic,
                                 FishClass::Mythical, FishClass::Legendary, FishClass::Special};
    for (const FishClass c : classes)
        if (countAt(working, card::kClassStrip, classBox(c)) > 20) {
            reading.fishClass = std::string(nameOf(c));
            break;
        }
    // The digit reader: placements A, B, C; a cell tries x, x + 1, x - 1.
    auto cell = [&](int x) -> std::string {
        for (const int dx : {0, 1, -1})
            for (int d = 0; d < 10; ++d)
                if (similarityAt(working, "cxImage_Numara" + std::to_string(d),
                                 {x + dx, 492, x + dx + 21, 524}) > 0.9)
                    return std::to_string(d);
        return {};
    };
    std::string text;
    for (const auto& [first, cells] : {std::pair{236, 4}, std::pair{225, 5}, std::pair{247, 3}}) {
        if (!text.empty()) break;
        for (int k = 0; k < cells; ++k) {
            const std::string digit = cell(first + 22 * k);
            if (k == 0 && digit.empty()) break;
            text += digit;
        }
    }
    reading.score = text.empty() ? "0" : text;
    return reading;
}

void GameTest::start(Scenario scenario) {
    game = std::make_unique<ReelstormGame>(rt, pack(), std::move(scenario));
}

void GameTest::click(platform::Point p, platform::Point off) {
    press(p, off);
    wait(Millis{100});
    release(p, off);
}

void GameTest::press(platform::Point p, platform::Point off) {
    const auto g = gameFromWorking(p);
    game->pointerDown({g.x + off.x, g.y + off.y});
}

void GameTest::release(platform::Point p, platform::Point off) {
    const auto g = gameFromWorking(p);
    game->pointerUp({g.x + off.x, g.y + off.y});
}

}  // namespace brenvale::sim::testing
