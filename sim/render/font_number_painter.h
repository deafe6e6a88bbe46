#pragma once

#include <memory>
#include <span>

#include "base/result.h"
#include "sim/game/number_painter.h"
#include "sim/render/number_screens.h"

namespace brenvale::sim {

// The game's numbers as a player sees them: the catch card from the digit pictures (what the
// score reader compares), the radar values in the game's bold face so that OCR reads them.
class FontNumberPainter final : public NumberPainter {
public:
    // The painter, or what is missing (the DejaVu fonts).
    [[nodiscard]] static base::Result<std::shared_ptr<const FontNumberPainter>> create(
        const vision::TemplateLibrary& library);

    FontNumberPainter(const vision::TemplateLibrary& library, Fonts fonts);
    void paintCatchCard(base::Image& game, int stars, FishClass fishClass,
                        int score) const override;
    void paintRadarValues(base::Image& game, std::span<const RadarRow> rows) const override;
    void paintNumber(base::Image& game, base::Region working, int value) const override;
    void paintFishRecord(base::Image& game, int record) const override;

private:
    DigitPicturePainter card_;
    // Drawing caches glyphs; painting is const to the game, so the faces are kept aside.
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace brenvale::sim
