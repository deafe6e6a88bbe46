#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/region.h"

namespace brenvale::vision {

// The two hidden windows that hold template pictures: the capture window `TFmResim` (pictures
// cxImage_*, numbered slots) and the template window `TFmResimler` (every other picture, named
// slots).
enum class TemplateWindow { Capture, Templates };

[[nodiscard]] std::string_view windowName(TemplateWindow window);

struct PictureSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

struct CataloguePicture {
    std::string_view name;
    TemplateWindow window = TemplateWindow::Capture;
    // The size the program stores the picture with; none for the pictures the service fills
    // (and the three that stay empty for good).
    std::optional<PictureSize> storedSize;
    // 1-based row of the service's picture procedure that replaces this picture, if any.
    std::optional<int> serviceRow;
};

// How a site compares its cut-out; the processes' comparison operations by name, plus
// `PlainComparison` for sites that fix only a capture rule and a threshold.
enum class ComparisonKind {
    ResimKiyasla,
    ResimKiyaslaAyrintili,
    ResimKiyasla3,
    ResimKiyasla2,
    ResimKiyaslaOranli,
    ResimKiyaslaCastIsabet,
    ResimKiyaslaCastIbre,
    ResimKiyaslaRakam,
    PlainComparison,
};

// One place where a picture is compared with the screen. Filled in from the processes' test
// tables; a site matches when the similarity is strictly above the threshold.
struct ComparisonSite {
    std::string_view picture;
    base::Region region;
    ComparisonKind kind = ComparisonKind::PlainComparison;
    std::optional<double> threshold;  // none: the process states no threshold
    bool freshCapture = true;         // false: reads the latest capture
    std::string_view usedBy;          // the subsystems that compare here, comma separated
};

// A picture bound into a numbered slot of the capture window, and who binds it.
struct SlotBinding {
    std::string_view slot;
    std::string_view picture;
    std::string_view boundBy;
};

// A named slot of the template window whose picture the naming rule does not give.
struct SlotException {
    std::string_view slot;
    std::string_view picture;
};

// All 252 pictures, capture window first, in the order of the program's picture lists.
[[nodiscard]] std::span<const CataloguePicture> cataloguePictures();
[[nodiscard]] std::span<const ComparisonSite> comparisonSites();
// Numbered template slots of the capture window: ImageEnView2, 10 … 28, 50 … 58, 100 … 102,
// 200 … 209, 301 … 305, 502, 600 … 609, 701 … 709.
[[nodiscard]] std::span<const std::string_view> captureWindowSlots();
[[nodiscard]] std::span<const SlotBinding> captureWindowBindings();
// Slots of the template window: one named slot per picture, then the two OCR work slots
// "TFmResimler.ImageEnView1" and "TFmResimler.ImageEnView2" (qualified: the capture window has
// its own ImageEnView2).
[[nodiscard]] std::span<const std::string_view> templateWindowSlots();
[[nodiscard]] std::span<const SlotException> namingRuleExceptions();

[[nodiscard]] const CataloguePicture* findPicture(std::string_view name);
// The picture whose content the given service row delivers; nullptr for skipped rows.
[[nodiscard]] const CataloguePicture* pictureForServiceRow(int row);
// The picture a named slot of the template window takes: an exception if one names the slot,
// otherwise the naming rule (ImageEnV_/ImageEnC_ + stem → cxImageC_ + stem, ImageEnP_ →
// cxImageP_, ImageEnF_ → cxImageF_, ImageEnT_ → cxImageT_). None when the name has no such
// prefix. The result need not exist in the catalogue; findPicture tells.
[[nodiscard]] std::optional<std::string> pictureForNamedSlot(std::string_view slot);

}  // namespace brenvale::vision
