#include "sim/game/number_painter.h"

#include <string>

#include "platform/sim/game_surface.h"

namespace brenvale::sim {

using platform::sim::gameFromWorking;

base::Region radar::valueRegion(int row, int digits) {
    const int top = kRowTop[static_cast<std::size_t>(row)] - 3;
    if (digits <= 3) return {120, top, 198, top + 30};
    if (digits == 4) return {138, top, 232, top + 30};
    return {157, top, 249, top + 30};
}

vision::HsvBox classBox(FishClass fishClass) {
    switch (fishClass) {
        case FishClass::Common:
            return boxes::kClassCommon;
        case FishClass::Rare:
            return boxes::kClassRare;
        case FishClass::Epic:
            return boxes::kClassEpic;
        case FishClass::Mythical:
            return boxes::kClassMythical;
        case FishClass::Legendary:
            return boxes::kClassLegendary;
        case FishClass::Special:
            return boxes::kClassSpecial;
    }
    return boxes::kClassCommon;
}

void fillWorking(base::Image& game, base::Region working, base::Rgb colour) {
    const auto at = gameFromWorking({working.x, working.y});
    const base::Region r = base::clipRegion(
        {at.x, at.y, at.x + working.width(), at.y + working.height()}, game.width(), game.height());
    for (int y = r.y; y < r.y1; ++y) {
        base::Rgb* row = game.row(y);
        for (int x = r.x; x < r.x1; ++x) row[x] = colour;
    }
}

void blitWorking(base::Image& game, const base::Image& picture, int workingX, int workingY) {
    const auto at = gameFromWorking({workingX, workingY});
    for (int y = 0; y < picture.height(); ++y) {
        const int gy = at.y + y;
        if (gy < 0 || gy >= game.height()) continue;
        const base::Rgb* src = picture.row(y);
        base::Rgb* dst = game.row(gy);
        for (int x = 0; x < picture.width(); ++x) {
            const int gx = at.x + x;
            if (gx >= 0 && gx < game.width()) dst[gx] = src[x];
        }
    }
}

DigitPicturePainter::DigitPicturePainter(const vision::TemplateLibrary& library)
    : filledStar_(colourIn({45, 55, 70, 90, 90, 99})),
      emptyStar_(colourIn(boxes::kEmptyStar)),
      classColours_{colourIn(boxes::kClassCommon),    colourIn(boxes::kClassRare),
                    colourIn(boxes::kClassEpic),      colourIn(boxes::kClassMythical),
                    colourIn(boxes::kClassLegendary), colourIn(boxes::kClassSpecial)} {
    for (int d = 0; d < 10; ++d)
        digits_[static_cast<std::size_t>(d)] =
            library.picture("cxImage_Numara" + std::to_string(d));
}

void DigitPicturePainter::paintCatchCard(base::Image& game, int stars, FishClass fishClass,
                                         int score) const {
    for (int n = 1; n <= 15; ++n)
        fillWorking(game, card::kStarPlaces[static_cast<std::size_t>(n - 1)],
                    n <= stars ? filledStar_ : emptyStar_);
    fillWorking(game, card::kClassStrip, classColours_[static_cast<std::size_t>(fishClass)]);
    const std::string text = std::to_string(score < 0 ? 0 : score);
    const int first = text.size() == 4   ? card::kFourDigitX
                      : text.size() >= 5 ? card::kFiveDigitX
                                         : card::kShortX;
    for (std::size_t k = 0; k < text.size() && k < 5; ++k)
        blitWorking(game, digits_[static_cast<std::size_t>(text[k] - '0')],
                    first + card::kDigitPitch * static_cast<int>(k), card::kDigitRow);
}

void DigitPicturePainter::paintRadarValues(base::Image& game,
                                           std::span<const RadarRow> rows) const {
    for (std::size_t i = 0; i < rows.size() && i < 3; ++i) {
        const std::string text = std::to_string(rows[i].value < 0 ? 0 : rows[i].value);
        const base::Region region =
            radar::valueRegion(static_cast<int>(i), static_cast<int>(text.size()));
        for (std::size_t k = 0; k < text.size(); ++k) {
            const base::Image& digit = digits_[static_cast<std::size_t>(text[k] - '0')];
            const int left = region.x + 2 + 18 * static_cast<int>(k);
            for (int y = 0; y < digit.height() && region.y + y < region.y1; ++y)
                for (int x = 0; x < digit.width() && left + x < region.x1; ++x) {
                    const base::Rgb c = digit.pixel(x, y);
                    // Gray, never white: white would light a probe.
                    const base::Rgb gray =
                        c.r > 127 ? base::Rgb{200, 200, 190} : base::Rgb{30, 30, 36};
                    fillWorking(game, {left + x, region.y + y, left + x + 1, region.y + y + 1},
                                gray);
                }
        }
    }
}

void NumberPainter::paintFishRecord(base::Image& game, int /*record*/) const {
    fillWorking(game, vision::kFishRecordLower, colourIn(vision::kFishRecordBox));
}

}  // namespace brenvale::sim
