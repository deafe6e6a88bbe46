#include "vision/readers/frame_reading.h"

#include <charconv>

#include "vision/pixel_count.h"
#include "vision/similarity.h"

namespace brenvale::vision {

namespace {

base::Region scoreCell(int x) {
    return base::Region{x, kScoreCellTop, x + kScoreCellWidth, kScoreCellTop + kScoreCellHeight};
}

// One cell at x, or shifted as kScoreCellShifts says.
std::string readCell(const DigitCellReader& digitAt, int x) {
    for (const int dx : kScoreCellShifts) {
        std::string d = digitAt(scoreCell(x + dx));
        if (!d.empty()) return d;
    }
    return {};
}

}  // namespace

std::string matchDigit(const base::Image& cut, const TemplateSlots& slots) {
    for (std::size_t d = 0; d < kDigitSlots.size(); ++d) {
        const base::Image* digit = slots.slot(kDigitSlots[d]);
        if (digit != nullptr && matches(similarity(*digit, cut), kDigitMatchThreshold))
            return std::string(1, static_cast<char>('0' + d));
    }
    return {};
}

std::string readScoreCells(const DigitCellReader& digitAt) {
    std::string text;
    for (const ScorePlacement& placement : kScorePlacements) {
        if (!text.empty()) break;
        for (int k = 0; k < placement.cells; ++k) {
            const std::string d = readCell(digitAt, placement.firstCellX + kScoreCellPitch * k);
            if (k == 0 && d.empty()) break;
            text += d;
        }
    }
    return text;
}

bool radarProbeLit(const base::Image& frame, base::Region probe) {
    for (const HsvBox& box : kRadarProbeBoxes) {
        const int n = countHsv(frame, probe, box);
        if (n > kRadarProbeAbove && n < kRadarProbeBelow) return true;
    }
    return false;
}

int radarLengthClass(const base::Image& frame, const RadarRowLayout& row) {
    for (int column = 2; column >= 0; --column)
        if (radarProbeLit(frame, radarProbe(row, column))) return column + 3;
    return 0;
}

bool radarVariantShown(const base::Image& frame) {
    for (const RadarRowLayout& row : kRadarRows)
        for (const HsvBox& box : kRadarVariantBoxes)
            if (countHsv(frame, row.variant, box) > kRadarVariantMoreThan) return true;
    return false;
}

std::optional<base::Region> fishRecordRegion(const base::Image& frame) {
    for (const base::Region& r : {kFishRecordLower, kFishRecordUpper})
        if (countHsv(frame, r, kFishRecordBox) >= kFishRecordAtLeast) return r;
    return std::nullopt;
}

std::uint8_t catchStars(const base::Image& frame) {
    for (std::size_t place = kStarPlaces.size(); place >= 1; --place) {
        if (countHsv(frame, kStarPlaces[place - 1], kEmptyStarBox) <= kEmptyStarMoreThan)
            return static_cast<std::uint8_t>(place);
    }
    return 0;
}

std::string catchClass(const base::Image& frame) {
    for (const ClassColour& c : kCatchClasses)
        if (countHsv(frame, kCatchClassRegion, c.box) > kCatchClassMoreThan)
            return std::string(c.name);
    return std::string(kNoFishClass);
}

base::Region challengeClockRegion(const base::Image& frame) {
    // Each scan stops at its first hit or after its columns; without a hit the next scan (and
    // the region) starts where the last one gave up.
    auto scan = [&](int x, int moreThan) {
        for (int i = 0; i < kClockScanColumns; ++i, ++x)
            if (countHsv(frame, base::Region{x, kClockStripY, x + 1, kClockStripY1}, kClockBox) >
                moreThan)
                break;
        return x;
    };
    int x = scan(kClockScanStartX, kClockIconMoreThan);
    x = scan(x + kClockDigitsSkip, 0);
    return base::Region{x - kClockDigitsLeft, kClockStripY, x + kClockDigitsRight, kClockStripY1};
}

int leadingCharactersValue(const DigitReading& reading, std::size_t keep) {
    const std::string text = reading.withLeadingZero().substr(0, keep);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace brenvale::vision
