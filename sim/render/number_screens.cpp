#include "sim/render/number_screens.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "vision/readers/reader_layout.h"

namespace brenvale::sim {

using base::Image;
using base::Region;
using base::Rgb;

base::Result<Fonts> Fonts::open() {
    auto sans = vision::TextRenderer::open(vision::FontFace::Sans);
    if (!sans) return sans.error();
    auto bold = vision::TextRenderer::open(vision::FontFace::SansBold);
    if (!bold) return bold.error();
    return Fonts{std::move(sans).value(), std::move(bold).value()};
}

void fillRegion(Image& screen, Region region, Rgb colour) {
    const Region r = base::clipRegion(region, screen.width(), screen.height());
    for (int y = r.y; y < r.y1; ++y) std::fill(screen.row(y) + r.x, screen.row(y) + r.x1, colour);
}

void pastePicture(Image& screen, const Image& picture, int left, int top) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (screen.contains(left + x, top + y))
                screen.setPixel(left + x, top + y, picture.pixel(x, y));
}

namespace {

// The text's coverage on a roomy canvas and the box of its ink there.
struct Ink {
    vision::Coverage coverage;
    Region box;
};

Ink inkOf(vision::TextRenderer& font, std::string_view text, int pixelSize) {
    const int width = static_cast<int>(std::ceil(font.advance(text, pixelSize))) + 2 * pixelSize;
    const int height = 3 * pixelSize;
    Ink ink{font.coverage(text, width, height, pixelSize, 2.0 * pixelSize, pixelSize), {}};
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (ink.coverage.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                   static_cast<std::size_t>(x)] == 0)
                continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right >= 0) ink.box = Region{left, top, right + 1, bottom + 1};
    return ink;
}

// Draws the text with its ink box's top-left corner at (left, top).
void drawInkAt(Image& screen, vision::TextRenderer& font, std::string_view text, int left, int top,
               int pixelSize, Rgb colour) {
    const Ink ink = inkOf(font, text, pixelSize);
    if (ink.box.empty()) return;
    vision::blendCoverage(screen, ink.coverage, left - ink.box.x, top - ink.box.y, colour);
}

}  // namespace

void drawCentred(Image& screen, vision::TextRenderer& font, std::string_view text, Region region,
                 int pixelSize, Rgb ink) {
    const Ink drawn = inkOf(font, text, pixelSize);
    if (drawn.box.empty()) return;
    const int left = region.x + (region.width() - drawn.box.width()) / 2;
    const int top = region.y + (region.height() - drawn.box.height()) / 2;
    vision::blendCoverage(screen, drawn.coverage, left - drawn.box.x, top - drawn.box.y, ink);
}

// ---- Catch card --------------------------------------------------------------------------------

int scoreFirstCellX(std::size_t digits) {
    if (digits >= 5) return vision::kScorePlacements[1].firstCellX;
    if (digits == 4) return vision::kScorePlacements[0].firstCellX;
    return vision::kScorePlacements[2].firstCellX;
}

void paintCatchCard(Image& screen, const vision::TemplateLibrary& pictures, const CatchCard& card) {
    fillRegion(screen, Region{40, 335, 520, 545}, palette::kCard);
    const Region sign = vision::kCatchCardSignRegion;
    pastePicture(screen, pictures.picture(vision::kCatchCardSignPicture), sign.x, sign.y);

    for (std::size_t place = 1; place <= vision::kStarPlaces.size(); ++place) {
        const bool lit = static_cast<int>(place) <= card.stars;
        fillRegion(screen, vision::kStarPlaces[place - 1],
                   lit ? palette::kStarLit : palette::kStarEmpty);
    }

    for (std::size_t i = 0; i < vision::kCatchClasses.size(); ++i)
        if (vision::kCatchClasses[i].name == card.fishClass)
            fillRegion(screen, vision::kCatchClassRegion, palette::kClassBands[i]);

    const int first = card.firstCellX.value_or(scoreFirstCellX(card.score.size()));
    int x = first + card.scoreOffsetX;
    for (const char c : card.score) {
        if (c >= '0' && c <= '9')
            pastePicture(
                screen, pictures.picture(vision::kDigitPictures[static_cast<std::size_t>(c - '0')]),
                x, vision::kScoreCellTop);
        x += vision::kScoreCellPitch;
    }
}

