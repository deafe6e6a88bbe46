#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/image.h"
#include "base/region.h"
#include "forms/controls.h"
#include "runtime/runtime.h"
#include "vision/capture_source.h"
#include "vision/hsv.h"
#include "vision/screen_test.h"
#include "vision/template_slots.h"

namespace brenvale::emulator {

// What the comparisons work on and report to. Nothing here is owned: the capture window owns the
// images and the capture, the main window the edits and the status line.
struct ComparerParts {
    base::Image& ImageEnView1;  // the working image
    base::Image& ImageEnView3;  // the scratch slot: every comparison's cut-out
    const vision::TemplateSlots& slots;
    vision::CaptureSource& capture;
    runtime::Runtime& runtime;
    forms::MaskEdit& cxMaskEdit31;   // main window: last quick match
    forms::StatusBar& dxStatusBar1;  // main window: hidden status line
    forms::MaskEdit& cxMaskEdit9;    // capture window: last ratio similarity
};

// The screen tests every process uses: cut a region out of the working image (capturing first
// where the test says so), compare it with a template slot, count HSV pixels, probe the Boss Hunt
// bar. Regions are working-image pixels (x, y)-(x1, y1), right column and bottom row excluded,
// clipped to the image. Every threshold is strict. A region that is empty or wholly outside the
// image compares as nothing (similarity 0, no match) and counts 0; so does a missing or empty
// template.
class ScreenComparer {
public:
    explicit ScreenComparer(ComparerParts parts) : p_(parts) {}

    // Captures first whatever ResimYakala says; above 0.99; a match names the slot, less
    // "ImageEn", in cxMaskEdit31.
    bool ResimKiyasla(int x, int y, int x1, int y1, std::string_view Resim, bool ResimYakala);
    // Captures first; above 0.996; a match names the slot, less "ImageEn", in the status line.
    bool ResimKiyaslaAyrintili(int x, int y, int x1, int y1, std::string_view Resim,
                               bool ResimYakala);
    // Captures only when ResimYakala; above 0.8; status line := name less "ImageEnView".
    bool ResimKiyasla2(int x, int y, int x1, int y1, std::string_view Resim, bool ResimYakala);
    // Captures first; above 0.92; status line := name less "ImageEnView".
    bool ResimKiyasla3(int x, int y, int x1, int y1, std::string_view Resim, bool ResimYakala);
    // Captures only when ResimYakala; the similarity goes to cxMaskEdit9 (6 decimals) before the
    // test; above BenzerlikOrani; status line := name less "ImageEnView".
    bool ResimKiyaslaOranli(int x, int y, int x1, int y1, std::string_view Resim, bool ResimYakala,
                            double BenzerlikOrani);
    // Captures first; ImageEnV_KaydirmaliBalikIbre above 0.6.
    bool ResimKiyaslaCastIsabet(int x, int y, int x1, int y1);
    // Latest capture; any of ImageEnV_CastIbre1..4 above 0.8.
    bool ResimKiyaslaCastIbre(int x, int y, int x1, int y1);
    // The Fishing Battle reward screen, small picture then large, each a fresh ratio test at 0.99.
    bool FishingBattleOdulEkrani();
    // Grabs just the region from the window into the scratch slot (the working image stays as it
    // is; ResimYakala is not consulted); above 0.95; cxMaskEdit31 := name less "ImageEn".
    bool ResimKiyaslaHizli(int x, int y, int x1, int y1, std::string_view Resim, bool ResimYakala);
    // When ResimYakala the working image becomes just the Yakala rectangle, grabbed from the
    // window. Compares the slot with the whole working image, or with its Kiyasla region
    // (coordinates inside the grabbed rectangle) when ResimKiyasla; above BenzerlikOrani;
    // cxMaskEdit31 := name less "ImageEn".
    bool ResimKiyaslaHizliBolge(int YakalaX, int YakalaY, int YakalaX1, int YakalasY1,
                                std::string_view Resim, int KiyaslaX, int KiyaslaY, int KiyaslaX1,
                                int KiyaslaY1, bool ResimYakala, bool ResimKiyasla,
                                double BenzerlikOrani);

    // Strong red pixels of the region of Resim; no capture.
    [[nodiscard]] int PixelSay(int x, int y, int x1, int y1, const base::Image& Resim) const;
    // Pixels of the region of Resim inside the box (bounds inclusive); no capture.
    [[nodiscard]] int PixelSayHSV(int x, int y, int x1, int y1, const base::Image& Resim, int H1,
                                  int H2, int S1, int S2, int V1, int V2) const;
    // A fresh capture, pending messages run once (a stop pressed just now is seen by the caller's
    // next wait), then PixelSayHSV. Callers pass the working image as Resim.
    int PixelSayHSVYeni(int x, int y, int x1, int y1, const base::Image& Resim, int H1, int H2,
                        int S1, int S2, int V1, int V2);
    // The Boss Hunt bar probes on the latest full capture and on the last quick grab.
    [[nodiscard]] bool BossHuntPixelOrtasi() const;
    [[nodiscard]] bool BossHuntPixelOrtasiHizli() const;

private:
    // Clear the scratch slot, capture when asked, cut the region into the scratch slot and
    // measure it against the template.
    double compareCutOut(base::Region region, std::string_view slot, bool capture);
    [[nodiscard]] double againstSlot(std::string_view slot, const base::Image& cut) const;
    [[nodiscard]] int countOf(const base::Image& Resim, base::Region region,
                              vision::HsvBox box) const;

    ComparerParts p_;
    // The last counts of the working image, by its revision: a fresh capture that finds nothing
    // changed leaves the image untouched, and the reels count the same picture many times over.
    struct RememberedCount {
        std::uint64_t revision = 0;
        base::Region region;
        vision::HsvBox box;
        int count = 0;
        bool valid = false;
    };
    mutable std::array<RememberedCount, 8> counts_{};
    mutable std::size_t nextCount_ = 0;
    // The same for comparisons: the cut-out the scratch slot holds, and the similarities of
    // cut-outs of a working image's revision with a template's revision.
    struct RememberedCut {
        std::uint64_t working = 0;
        base::Region region;
        std::uint64_t scratch = 0;
        bool valid = false;
    };
    struct RememberedSimilarity {
        std::uint64_t working = 0;
        base::Region region;
        const base::Image* tmpl = nullptr;
        std::uint64_t tmplRevision = 0;
        double similarity = 0;
    };
    RememberedCut cut_;
    std::array<RememberedSimilarity, 16> similarities_{};
    std::size_t nextSimilarity_ = 0;
};

// Runs the test through the comparer, with its side effects.
bool runScreenTest(ScreenComparer& comparer, const vision::ScreenTest& test);

}  // namespace brenvale::emulator
