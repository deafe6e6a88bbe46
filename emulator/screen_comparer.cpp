#include "emulator/screen_comparer.h"

#include <array>
#include <stdexcept>
#include <string>

#include "vision/bar_probe.h"
#include "vision/comparisons.h"
#include "vision/pixel_count.h"
#include "vision/similarity.h"

namespace brenvale::emulator {

namespace {
constexpr std::string_view kImageEn = "ImageEn";
constexpr std::string_view kImageEnView = "ImageEnView";

using vision::countHsv;
using vision::cutOut;
using vision::HsvBox;
using vision::matches;
using vision::probeBar;
using vision::similarity;
using vision::toWindowRect;
using vision::withoutFirst;
}  // namespace

double ScreenComparer::againstSlot(std::string_view slot, const base::Image& cut) const {
    const base::Image* tmpl = p_.slots.slot(slot);
    return tmpl == nullptr ? 0.0 : similarity(*tmpl, cut);
}

double ScreenComparer::compareCutOut(base::Region region, std::string_view slot, bool capture) {
    if (capture) p_.capture.ResimYakala();
    const base::Image& working = p_.ImageEnView1;
    // The scratch slot is cut again unless it still holds this very cut-out.
    const bool sameCut = cut_.valid && cut_.working == working.revision() &&
                         cut_.region == region && cut_.scratch == p_.ImageEnView3.revision();
    if (!sameCut) {
        p_.ImageEnView3 = cutOut(working, region);
        cut_ = RememberedCut{working.revision(), region, p_.ImageEnView3.revision(), true};
    }
    const base::Image* tmpl = p_.slots.slot(slot);
    if (tmpl == nullptr) return 0.0;
    for (const auto& m : similarities_)
        if (m.tmpl == tmpl && m.tmplRevision == tmpl->revision() &&
            m.working == working.revision() && m.region == region)
            return m.similarity;
    const double s = similarity(*tmpl, p_.ImageEnView3);
    similarities_[nextSimilarity_] =
        RememberedSimilarity{working.revision(), region, tmpl, tmpl->revision(), s};
    nextSimilarity_ = (nextSimilarity_ + 1) % similarities_.size();
    return s;
}

bool ScreenComparer::ResimKiyasla(int x, int y, int x1, int y1, std::string_view Resim,
                                  bool /*ResimYakala*/) {
    // The flag is not consulted: this test always looks at a fresh capture.
    if (!matches(compareCutOut({x, y, x1, y1}, Resim, true), 0.99)) return false;
    p_.cxMaskEdit31.setText(withoutFirst(Resim, kImageEn));
    return true;
}

bool ScreenComparer::ResimKiyaslaAyrintili(int x, int y, int x1, int y1, std::string_view Resim,
                                           bool /*ResimYakala*/) {
    if (!matches(compareCutOut({x, y, x1, y1}, Resim, true), 0.996)) return false;
    p_.dxStatusBar1.setText(withoutFirst(Resim, kImageEn));
    return true;
}

bool ScreenComparer::ResimKiyasla2(int x, int y, int x1, int y1, std::string_view Resim,
                                   bool ResimYakala) {
    if (!matches(compareCutOut({x, y, x1, y1}, Resim, ResimYakala), 0.8)) return false;
    p_.dxStatusBar1.setText(withoutFirst(Resim, kImageEnView));
    return true;
}

bool ScreenComparer::ResimKiyasla3(int x, int y, int x1, int y1, std::string_view Resim,
                                   bool /*ResimYakala*/) {
    if (!matches(compareCutOut({x, y, x1, y1}, Resim, true), 0.92)) return false;
    p_.dxStatusBar1.setText(withoutFirst(Resim, kImageEnView));
    return true;
}

bool ScreenComparer::ResimKiyaslaOranli(int x, int y, int x1, int y1, std::string_view Resim,
                                        bool ResimYakala, double BenzerlikOrani) {
    const double s = compareCutOut({x, y, x1, y1}, Resim, ResimYakala);
    p_.cxMaskEdit9.setReal(s, 6);
    if (!matches(s, BenzerlikOrani)) return false;
    p_.dxStatusBar1.setText(withoutFirst(Resim, kImageEnView));
    return true;
}

bool ScreenComparer::ResimKiyaslaCastIsabet(int x, int y, int x1, int y1) {
    return matches(compareCutOut({x, y, x1, y1}, "ImageEnV_KaydirmaliBalikIbre", true), 0.6);
}

bool ScreenComparer::ResimKiyaslaCastIbre(int x, int y, int x1, int y1) {
    static constexpr std::array<std::string_view, 4> kNeedles{
        "ImageEnV_CastIbre1", "ImageEnV_CastIbre2", "ImageEnV_CastIbre3", "ImageEnV_CastIbre4"};
    bool any = false;
    for (const std::string_view slot : kNeedles)
        any = matches(compareCutOut({x, y, x1, y1}, slot, false), 0.8) || any;
    return any;
}

bool ScreenComparer::FishingBattleOdulEkrani() {
    return ResimKiyaslaOranli(631, 141, 651, 151, "ImageEnV_FishingBattleOdulEkrani", true, 0.99) ||
           ResimKiyaslaOranli(631, 150, 651, 160, "ImageEnV_FishingBattleOdulEkraniBuyuk", true,
                              0.99);
}

bool ScreenComparer::ResimKiyaslaHizli(int x, int y, int x1, int y1, std::string_view Resim,
                                       bool /*ResimYakala*/) {
    const base::Region region{x, y, x1, y1};
    p_.ImageEnView3 = region.empty()
                          ? base::Image{}
                          : p_.capture.grabWindowRect(toWindowRect(region, p_.capture.crop()));
    if (!matches(againstSlot(Resim, p_.ImageEnView3), 0.95)) return false;
    p_.cxMaskEdit31.setText(withoutFirst(Resim, kImageEn));
    return true;
}

bool ScreenComparer::ResimKiyaslaHizliBolge(int YakalaX, int YakalaY, int YakalaX1, int YakalasY1,
                                            std::string_view Resim, int KiyaslaX, int KiyaslaY,
                                            int KiyaslaX1, int KiyaslaY1, bool ResimYakala,
                                            bool ResimKiyasla, double BenzerlikOrani) {
    if (ResimYakala) {
        const base::Region grab{YakalaX, YakalaY, YakalaX1, YakalasY1};
        p_.ImageEnView1 = grab.empty()
                              ? base::Image{}
                              : p_.capture.grabWindowRect(toWindowRect(grab, p_.capture.crop()));
    }
    double s = 0.0;
    if (ResimKiyasla) {
        p_.ImageEnView3 = cutOut(p_.ImageEnView1, {KiyaslaX, KiyaslaY, KiyaslaX1, KiyaslaY1});
        s = againstSlot(Resim, p_.ImageEnView3);
    } else {
        s = againstSlot(Resim, p_.ImageEnView1);
    }
    if (!matches(s, BenzerlikOrani)) return false;
    p_.cxMaskEdit31.setText(withoutFirst(Resim, kImageEn));
    return true;
}

int ScreenComparer::countOf(const base::Image& Resim, base::Region region, HsvBox box) const {
    // Only the working image: its revision says whether it still holds what was counted.
    if (&Resim != &p_.ImageEnView1) return countHsv(Resim, region, box);
    const std::uint64_t revision = Resim.revision();
    for (const auto& c : counts_)
        if (c.valid && c.revision == revision && c.region == region && c.box == box) return c.count;
    const int n = countHsv(Resim, region, box);
    counts_[nextCount_] = RememberedCount{revision, region, box, n, true};
    nextCount_ = (nextCount_ + 1) % counts_.size();
    return n;
}

int ScreenComparer::PixelSay(int x, int y, int x1, int y1, const base::Image& Resim) const {
    return countOf(Resim, {x, y, x1, y1}, vision::kPixelSayBox);
}

int ScreenComparer::PixelSayHSV(int x, int y, int x1, int y1, const base::Image& Resim, int H1,
                                int H2, int S1, int S2, int V1, int V2) const {
    return countOf(Resim, {x, y, x1, y1}, HsvBox{H1, H2, S1, S2, V1, V2});
}

int ScreenComparer::PixelSayHSVYeni(int x, int y, int x1, int y1, const base::Image& Resim, int H1,
                                    int H2, int S1, int S2, int V1, int V2) {
    p_.capture.ResimYakala();
    p_.runtime.runPending();
    return PixelSayHSV(x, y, x1, y1, Resim, H1, H2, S1, S2, V1, V2);
}

bool ScreenComparer::BossHuntPixelOrtasi() const {
    return probeBar(p_.ImageEnView1, vision::kBossHuntBar);
}

bool ScreenComparer::BossHuntPixelOrtasiHizli() const {
    return probeBar(p_.ImageEnView1, vision::kBossHuntBarQuick);
}

bool runScreenTest(ScreenComparer& c, const vision::ScreenTest& t) {
    const base::Region r = t.region;
    switch (t.method) {
        case vision::Method::ResimKiyasla:
            return c.ResimKiyasla(r.x, r.y, r.x1, r.y1, t.slot, t.capture);
        case vision::Method::ResimKiyaslaAyrintili:
            return c.ResimKiyaslaAyrintili(r.x, r.y, r.x1, r.y1, t.slot, t.capture);
        case vision::Method::ResimKiyasla2:
            return c.ResimKiyasla2(r.x, r.y, r.x1, r.y1, t.slot, t.capture);
        case vision::Method::ResimKiyasla3:
            return c.ResimKiyasla3(r.x, r.y, r.x1, r.y1, t.slot, t.capture);
        case vision::Method::ResimKiyaslaOranli:
            return c.ResimKiyaslaOranli(r.x, r.y, r.x1, r.y1, t.slot, t.capture, t.threshold);
        case vision::Method::ResimKiyaslaHizli:
            return c.ResimKiyaslaHizli(r.x, r.y, r.x1, r.y1, t.slot, t.capture);
    }
    throw std::invalid_argument("screen test " + std::string{t.name} + " has an unknown method");
}

}  // namespace brenvale::emulator
