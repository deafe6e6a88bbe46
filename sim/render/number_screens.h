#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/image.h"
#include "base/result.h"
#include "vision/ocr/text_render.h"
#include "vision/template_library.h"

namespace brenvale::sim {

// Painters for what the number readers look at, in working-image coordinates, at the regions and
// in the colours the readers use. Each paints one element onto a game screen and knows nothing of
// the game's state; the simulated game decides what to show and calls them.

// The DejaVu faces the game's numbers are drawn with.
struct Fonts {
    vision::TextRenderer sans;
    vision::TextRenderer bold;
    // Both faces, or what is missing (fonts-dejavu-core not installed).
    [[nodiscard]] static base::Result<Fonts> open();
};

// Colours inside the boxes the readers count; each is checked against its box by the tests.
namespace palette {
inline constexpr base::Rgb kPanel{30, 40, 60};  // dark slate: counted by no reader
inline constexpr base::Rgb kCard{24, 52, 88};   // the catch card's face
inline constexpr base::Rgb kLengthMark{255, 255, 255};
inline constexpr base::Rgb kRadarValue{255, 240, 200};  // cream: lights no length probe
inline constexpr base::Rgb kVariantGold{223, 147, 60};
inline constexpr base::Rgb kVariantBlue{89, 186, 231};
inline constexpr base::Rgb kRecordPanel{255, 215, 0};
inline constexpr base::Rgb kRecordText{70, 40, 10};
inline constexpr base::Rgb kStarLit{255, 200, 40};
inline constexpr base::Rgb kStarEmpty{42, 42, 42};
inline constexpr base::Rgb kLightText{250, 250, 250};
inline constexpr base::Rgb kClock{48, 216, 255};
inline constexpr base::Rgb kClockBar{20, 28, 44};
// Class band colours, in the order of the catch classes.
inline constexpr std::array<base::Rgb, 6> kClassBands{{
    {200, 189, 135},  // Common
    {0, 222, 234},    // Rare
    {151, 246, 48},   // Epic
    {228, 111, 255},  // Mythical
    {238, 93, 0},     // Legendary
    {254, 15, 54},    // Special
}};
}  // namespace palette

// ---- Catch card --------------------------------------------------------------------------------

struct CatchCard {
    int stars = 0;                  // 0 .. 15 lit places
    std::string fishClass = "-";    // "Common" .. "Special", or "-" for no band
    std::string score;              // digits drawn with the digit pictures; empty for none
    std::optional<int> firstCellX;  // where the first digit goes; by default by its length
    int scoreOffsetX = 0;           // the whole score shifted, as the card sometimes is
};

// The first cell's x the card uses for a score of this many digits: 5 at 225, 4 at 236, fewer
// at 247.
[[nodiscard]] int scoreFirstCellX(std::size_t digits);

// The card's face, the catch-card sign (cxImageC_CastAlYeni5), the star places, the class band and
// the score, the pictures taken from `pictures`.
void paintCatchCard(base::Image& screen, const vision::TemplateLibrary& pictures,
                    const CatchCard& card);

// ---- Radar list --------------------------------------------------------------------------------

enum class VariantMark { None, Gold, Blue };

struct RadarEntry {
    int value = 0;
    VariantMark variant = VariantMark::None;
};

// Up to three rows, top first: each row's length mark, its value in the value area for its
// length, and the variant mark when it has one.
void paintRadarList(base::Image& screen, Fonts& fonts, const std::vector<RadarEntry>& rows);

// ---- Fish record, trophies, challenge
// ------------------------------------------------------------

enum class FishRecordPlace { Upper, Lower };

// The record on its yellow panel.
void paintFishRecord(base::Image& screen, Fonts& fonts, int record, FishRecordPlace place);

// The player's trophy count at the top right.
void paintTrophyCount(base::Image& screen, Fonts& fonts, int trophies);

// The challenge fish's record value.
void paintChallengeRecord(base::Image& screen, Fonts& fonts, int record);

// The challenge clock: its icon at `iconX` and the remaining minutes (0 .. 99) beside it.
inline constexpr int kDefaultClockIconX = 1010;
void paintChallengeClock(base::Image& screen, Fonts& fonts, int minutes,
                         int iconX = kDefaultClockIconX);

// ---- Helpers
// -------------------------------------------------------------------------------------

void fillRegion(base::Image& screen, base::Region region, base::Rgb colour);
void pastePicture(base::Image& screen, const base::Image& picture, int left, int top);

// Draws `text` so its ink box is centred on the region (vertically on the digits' height).
void drawCentred(base::Image& screen, vision::TextRenderer& font, std::string_view text,
                 base::Region region, int pixelSize, base::Rgb ink);

}  // namespace brenvale::sim
