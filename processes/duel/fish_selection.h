#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "actions/game_actions.h"
#include "base/region.h"
#include "forms/form.h"
#include "forms/signal.h"
#include "forms/table.h"
#include "vision/hsv.h"

namespace brenvale::processes {

// The fish classes in the order the class strip is tested; the first hit wins.
inline constexpr std::array<std::string_view, 5> kFishClasses{"COMMON", "RARE", "EPIC", "MYTHICAL",
                                                              "LEGENDARY"};
inline constexpr std::array<vision::HsvBox, 5> kFishClassColours{{
    {45, 49, 29, 33, 84, 88},
    {187, 201, 91, 95, 98, 102},
    {83, 87, 75, 79, 98, 102},
    {286, 290, 83, 87, 98, 102},
    {48, 52, 93, 97, 95, 99},
}};

// One fish card of the duel's fish selection screen.
struct FishCardPlace {
    base::Region banner;
    base::Region narrowBanner;
    base::Region classStrip;
    platform::Point press;
    vision::HsvBox licence;  // the licence mark's colour in the banner
};
inline constexpr std::array<FishCardPlace, 3> kFishCards{{
    {{290, 225, 450, 255},
     {400, 225, 450, 255},
     {320, 527, 430, 547},
     {380, 430},
     {207, 211, 93, 97, 24, 28}},
    {{560, 225, 720, 255},
     {665, 225, 720, 255},
     {580, 527, 690, 547},
     {650, 430},
     {207, 207, 93, 97, 24, 28}},
    {{820, 225, 980, 255},
     {927, 225, 980, 255},
     {850, 527, 960, 547},
     {910, 430},
     {207, 207, 93, 97, 24, 28}},
}};
inline constexpr vision::HsvBox kBannerWhite{0, 0, 0, 0, 98, 102};

// What one card shows: its class (empty when none was recognised) and its licence.
struct FishCard {
    std::string fishClass;
    bool licensed = false;
};

// The card (0, 1, 2) that best fits the class order, best class first. With `preferLicence` a
// licensed fish of any listed class beats an unlicensed one of a better class; otherwise the
// first class any card shows decides, and the licence only chooses among the cards of that class.
// No card of a listed class: the first card.
[[nodiscard]] int chooseFishCard(const std::array<FishCard, 3>& cards,
                                 const std::array<std::string, 5>& order, bool preferLicence);

// The fish order window `TFmBalikSiralama`: its order table `dxMemData1` (`Sira`, `BalikSinifi`,
// kept sorted by rank), the focused row and "Prioritize fish with a license." (`cxCheckBox1`).
// The reset, up and down buttons (`cxButton2`, `cxButton1`, `cxButton18`) are connected here.
class FishOrder {
public:
    // Adds the window's controls and fills the initial order.
    explicit FishOrder(forms::Form& window);

    void cxButton2Click();   // reset
    void cxButton1Click();   // move the focused row up
    void cxButton18Click();  // move the focused row down

    [[nodiscard]] const forms::Table& dxMemData1() const { return table_; }
    // Replaces the order (after a load); the rows are sorted by rank.
    void setOrder(const forms::Table& rows);
    // The class names by rank, best first.
    [[nodiscard]] std::array<std::string, 5> classes() const;
    [[nodiscard]] bool prioritizeLicence() const;

    [[nodiscard]] int focusedRow() const { return focused_; }
    void focusRow(int row);

    // The table or the focus changed.
    forms::Signal<> changed;

private:
    void swapRanks(int upper);

    forms::Form& window_;
    forms::Table table_;
    int focused_ = 0;
};

// An order table with the window's two columns, empty.
[[nodiscard]] forms::Table makeFishOrderTable();

// `BalikSec`: reads the three cards from one fresh capture and presses the chosen one, then the
// first card's point. Returns the card pressed (0, 1, 2).
int BalikSec(const actions::GameActions& actions, const FishOrder& order);

}  // namespace brenvale::processes
