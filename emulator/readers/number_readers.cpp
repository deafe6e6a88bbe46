#include "emulator/readers/number_readers.h"

#include "vision/ocr/hsl_saturation.h"
#include "vision/ocr/ocr_engine.h"
#include "vision/ocr/ocr_reading.h"
#include "vision/pixel_count.h"
#include "vision/similarity.h"

namespace brenvale::emulator {

namespace {

constexpr std::string_view kOcrSlot1 = "TFmResimler.ImageEnView1";
constexpr std::string_view kOcrSlot2 = "TFmResimler.ImageEnView2";

using vision::catchClass;
using vision::catchStars;
using vision::challengeClockRegion;
using vision::changeHslSaturation;
using vision::countHsv;
using vision::cutOut;
using vision::DigitReading;
using vision::digitReadingFromText;
using vision::fishRecordRegion;
using vision::HsvBox;
using vision::kCatchCardSignPicture;
using vision::kCatchCardSignRegion;
using vision::kCatchCardSignSlot;
using vision::kChallengeRecordRegion;
using vision::kChallengeRecordSaturation;
using vision::kClockKeptCharacters;
using vision::kDigitPictures;
using vision::kDigitSlots;
using vision::kFishRecordSaturation;
using vision::kNoFishClass;
using vision::kRadarOverlayAtLeast;
using vision::kRadarOverlayBoxes;
using vision::kRadarRows;
using vision::kRadarSaturation;
using vision::kTrophyRegion;
using vision::kTrophySaturation;
using vision::leadingCharactersValue;
using vision::matchDigit;
using vision::ocrCleanCopy;
using vision::ocrCutOut;
using vision::OcrError;
using vision::radarLengthClass;
using vision::RadarRowLayout;
using vision::radarVariantShown;
using vision::readScoreCells;

}  // namespace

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

}  // namespace brenvale::emulator
