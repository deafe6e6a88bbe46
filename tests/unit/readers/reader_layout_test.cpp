// The readers and the simulated game's painters share one layout table; this pins that table to
// the game's own coordinates, written out here, so that both cannot move together unnoticed.

#include "vision/readers/reader_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brenvale::vision {
namespace {

TEST(ReaderLayout, StarsClassAndRadarValuesSitWhereTheGameShowsThem) {
    struct Place {
        std::string what;
        base::Region layout;
        base::Region game;
    };
    std::vector<Place> places = {
        {"catch card sign", kCatchCardSignRegion, {360, 465, 380, 480}},
        {"fish class band", kCatchClassRegion, {60, 347, 100, 357}},
    };
    // Star places 1 .. 15.
    const base::Region stars[15] = {
        {66, 405, 76, 415},   {113, 405, 123, 415}, {159, 405, 169, 415}, {205, 405, 215, 415},
        {251, 405, 261, 415}, {297, 405, 307, 415}, {343, 405, 353, 415}, {389, 405, 399, 415},
        {435, 405, 445, 415}, {481, 405, 491, 415}, {182, 369, 192, 379}, {228, 369, 238, 379},
        {274, 369, 284, 379}, {320, 369, 330, 379}, {366, 369, 376, 379}};
    for (int s = 0; s < 15; ++s)
        places.push_back({"star " + std::to_string(s + 1), kStarPlaces[s], stars[s]});
    // Radar rows 1 .. 3: the value regions by length class 3, 4, 5, the overlay, the variant mark
    // and the three length probes.
    const base::Region values[3][3] = {
        {{120, 394, 198, 424}, {138, 394, 232, 424}, {157, 394, 249, 424}},
        {{120, 501, 198, 531}, {138, 501, 232, 531}, {157, 501, 249, 531}},
        {{120, 608, 198, 638}, {138, 608, 232, 638}, {157, 608, 249, 637}}};
    const base::Region overlays[3] = {
        {41, 390, 230, 430}, {41, 497, 230, 537}, {41, 605, 230, 645}};
    const base::Region variants[3] = {
        {400, 386, 420, 426}, {400, 494, 420, 534}, {400, 600, 420, 640}};
    const int probeTops[3] = {397, 504, 611};
    const int probeX[3][2] = {{109, 120}, {127, 138}, {145, 156}};
    for (int r = 0; r < 3; ++r) {
        const auto& row = kRadarRows[r];
        const std::string name = "radar row " + std::to_string(r + 1);
        for (int len = 0; len < 3; ++len)
            places.push_back({name + " value of " + std::to_string(len + 3) + " digits",
                              row.value[len], values[r][len]});
        places.push_back({name + " overlay", row.overlay, overlays[r]});
        places.push_back({name + " variant mark", row.variant, variants[r]});
        for (int c = 0; c < 3; ++c)
            places.push_back({name + " probe " + std::to_string(c + 1),
                              radarProbe(row, c),
                              {probeX[c][0], probeTops[r], probeX[c][1], probeTops[r] + 24}});
    }
    for (const auto& p : places) EXPECT_EQ(p.layout, p.game) << p.what;
}

}  // namespace
}  // namespace brenvale::vision
