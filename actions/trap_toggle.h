#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "actions/game_actions.h"

namespace brenvale::actions {

// One screen kind's bait button and bait list.
struct BaitScreen {
    std::string_view kind;                 // "CAST", "FB", "DUEL", "GT"
    std::optional<base::Region> baitLine;  // none for "FB": its check is the yellow count
    base::Region buttonRegion;             // the bait-on test's region
    platform::Point openClick;
    std::array<base::Region, 10> entries;    // list entries in test order; unused ones empty
    std::array<platform::Point, 10> clicks;  // where each entry is clicked
    int entryCount = 5;
    int yellowNeeded = 31;  // yellow pixels that mark a list entry as the one in use
    // "DUEL": the second row's first entry gets its own capture in the list-open test.
    int freshEntry = -1;
    // Yellow pixels in `buttonRegion` that show a bait on, for a screen with no bait line: fewer
    // than an entry needs, the button's lit part being smaller.
    int buttonYellowNeeded = 31;
};

inline constexpr vision::HsvBox kBaitYellow{34, 40, 74, 80, 97, 103};
inline constexpr vision::HsvBox kBaitWhite{0, 0, 0, 0, 97, 103};
inline constexpr vision::HsvBox kBaitGrey{201, 207, 0, 6, 68, 74};

// The bait-on test of a screen with a bait line: the black line's picture, fresh, above 0.99.
inline constexpr vision::ScreenTest baitLineTest(base::Region line) {
    return {"bait line", line, vision::Method::ResimKiyaslaOranli, "ImageEnT_TuzakSiyahCizgi",
            0.99,        true};
}

inline constexpr std::array<BaitScreen, 4> kBaitScreens{{
    {"CAST",
     base::Region{1014, 495, 1015, 510},
     {1050, 501, 1068, 511},
     {1043, 468},
     {{{595, 470, 620, 492},
       {675, 470, 700, 492},
       {755, 470, 780, 492},
       {835, 470, 860, 492},
       {915, 470, 940, 492}}},
     {{{621, 471}, {701, 471}, {781, 471}, {861, 471}, {941, 471}}},
     5,
     31,
     -1},
    {"FB",
     std::nullopt,
     {991, 523, 1011, 544},
     {1011, 544},
     {{{569, 523, 590, 544},
       {649, 523, 670, 544},
       {729, 523, 750, 544},
       {809, 523, 830, 544},
       {889, 523, 910, 544}}},
     {{{590, 544}, {670, 544}, {750, 544}, {830, 544}, {910, 544}}},
     5,
     41,
     -1},
    {"DUEL",
     base::Region{1047, 548, 1048, 563},
     {1025, 554, 1043, 564},
     {1014, 544},
     {{{572, 523, 593, 544},
       {652, 523, 673, 544},
       {732, 523, 753, 544},
       {812, 523, 833, 544},
       {892, 523, 913, 544},
       {592, 476, 613, 497},
       {672, 476, 693, 497},
       {752, 476, 773, 497},
       {832, 476, 853, 497},
       {912, 476, 933, 497}}},
     {{{593, 544},
       {673, 544},
       {753, 544},
       {833, 544},
       {913, 544},
       {613, 497},
       {693, 497},
       {773, 497},
       {853, 497},
       {933, 497}}},
     10,
     41,
     5},
    {"GT",
     base::Region{1044, 548, 1045, 563},
     {1022, 554, 1040, 564},
     {1018, 532},
     {{{588, 476, 610, 498},
       {668, 476, 690, 498},
       {748, 476, 770, 498},
       {828, 476, 850, 498},
       {908, 476, 930, 498}}},
     {{{610, 498}, {690, 498}, {770, 498}, {850, 498}, {930, 498}}},
     5,
     31,
     -1},
}};

// The screen kind for `Islem`, or none for any other text.
[[nodiscard]] const BaitScreen* baitScreenFor(std::string_view Islem);

// Takes an equipped bait off before a cast: opens the bait list and clicks the highlighted entry
// until the bait button shows no bait.
class TrapToggle {
public:
    explicit TrapToggle(const actions::GameActions& actions) : a_(actions) {}

    void TuzakKapatAc(std::string_view Islem);

private:
    [[nodiscard]] bool baitOn(const BaitScreen& s) const;
    // The first highlighted entry, on fresh captures as the list-open test takes them.
    [[nodiscard]] std::optional<int> highlightedEntry(const BaitScreen& s) const;
    [[nodiscard]] int count(base::Region r, vision::HsvBox b, bool fresh) const;

    const actions::GameActions& a_;
};

}  // namespace brenvale::actions
