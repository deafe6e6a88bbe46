#pragma once

// Painting the numbers and marks the program reads off the catch card and the radar list. The
// game paints everything else; a painter only paints these, in game pixels, at the places the
// readers look (working-image places turned into game pixels with gameFromWorking).

#include <array>
#include <span>

#include "base/image.h"
#include "base/region.h"
#include "sim/game/palette.h"
#include "sim/game/scenario.h"
#include "vision/readers/reader_layout.h"
#include "vision/template_library.h"

namespace brenvale::sim {

// Catch card places, in working-image pixels: the readers' own layout, so the card the game paints
// and the card the program reads cannot drift apart.
namespace card {
inline constexpr const auto& kStarPlaces = vision::kStarPlaces;  // places 1 … 15
inline constexpr base::Region kClassStrip = vision::kCatchClassRegion;
inline constexpr int kDigitRow = vision::kScoreCellTop;
inline constexpr int kDigitPitch = vision::kScoreCellPitch;
// First cell of the placements the score reader tries: four digits, five digits, three or fewer.
inline constexpr int kFourDigitX = vision::kScorePlacements[0].firstCellX;
inline constexpr int kFiveDigitX = vision::kScorePlacements[1].firstCellX;
inline constexpr int kShortX = vision::kScorePlacements[2].firstCellX;
}  // namespace card

// Radar list places, in working-image pixels.
namespace radar {
inline constexpr std::array<int, 3> kRowTop{397, 504, 611};  // the length probes' first row
// The value region of a row for a value of 3, 4 or 5 (and more) digits.
[[nodiscard]] base::Region valueRegion(int row, int digits);
}  // namespace radar

[[nodiscard]] vision::HsvBox classBox(FishClass fishClass);

class NumberPainter {
public:
    virtual ~NumberPainter() = default;
    // The star places (filled up to `stars`, the rest the empty-place gray), the class strip and
    // the score, on the catch card.
    virtual void paintCatchCard(base::Image& game, int stars, FishClass fishClass,
                                int score) const = 0;
    // The values of the radar list's rows (row 0 first) inside their value regions. The game
    // paints the length marks and variant marks itself; the value text must not be white, teal
    // or vivid (those light the length probes that lie inside the value regions).
    virtual void paintRadarValues(base::Image& game, std::span<const RadarRow> rows) const = 0;
    // A number inside a working-image region, for the OCR readers (the duel's trophy count).
    // Painters without a font paint nothing.
    virtual void paintNumber(base::Image& /*game*/, base::Region /*working*/, int /*value*/) const {
    }
    // The player's record for the fish beside the radar list (the battle's), in its lower place.
    // Painters without a font paint only its panel, which reads as no number.
    virtual void paintFishRecord(base::Image& game, int record) const;
};

// Paints the score with the digit pictures `cxImage_Numara0` … `cxImage_Numara9`, which is what
// the digit reader compares, and the stars and class as colour areas. Radar values get the same
// digit pictures, toned down to gray so that they light no probe (not readable by OCR; the real
// font painters take over there).
class DigitPicturePainter final : public NumberPainter {
public:
    explicit DigitPicturePainter(const vision::TemplateLibrary& library);
    void paintCatchCard(base::Image& game, int stars, FishClass fishClass,
                        int score) const override;
    void paintRadarValues(base::Image& game, std::span<const RadarRow> rows) const override;

private:
    std::array<base::Image, 10> digits_;
    base::Rgb filledStar_;
    base::Rgb emptyStar_;
    std::array<base::Rgb, 6> classColours_;
};

// Small painting helpers in working-image coordinates on a game picture; parts outside the game
// are left out.
void fillWorking(base::Image& game, base::Region working, base::Rgb colour);
void blitWorking(base::Image& game, const base::Image& picture, int workingX, int workingY);

}  // namespace brenvale::sim
