#include "sim/render/font_number_painter.h"

#include <algorithm>
#include <string>

#include "platform/sim/game_surface.h"
#include "vision/readers/reader_layout.h"

namespace brenvale::sim {

base::Result<std::shared_ptr<const FontNumberPainter>> FontNumberPainter::create(
    const vision::TemplateLibrary& library) {
    auto fonts = Fonts::open();
    if (!fonts) return fonts.error();
    return std::shared_ptr<const FontNumberPainter>(
        std::make_shared<FontNumberPainter>(library, std::move(fonts).value()));
}

FontNumberPainter::FontNumberPainter(const vision::TemplateLibrary& library, Fonts fonts)
    : card_(library), fonts_(std::make_unique<Fonts>(std::move(fonts))) {}

void FontNumberPainter::paintCatchCard(base::Image& game, int stars, FishClass fishClass,
                                       int score) const {
    card_.paintCatchCard(game, stars, fishClass, score);
}

void FontNumberPainter::paintRadarValues(base::Image& game, std::span<const RadarRow> rows) const {
    const std::size_t shown = std::min(rows.size(), vision::kRadarRows.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const std::string text = std::to_string(std::max(rows[i].value, 0));
        const auto lengthClass = std::clamp<std::size_t>(text.size(), 3, 5);
        const base::Region working = vision::kRadarRows[i].value[lengthClass - 3];
        // The reader's value region is in working-image pixels; the game paints game pixels.
        const platform::Point origin = platform::sim::gameFromWorking({working.x, working.y});
        const base::Region region{origin.x, origin.y, origin.x + working.width(),
                                  origin.y + working.height()};
        drawCentred(game, fonts_->bold, text, region, 22, palette::kRadarValue);
    }
}

void FontNumberPainter::paintNumber(base::Image& game, base::Region working, int value) const {
    const platform::Point origin = platform::sim::gameFromWorking({working.x, working.y});
    const base::Region region{origin.x, origin.y, origin.x + working.width(),
                              origin.y + working.height()};
    drawCentred(game, fonts_->bold, std::to_string(value), region, 16, palette::kRadarValue);
}

void FontNumberPainter::paintFishRecord(base::Image& game, int record) const {
    const base::Region working = vision::kFishRecordLower;
    fillWorking(game, working, palette::kRecordPanel);
    const platform::Point origin = platform::sim::gameFromWorking({working.x, working.y});
    const base::Region region{origin.x, origin.y, origin.x + working.width(),
                              origin.y + working.height()};
    drawCentred(game, fonts_->bold, std::to_string(std::max(record, 0)), region, 22,
                palette::kRecordText);
}

}  // namespace brenvale::sim
