#include "vision/readers/number_readers.h"

#include <charconv>
#include <limits>

#include "vision/ocr/hsl_saturation.h"
#include "vision/ocr/ocr_engine.h"
#include "vision/ocr/ocr_reading.h"
#include "vision/pixel_count.h"
#include "vision/similarity.h"

namespace brenvale::vision {

namespace {

constexpr std::string_view kOcrSlot1 = "TFmResimler.ImageEnView1";
constexpr std::string_view kOcrSlot2 = "TFmResimler.ImageEnView2";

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

// ---- NumberReaders -----------------------------------------------------------------------------

void NumberReaders::captureAfresh() {
    // The capture clears and refills the working image itself, and skips the work when nothing
    // shown has changed since it last filled it.
    p_.capture.ResimYakala();
}

DigitReading NumberReaders::readByOcr(base::Region region, int saturationChange,
                                      bool freshCapture) {
    vision::OcrEngine* engine = p_.state.OCR.get();
    if (engine == nullptr)
        throw OcrError("The OCR engine is not available, so the number cannot be read.");
    p_.library.setSlot(kOcrSlot1, base::Image{});
    p_.library.setSlot(kOcrSlot2, base::Image{});
    if (freshCapture) captureAfresh();

    p_.library.setSlot(kOcrSlot1,
                       changeHslSaturation(ocrCutOut(p_.ImageEnView1, region), saturationChange));
    p_.library.setSlot(kOcrSlot2, ocrCleanCopy(*p_.library.slot(kOcrSlot1)));
    const base::Image& copy = *p_.library.slot(kOcrSlot2);
    if (copy.empty()) return {};
    return digitReadingFromText(engine->recognise(copy));
}

std::string NumberReaders::ResimKiyaslaRakam(int x, int y, int x1, int y1, bool /*ResimYakala*/) {
    p_.ImageEnView3 = base::Image{};
    p_.ImageEnView3 = cutOut(p_.ImageEnView1, base::Region{x, y, x1, y1});
    return matchDigit(p_.ImageEnView3, p_.library);
}

bool NumberReaders::CatchScoreRead(std::string& Score) {
    std::string text;
    if (p_.comparer.ResimKiyasla3(kCatchCardSignRegion.x, kCatchCardSignRegion.y,
                                  kCatchCardSignRegion.x1, kCatchCardSignRegion.y1,
                                  kCatchCardSignSlot, true)) {
        for (std::size_t d = 0; d < kDigitSlots.size(); ++d)
            p_.library.bind(kDigitPictures[d], kDigitSlots[d]);
        captureAfresh();
        // Every cell is read from this one frame, so a score never mixes two frames.
        text = readScoreCells([this](base::Region cell) {
            return ResimKiyaslaRakam(cell.x, cell.y, cell.x1, cell.y1, false);
        });
    }
    const bool anyDigit = !text.empty();
    Score = anyDigit ? std::move(text) : std::string(1, '0');
    return anyDigit;
}

RadarReading NumberReaders::BalikRadarDegeriYeni() {
    p_.waits.Bekle250(1);
    p_.state.SiraDisiSeckin = false;
    p_.state.RadarDegeriTop = 0;
    captureAfresh();

    RadarReading reading;
    for (std::size_t r = 0; r < kRadarRows.size(); ++r) {
        const int lengthClass = radarLengthClass(p_.ImageEnView1, kRadarRows[r]);
        if (lengthClass == 0) continue;
        reading.row = static_cast<int>(r) + 1;
        reading.lengthClass = lengthClass;
        break;
    }
    if (reading.row != 0) {
        const RadarRowLayout& row = kRadarRows[static_cast<std::size_t>(reading.row - 1)];
        for (const HsvBox& box : kRadarOverlayBoxes) {
            if (countHsv(p_.ImageEnView1, row.overlay, box) >= kRadarOverlayAtLeast) {
                // Something covers the list; give it time to go away.
                p_.waits.Bekle250(12);
                captureAfresh();
                break;
            }
        }
        reading.value = readByOcr(row.value[static_cast<std::size_t>(reading.lengthClass - 3)],
                                  kRadarSaturation, true);
        p_.state.RadarDegeriTop = reading.value.value;
    }
    reading.variant = radarVariantShown(p_.ImageEnView1);
    if (reading.variant) p_.state.SiraDisiSeckin = true;
    return reading;
}

DigitReading NumberReaders::FB_FishRecord() {
    p_.state.FBBalikRecorDegeri = 0;
    const std::optional<base::Region> region = fishRecordRegion(p_.ImageEnView1);
    if (!region) return {};
    DigitReading reading = readByOcr(*region, kFishRecordSaturation, false);
    p_.state.FBBalikRecorDegeri = reading.value;
    return reading;
}

CatchStarClass NumberReaders::CatchStarClassRead() {
    p_.library.bind(kCatchCardSignPicture, kCatchCardSignSlot);
    p_.state.BalikYildiz = 0;
    p_.state.BalikSinifi = std::string(kNoFishClass);
    CatchStarClass out;
    if (!p_.comparer.ResimKiyasla3(kCatchCardSignRegion.x, kCatchCardSignRegion.y,
                                   kCatchCardSignRegion.x1, kCatchCardSignRegion.y1,
                                   kCatchCardSignSlot, true))
        return out;
    out.cardShown = true;
    out.stars = catchStars(p_.ImageEnView1);
    out.fishClass = catchClass(p_.ImageEnView1);
    p_.state.BalikYildiz = out.stars;
    p_.state.BalikSinifi = out.fishClass;
    return out;
}

DigitReading NumberReaders::KupaDegeriYeni() {
    return readByOcr(kTrophyRegion, kTrophySaturation, true);
}

DigitReading NumberReaders::KapismaRekorBalikDegeri() {
    p_.state.KapismaBalikDegeriYakalanan = 0;
    DigitReading reading = readByOcr(kChallengeRecordRegion, kChallengeRecordSaturation, true);
    p_.state.KapismaBalikDegeriYakalanan = reading.value;
    return reading;
}

DigitReading NumberReaders::KapismaKalanSureDegeri() {
    p_.state.KapismaKalanSure = 0;
    if (p_.state.OCR == nullptr)
        throw OcrError("The OCR engine is not available, so the number cannot be read.");
    p_.library.setSlot(kOcrSlot1, base::Image{});
    p_.library.setSlot(kOcrSlot2, base::Image{});
    captureAfresh();
    DigitReading reading = readByOcr(challengeClockRegion(p_.ImageEnView1), 0, false);
    reading.value = leadingCharactersValue(reading, kClockKeptCharacters);
    p_.state.KapismaKalanSure = reading.value;
    return reading;
}

}  // namespace brenvale::vision