// ---- Radar list --------------------------------------------------------------------------------

namespace {

int lengthClassOf(int value) {
    const std::size_t digits = std::to_string(value).size();
    return static_cast<int>(std::clamp<std::size_t>(digits, 3, 5));
}

}  // namespace

void paintRadarList(Image& screen, Fonts& fonts, const std::vector<RadarEntry>& rows) {
    fillRegion(screen, Region{30, 380, 440, 650}, palette::kPanel);
    const std::size_t shown = std::min(rows.size(), vision::kRadarRows.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const vision::RadarRowLayout& row = vision::kRadarRows[i];
        const int lengthClass = lengthClassOf(rows[i].value);
        // A 2 x 8 mark: 16 pixels, inside the probe's 13 .. 24.
        const Region probe = vision::radarProbe(row, lengthClass - 3);
        const int markX = probe.x + probe.width() / 2 - 1;
        const int markY = probe.y + probe.height() / 2 - 4;
        fillRegion(screen, Region{markX, markY, markX + 2, markY + 8}, palette::kLengthMark);

        drawCentred(screen, fonts.bold, std::to_string(rows[i].value),
                    row.value[static_cast<std::size_t>(lengthClass - 3)], 22, palette::kRadarValue);

        if (rows[i].variant != VariantMark::None) {
            const Rgb colour = rows[i].variant == VariantMark::Gold ? palette::kVariantGold
                                                                    : palette::kVariantBlue;
            const int cx = row.variant.x + row.variant.width() / 2;
            const int cy = row.variant.y + row.variant.height() / 2;
            fillRegion(screen, Region{cx - 4, cy - 4, cx + 4, cy + 4}, colour);
        }
    }
}

// ---- Fish record, trophies, challenge
// ------------------------------------------------------------

void paintFishRecord(Image& screen, Fonts& fonts, int record, FishRecordPlace place) {
    const Region r =
        place == FishRecordPlace::Lower ? vision::kFishRecordLower : vision::kFishRecordUpper;
    fillRegion(screen, r, palette::kRecordPanel);
    drawCentred(screen, fonts.bold, std::to_string(record), r, 22, palette::kRecordText);
}

void paintTrophyCount(Image& screen, Fonts& fonts, int trophies) {
    const Region r = vision::kTrophyRegion;
    fillRegion(screen, Region{r.x - 30, r.y - 4, r.x1 + 6, r.y1 + 4}, palette::kClockBar);
    drawCentred(screen, fonts.bold, std::to_string(trophies), r, 15, palette::kLightText);
}

void paintChallengeRecord(Image& screen, Fonts& fonts, int record) {
    const Region r = vision::kChallengeRecordRegion;
    fillRegion(screen, Region{r.x - 10, r.y - 6, r.x1 + 10, r.y1 + 6}, palette::kCard);
    drawCentred(screen, fonts.bold, std::to_string(record), r, 17, palette::kLightText);
}

void paintChallengeClock(Image& screen, Fonts& fonts, int minutes, int iconX) {
    fillRegion(screen,
               Region{vision::kClockScanStartX - 10, vision::kClockStripY - 5, 1230,
                      vision::kClockStripY1 + 5},
               palette::kClockBar);
    // The icon: 12 columns of 14 clock pixels; the digits start 27 columns after its left edge,
    // past the 24 the reader skips.
    fillRegion(screen, Region{iconX, 119, iconX + 12, 133}, palette::kClock);
    drawInkAt(screen, fonts.bold, std::to_string(std::clamp(minutes, 0, 99)), iconX + 27, 120, 15,
              palette::kClock);
}

}  // namespace brenvale::sim
