#include "sim/game/scene_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <string_view>

#include "platform/sim/game_surface.h"
#include "sim/game/palette.h"
#include "sim/game/reelstorm_game.h"
#include "vision/bar_probe.h"
#include "vision/hsv.h"
#include "vision/readers/reader_layout.h"
#include "vision/templates/catalogue.h"

namespace brenvale::sim {

using base::Image;
using base::Region;
using base::Rgb;
using platform::Point;

namespace {

constexpr int kW = platform::sim::kGameWidth;
constexpr int kH = platform::sim::kGameHeight;

// The counts that are not in the game's palette: the large signs Cast counts over the middle of
// the screen. The scene keeps out of these boxes as well.
constexpr vision::HsvBox kBossOnlySign{65, 71, 97, 103, 94, 101};
constexpr vision::HsvBox kDreamOnlySign{161, 165, 63, 67, 98, 102};

// 5 x 7 capitals, digits and a few marks; bit 4 is the left column.
struct Glyph {
    char c;
    std::array<std::uint8_t, 7> rows;
};
constexpr std::array<Glyph, 48> kFont{{
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}},
    {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
    {'/', {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x00}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}},
    {'\'', {0x04, 0x04, 0x08, 0x00, 0x00, 0x00, 0x00}},
    {'*', {0x04, 0x15, 0x0E, 0x1F, 0x0E, 0x15, 0x04}},
    {'<', {0x02, 0x04, 0x08, 0x10, 0x08, 0x04, 0x02}},
    {'>', {0x08, 0x04, 0x02, 0x01, 0x02, 0x04, 0x08}},
    {' ', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
}};

const Glyph* glyphOf(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const Glyph& g : kFont)
        if (g.c == c) return &g;
    return nullptr;
}

// Colours of the scene (before the guard moves any out of a counted box).
namespace ink {
constexpr Rgb kSkyTop{20, 34, 72};
constexpr Rgb kSkyLow{86, 116, 152};
constexpr Rgb kMoon{236, 226, 176};
constexpr Rgb kStar{200, 206, 220};
constexpr Rgb kHills{26, 52, 62};
constexpr Rgb kHorizon{130, 160, 178};
constexpr Rgb kWave{70, 112, 142};
constexpr Rgb kPlank{96, 66, 44};
constexpr Rgb kPlankDark{62, 42, 30};
constexpr Rgb kRod{58, 38, 28};
constexpr Rgb kRodLight{132, 96, 60};
constexpr Rgb kReel{120, 126, 142};
constexpr Rgb kLine{214, 214, 200};
constexpr Rgb kBobberRed{214, 52, 46};
constexpr Rgb kBobberWhite{236, 232, 220};
constexpr Rgb kSplash{176, 210, 226};
constexpr Rgb kText{246, 240, 214};
constexpr Rgb kOutline{16, 20, 34};
constexpr Rgb kPanel{34, 40, 62};
constexpr Rgb kPanelEdge{196, 170, 96};
constexpr Rgb kButton{60, 120, 200};
constexpr Rgb kCastButton{226, 126, 46};
constexpr Rgb kClose{190, 54, 54};
constexpr Rgb kAccent{250, 214, 70};
constexpr Rgb kGaugeTrack{44, 48, 60};
constexpr Rgb kZoneRed{176, 52, 52};
constexpr Rgb kZoneYellow{206, 170, 56};
constexpr Rgb kZoneGreen{60, 160, 80};
constexpr Rgb kNeedle{248, 244, 228};
constexpr Rgb kFishBody{120, 150, 170};
constexpr Rgb kFishBelly{200, 210, 206};
constexpr Rgb kCard{228, 218, 190};
constexpr Rgb kCardText{44, 40, 52};
}  // namespace ink

// The rod lies in the backdrop; its tip is where the line starts.
constexpr Point kRodButt{470, 752};
constexpr Point kRodTip{612, 300};
constexpr Point kBobber{720, 470};
constexpr Point kFishAt{760, 484};
constexpr int kHorizonRow = 250;  // working rows
constexpr int kCaptionRow = 266;  // a band of open water the tests do not look at

Region gameRegion(Region working) {
    const Point g = platform::sim::gameFromWorking({working.x, working.y});
    return {g.x, g.y, g.x + working.width(), g.y + working.height()};
}

Region intersect(Region a, Region b) {
    const Region r{std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.x1, b.x1),
                   std::min(a.y1, b.y1)};
    return r.x < r.x1 && r.y < r.y1 ? r : Region{};
}

}  // namespace

// Where the scene keeps the bare sea (game pixels, one byte a pixel), and the colour guard.
struct ScenePainter::Masks {
    std::vector<std::uint8_t> keep;       // every place Cast's pictures, readers or probes look
    std::vector<std::uint8_t> keepRadar;  // and the radar list's places
    // and the other modes' number places: the backdrop shows on their screens too
    std::vector<std::uint8_t> keepAll;
    std::vector<vision::HsvBox> boxes;  // no scene colour may lie inside one of these
    std::unordered_map<std::uint32_t, Rgb> safe;

    Masks() : keep(static_cast<std::size_t>(kW * kH), 0) {
        for (const vision::ComparisonSite& site : vision::comparisonSites())
            mark(keep, site.region);
        for (const Region& r : vision::kStarPlaces) mark(keep, r);
        mark(keep, vision::kCatchClassRegion);
        mark(keep, vision::kCatchCardSignRegion);
        // Every cell of every score placement, one column either side (the reader tries both).
        mark(keep, {vision::kScorePlacements[1].firstCellX - 1, vision::kScoreCellTop,
                    vision::kScorePlacements[1].firstCellX + 1 +
                        vision::kScoreCellPitch * (vision::kScorePlacements[1].cells - 1) +
                        vision::kScoreCellWidth,
                    vision::kScoreCellTop + vision::kScoreCellHeight});
        for (const vision::BarProbe& p : {vision::kBossHuntBar}) {
            mark(keep, {p.firstColumn, p.scanRow, p.lastColumn + 1, p.scanRow + 1});
            mark(keep, {p.firstColumn, p.testRow, p.lastColumn + 1, p.testRow + 1});
        }
        keepRadar = keep;
        for (const vision::RadarRowLayout& row : vision::kRadarRows) {
            mark(keepRadar, row.overlay);
            for (const Region& r : row.value) mark(keepRadar, r);
            mark(keepRadar, row.variant);
            for (int c = 0; c < 3; ++c) mark(keepRadar, vision::radarProbe(row, c));
        }
        keepAll = keepRadar;
        mark(keepAll, vision::kFishRecordLower);
        mark(keepAll, vision::kFishRecordUpper);
        mark(keepAll, vision::kTrophyRegion);
        mark(keepAll, vision::kChallengeRecordRegion);
        mark(keepAll,
             {vision::kClockScanStartX, vision::kClockStripY,
              vision::kClockScanStartX + vision::kClockScanColumns + vision::kClockDigitsRight,
              vision::kClockStripY1});

        const auto palette = allBoxes();
        boxes.assign(palette.begin(), palette.end());
        boxes.push_back(kBossOnlySign);
        boxes.push_back(kDreamOnlySign);
        for (const auto& b : vision::kRadarProbeBoxes) boxes.push_back(b);
        for (const auto& b : vision::kRadarOverlayBoxes) boxes.push_back(b);
        for (const auto& b : vision::kRadarVariantBoxes) boxes.push_back(b);
        for (const auto& c : vision::kCatchClasses) boxes.push_back(c.box);
        boxes.push_back(vision::kEmptyStarBox);
        boxes.push_back(vision::kFishRecordBox);
        boxes.push_back(vision::kClockBox);
    }

    static void mark(std::vector<std::uint8_t>& m, Region working) {
        const Region g = base::clipRegion(gameRegion(working), kW, kH);
        for (int y = g.y; y < g.y1; ++y)
            std::memset(m.data() + static_cast<std::size_t>(y * kW + g.x), 1,
                        static_cast<std::size_t>(g.width()));
    }

    [[nodiscard]] bool counted(Rgb c) const {
        const vision::Hsv hsv = vision::toHsv(c);
        return std::any_of(boxes.begin(), boxes.end(),
                           [&](const vision::HsvBox& b) { return b.contains(hsv); });
    }

    // The colour itself, or a little darker until no count would see it.
    Rgb guard(Rgb c) {
        const std::uint32_t key = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
        if (auto it = safe.find(key); it != safe.end()) return it->second;
        Rgb out = c;
        for (int step = 0; step < 40 && counted(out); ++step)
            out = Rgb{static_cast<std::uint8_t>(out.r * 15 / 16),
                      static_cast<std::uint8_t>(out.g * 15 / 16),
                      static_cast<std::uint8_t>(out.b * 15 / 16 + (step % 2))};
        if (counted(out)) out = ink::kOutline;
        safe.emplace(key, out);
        return out;
    }
};

// Draws in working-image coordinates (the tables' numbers) onto a picture that holds the game
// pixels from `origin` on; pixels the scene must keep are left alone.
class ScenePainter::Pen {
public:
    Pen(Image& img, std::vector<std::uint8_t>* covered, Point origin,
        const std::vector<std::uint8_t>& keep, Masks& masks)
        : img_(img), covered_(covered), origin_(origin), keep_(keep), masks_(masks) {}

    [[nodiscard]] Region drawn() const {  // game pixels
        return left_ <= right_ ? Region{left_, top_, right_ + 1, bottom_ + 1} : Region{};
    }

    void put(int wx, int wy, Rgb c) {
        const Point g = platform::sim::gameFromWorking({wx, wy});
        if (g.x < 0 || g.y < 0 || g.x >= kW || g.y >= kH) return;
        if (keep_[static_cast<std::size_t>(g.y * kW + g.x)] != 0) return;
        const int lx = g.x - origin_.x;
        const int ly = g.y - origin_.y;
        if (lx < 0 || ly < 0 || lx >= img_.width() || ly >= img_.height()) return;
        img_.row(ly)[lx] = c;
        if (covered_ != nullptr) (*covered_)[static_cast<std::size_t>(ly * img_.width() + lx)] = 1;
        left_ = std::min(left_, g.x);
        right_ = std::max(right_, g.x);
        top_ = std::min(top_, g.y);
        bottom_ = std::max(bottom_, g.y);
    }

    // True when nothing in the region (working pixels) is kept bare.
    [[nodiscard]] bool open(Region r) const {
        for (int y = r.y; y < r.y1; ++y)
            for (int x = r.x; x < r.x1; ++x) {
                const Point g = platform::sim::gameFromWorking({x, y});
                if (g.x >= 0 && g.y >= 0 && g.x < kW && g.y < kH &&
                    keep_[static_cast<std::size_t>(g.y * kW + g.x)] != 0)
                    return false;
            }
        return true;
    }
    // Lightens what is already there (the backdrop only).
    void tint(Region r, int dr, int dg, int db) {
        const auto add = [](std::uint8_t v, int d) {
            return static_cast<std::uint8_t>(std::clamp(v + d, 0, 255));
        };
        for (int y = r.y; y < r.y1; ++y)
            for (int x = r.x; x < r.x1; ++x) {
                const Point g = platform::sim::gameFromWorking({x, y});
                if (g.x < origin_.x || g.y < origin_.y || g.x - origin_.x >= img_.width() ||
                    g.y - origin_.y >= img_.height())
                    continue;
                const Rgb c = img_.row(g.y - origin_.y)[g.x - origin_.x];
                put(x, y, masks_.guard(Rgb{add(c.r, dr), add(c.g, dg), add(c.b, db)}));
            }
    }
    void rect(Region r, Rgb c) {
        c = masks_.guard(c);
        for (int y = r.y; y < r.y1; ++y)
            for (int x = r.x; x < r.x1; ++x) put(x, y, c);
    }
    void frame(Region r, int t, Rgb c) {
        rect({r.x, r.y, r.x1, r.y + t}, c);
        rect({r.x, r.y1 - t, r.x1, r.y1}, c);
        rect({r.x, r.y, r.x + t, r.y1}, c);
        rect({r.x1 - t, r.y, r.x1, r.y1}, c);
    }
    // A panel with rounded corners and a border.
    void panel(Region r, Rgb fill, Rgb border, int radius = 10) {
        const Rgb f = masks_.guard(fill);
        const Rgb b = masks_.guard(border);
        for (int y = r.y; y < r.y1; ++y)
            for (int x = r.x; x < r.x1; ++x) {
                const int dx = std::max({r.x + radius - x, x - (r.x1 - 1 - radius), 0});
                const int dy = std::max({r.y + radius - y, y - (r.y1 - 1 - radius), 0});
                const int d2 = dx * dx + dy * dy;
                if (d2 > radius * radius) continue;
                const bool edge = d2 > (radius - 3) * (radius - 3) || x < r.x + 3 ||
                                  x >= r.x1 - 3 || y < r.y + 3 || y >= r.y1 - 3;
                put(x, y, edge ? b : f);
            }
    }
    void ellipse(int cx, int cy, int rx, int ry, Rgb c) {
        c = masks_.guard(c);
        for (int y = -ry; y <= ry; ++y)
            for (int x = -rx; x <= rx; ++x)
                if (x * x * ry * ry + y * y * rx * rx <= rx * rx * ry * ry) put(cx + x, cy + y, c);
    }
    void disc(int cx, int cy, int r, Rgb c) { ellipse(cx, cy, r, r, c); }
    void ring(int cx, int cy, int r, int t, Rgb c) {
        c = masks_.guard(c);
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x) {
                const int d2 = x * x + y * y;
                if (d2 <= r * r && d2 > (r - t) * (r - t)) put(cx + x, cy + y, c);
            }
    }
    void line(Point a, Point b, int width, Rgb c) {
        c = masks_.guard(c);
        const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
        for (int i = 0; i <= steps; ++i) {
            const int x = a.x + (steps == 0 ? 0 : (b.x - a.x) * i / steps);
            const int y = a.y + (steps == 0 ? 0 : (b.y - a.y) * i / steps);
            for (int dy = 0; dy < width; ++dy)
                for (int dx = 0; dx < width; ++dx) put(x + dx - width / 2, y + dy - width / 2, c);
        }
    }
    // A filled polygon (even-odd rule, pixel centres).
    void polygon(std::span<const Point> pts, Rgb c) {
        c = masks_.guard(c);
        int top = pts[0].y;
        int bottom = pts[0].y;
        for (const Point p : pts) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        std::vector<int> xs;
        for (int y = top; y <= bottom; ++y) {
            xs.clear();
            const double sy = y + 0.5;
            for (std::size_t i = 0; i < pts.size(); ++i) {
                const Point p = pts[i];
                const Point q = pts[(i + 1) % pts.size()];
                if ((p.y <= sy) == (q.y <= sy)) continue;
                xs.push_back(static_cast<int>(
                    std::lround(p.x + (sy - p.y) * (q.x - p.x) / static_cast<double>(q.y - p.y))));
            }
            std::sort(xs.begin(), xs.end());
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
                for (int x = xs[i]; x < xs[i + 1]; ++x) put(x, y, c);
        }
    }
    [[nodiscard]] static int textWidth(std::string_view s, int scale) {
        return static_cast<int>(s.size()) * 6 * scale - scale;
    }
    // Capitals with a dark outline, top-left at (x, y).
    void text(int x, int y, std::string_view s, int scale, Rgb fill, Rgb outline = ink::kOutline) {
        const Rgb f = masks_.guard(fill);
        const Rgb o = masks_.guard(outline);
        for (const int pass : {0, 1})
            for (std::size_t i = 0; i < s.size(); ++i) {
                const Glyph* g = glyphOf(s[i]);
                if (g == nullptr) continue;
                const int gx = x + static_cast<int>(i) * 6 * scale;
                for (int row = 0; row < 7; ++row)
                    for (int col = 0; col < 5; ++col) {
                        if ((g->rows[static_cast<std::size_t>(row)] & (0x10 >> col)) == 0) continue;
                        const int px = gx + col * scale;
                        const int py = y + row * scale;
                        if (pass == 0) {
                            for (int dy = -1; dy <= scale; ++dy)
                                for (int dx = -1; dx <= scale; ++dx) put(px + dx, py + dy, o);
                        } else {
                            for (int dy = 0; dy < scale; ++dy)
                                for (int dx = 0; dx < scale; ++dx) put(px + dx, py + dy, f);
                        }
                    }
            }
    }
    void centred(int cx, int y, std::string_view s, int scale, Rgb fill,
                 Rgb outline = ink::kOutline) {
        text(cx - textWidth(s, scale) / 2, y, s, scale, fill, outline);
    }
    // A round close button with a cross.
    void closeButton(Point at, int r) {
        disc(at.x, at.y, r, ink::kClose);
        ring(at.x, at.y, r, 2, ink::kText);
        const int d = r / 2;
        line({at.x - d, at.y - d}, {at.x + d, at.y + d}, 3, ink::kText);
        line({at.x - d, at.y + d}, {at.x + d, at.y - d}, 3, ink::kText);
    }
    void button(Region r, std::string_view label, Rgb fill, int scale = 2) {
        panel(r, fill, ink::kText, 8);
        centred((r.x + r.x1) / 2, (r.y + r.y1) / 2 - 7 * scale / 2, label, scale, ink::kText);
    }
    void arrow(Point from, Point to, int width, Rgb c) {
        line(from, to, width, c);
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const double len = std::max(1.0, std::hypot(dx, dy));
        const double ux = dx / len;
        const double uy = dy / len;
        const int head = width * 3;
        const std::array<Point, 3> tri{{
            {to.x + static_cast<int>(ux * head), to.y + static_cast<int>(uy * head)},
            {to.x - static_cast<int>(uy * head), to.y + static_cast<int>(ux * head)},
            {to.x + static_cast<int>(uy * head), to.y - static_cast<int>(ux * head)},
        }};
        polygon(tri, c);
    }
    void fish(int cx, int cy, int length, Rgb body, bool facingLeft = false) {
        const int half = length / 2;
        const int tailX = facingLeft ? cx + half : cx - half;
        const int tip = facingLeft ? tailX + length / 4 : tailX - length / 4;
        const std::array<Point, 3> tail{
            {{tailX, cy}, {tip, cy - length / 5}, {tip, cy + length / 5}}};
        polygon(tail, body);
        ellipse(cx, cy, half, length / 5, body);
        ellipse(cx + (facingLeft ? -2 : 2), cy + length / 14, half * 3 / 4, length / 12,
                ink::kFishBelly);
        const int eyeX = facingLeft ? cx - half * 2 / 3 : cx + half * 2 / 3;
        disc(eyeX, cy - length / 16, std::max(2, length / 24), ink::kOutline);
    }

private:
    Image& img_;
    std::vector<std::uint8_t>* covered_;
    Point origin_;
    const std::vector<std::uint8_t>& keep_;
    Masks& masks_;
    int left_ = kW;
    int right_ = -1;
    int top_ = kH;
    int bottom_ = -1;
};

namespace {

using Pen = ScenePainter::Pen;

void drawBackdrop(Pen& pen) {
    // Sky: the sea's own grain, lightened towards the horizon (so that the places the scene
    // keeps bare hardly show against it), with a few stars.
    const int top = 32;
    for (int y = top; y < kHorizonRow; ++y) {
        const int t = (y - top) * 100 / (kHorizonRow - top);
        const int lift = t * t / 100;  // 0 … 100
        pen.tint({1, y, 1281, y + 1}, 4 + lift * 50 / 100, lift * 34 / 100, 4 + lift * 30 / 100);
    }
    std::uint32_t starSeed = 11u;
    for (int i = 0; i < 60; ++i) {
        starSeed = starSeed * 1664525u + 1013904223u;
        const int x = 1 + static_cast<int>((starSeed >> 8) % 1278);
        starSeed = starSeed * 1664525u + 1013904223u;
        const int y = top + 4 + static_cast<int>((starSeed >> 8) % 140);
        pen.rect({x, y, x + 2, y + 2}, ink::kStar);
    }
    pen.disc(170, 110, 26, ink::kMoon);
    // The far shore: soft hills along the horizon.
    std::vector<Point> hills{{1, kHorizonRow}};
    for (int x = 1; x <= 1281; x += 16) {
        const double h = 14 + 10 * std::sin(x / 97.0) + 7 * std::sin(x / 41.0 + 1.3);
        hills.push_back({x, kHorizonRow - static_cast<int>(h)});
    }
    hills.push_back({1281, kHorizonRow});
    pen.polygon(hills, ink::kHills);
    pen.rect({1, kHorizonRow, 1281, kHorizonRow + 2}, ink::kHorizon);
    // Ripples on the water.
    std::uint32_t seed = 7u;
    for (int i = 0; i < 90; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const int x = 1 + static_cast<int>((seed >> 8) % 1240);
        seed = seed * 1664525u + 1013904223u;
        const int y = kHorizonRow + 14 + static_cast<int>((seed >> 8) % 440);
        const int len = 10 + static_cast<int>((seed >> 4) % 24) + (y - kHorizonRow) / 12;
        pen.rect({x, y, x + len, y + 2}, ink::kWave);
    }
    // The boat's edge and the rod.
    pen.polygon(std::array<Point, 4>{{{1, 722}, {560, 714}, {600, 752}, {1, 752}}}, ink::kPlank);
    pen.rect({1, 720, 575, 724}, ink::kPlankDark);
    pen.line(kRodButt, kRodTip, 7, ink::kRod);
    pen.line({kRodButt.x + 2, kRodButt.y}, {kRodTip.x + 1, kRodTip.y + 2}, 2, ink::kRodLight);
    pen.disc(503, 650, 15, ink::kReel);
    pen.ring(503, 650, 15, 3, ink::kRod);
    pen.line({503, 650}, {522, 664}, 3, ink::kRod);
}

void caption(Pen& pen, int cx, int y, std::string_view text, int scale = 3) {
    pen.centred(cx, y, text, scale, ink::kText);
}

void lineHanging(Pen& pen, const SceneView&) {
    pen.line(kRodTip, {kRodTip.x, 380}, 1, ink::kLine);
    pen.ring(kRodTip.x + 4, 382, 5, 2, ink::kReel);
}
void lineOut(Pen& pen, const SceneView&) {
    pen.line(kRodTip, kBobber, 1, ink::kLine);
    pen.disc(kBobber.x, kBobber.y - 3, 7, ink::kBobberRed);
    pen.ellipse(kBobber.x, kBobber.y + 3, 7, 4, ink::kBobberWhite);
}
void lineBite(Pen& pen, const SceneView&) {
    pen.line(kRodTip, {kBobber.x, kBobber.y + 6}, 1, ink::kLine);
    pen.ring(kBobber.x, kBobber.y + 6, 14, 2, ink::kSplash);
    pen.ring(kBobber.x, kBobber.y + 6, 24, 2, ink::kSplash);
    pen.ellipse(kBobber.x, kBobber.y + 8, 7, 3, ink::kBobberRed);
    pen.text(kBobber.x + 24, kBobber.y - 70, "!", 6, ink::kAccent);
}
void lineFight(Pen& pen, const SceneView&) {
    pen.line(kRodTip, kFishAt, 2, ink::kLine);
    pen.fish(kFishAt.x + 26, kFishAt.y - 6, 64, ink::kFishBody, true);
    pen.ring(kFishAt.x + 26, kFishAt.y + 8, 30, 2, ink::kSplash);
    pen.ring(kFishAt.x + 26, kFishAt.y + 8, 42, 2, ink::kSplash);
}
void fishInAir(Pen& pen, const SceneView&) {
    pen.line(kRodTip, {700, 300}, 2, ink::kLine);
    pen.fish(720, 300, 70, ink::kFishBody, true);
    caption(pen, 720, 200, "LANDED!");
}

void castButton(Pen& pen, const SceneView&) {
    pen.button({1177, 672, 1279, 744}, "CAST", ink::kCastButton, 3);
}
void castCaption(Pen& pen, const SceneView&) {
    caption(pen, 640, kCaptionRow, "TAP CAST TO THROW THE LINE", 2);
}
void powersLabel(Pen& pen, const SceneView& v) {
    pen.text(v.eventLayout ? 800 : 840, 328, "POWERS", 2, ink::kText);
}
void baitButton(Pen& pen, const SceneView&) {
    pen.ring(1048, 500, 26, 3, ink::kText);
    pen.centred(1048, 532, "BAIT", 2, ink::kText);
}
void baitList(Pen& pen, const SceneView&) {
    pen.panel({580, 430, 960, 505}, ink::kPanel, ink::kPanelEdge);
    pen.centred(770, 440, "CHOOSE A BAIT", 2, ink::kText);
}
void greenPackLabel(Pen& pen, const SceneView&) {
    pen.ring(797, 681, 22, 3, ink::kAccent);
    pen.centred(797, 648, "PACK", 2, ink::kAccent);
}
void resourcesLabel(Pen& pen, const SceneView&) {
    pen.ring(952, 656, 24, 3, ink::kAccent);
    pen.centred(952, 622, "RESOURCES", 2, ink::kAccent);
}
void waitingCaption(Pen& pen, const SceneView&) {
    caption(pen, 640, kCaptionRow, "WAITING FOR A BITE...", 2);
}

void strikeBite(Pen& pen, const SceneView&) {
    pen.frame({1078, 583, 1172, 677}, 3, ink::kAccent);
    caption(pen, 1125, 552, "STRIKE!");
}
void swipeBite(Pen& pen, const SceneView&) {
    pen.frame({1165, 252, 1183, 296}, 2, ink::kAccent);
    pen.text(1000, 264, "SWIPE!", 3, ink::kText);
}
void instantOffer(Pen& pen, const SceneView&) {
    pen.panel({874, 632, 1004, 690}, Rgb{120, 64, 160}, ink::kText, 8);
    pen.text(904, 642, "CATCH", 2, ink::kText);
    pen.text(904, 664, "NOW", 2, ink::kText);
}

// The gauge: the needle must stay over the green; the light, the gauge mark and the zones are
// the game's own patches inside the frame.
void gauge(Pen& pen, const SceneView& v) {
    pen.panel({366, 100, 742, 146}, ink::kPanel, ink::kPanelEdge, 8);
    pen.rect({400, 114, 730, 134}, ink::kGaugeTrack);
    if (v.swipeReel) {
        for (const int x : {590, 623, 665, 700})
            pen.frame({x - 4, 116, x + 14, 134}, 2, ink::kText);
        caption(pen, 554, 188, "SWIPE THE WAY THE ARROW SHOWS", 2);
        return;
    }
    pen.rect({400, 118, 560, 130}, ink::kZoneRed);
    pen.rect({560, 118, 615, 130}, ink::kZoneYellow);
    pen.rect({615, 118, 695, 130}, ink::kZoneGreen);
    pen.rect({695, 118, 730, 130}, ink::kZoneRed);
    caption(pen, 554, 188, "HOLD REEL WHILE THE NEEDLE IS IN THE GREEN", 2);
}
void needleIn(Pen& pen, const SceneView&) {
    pen.rect({664, 104, 668, 140}, ink::kNeedle);
    pen.polygon(std::array<Point, 3>{{{660, 100}, {672, 100}, {666, 108}}}, ink::kNeedle);
}
void needleOut(Pen& pen, const SceneView&) {
    pen.rect({476, 104, 480, 140}, ink::kNeedle);
    pen.polygon(std::array<Point, 3>{{{472, 100}, {484, 100}, {478, 108}}}, ink::kNeedle);
}
void reelButton(Pen& pen, const SceneView&) {
    pen.ring(1098, 632, 34, 4, ink::kText);
    caption(pen, 1098, 566, "REEL", 3);
}
void strained(Pen& pen, const SceneView&) {
    pen.text(840, 500, "LINE STRAINED!", 2, ink::kZoneRed, ink::kText);
}

struct SwipeArrow {
    int row;
    bool up;
};
constexpr std::array<SwipeArrow, 5> kSwipeArrows{
    {{635, false}, {570, false}, {465, true}, {395, true}, {325, true}}};
constexpr int kSwipeX = 1175;
constexpr int kSwipeGrab = 438;

void swipeArrow(Pen& pen, const SceneView& v) {
    const SwipeArrow a = kSwipeArrows[static_cast<std::size_t>(std::clamp(v.swipeLevel, 0, 4))];
    pen.disc(kSwipeX, kSwipeGrab, 8, ink::kAccent);
    pen.arrow({kSwipeX, kSwipeGrab}, {kSwipeX, a.row + (a.up ? 14 : -14)}, 6, ink::kAccent);
    // The label goes beside the arrow's end, where no compared place cuts it.
    const std::string_view label = a.up ? "SWIPE UP" : "SWIPE DOWN";
    const int width = Pen::textWidth(label, 2);
    for (const int dy : {-8, -30, 14, -52, 36}) {
        const Region r{kSwipeX - 24 - width, a.row + dy - 2, kSwipeX - 22, a.row + dy + 16};
        if (!pen.open(r) && dy != 36) continue;
        pen.text(r.x + 1, r.y + 2, label, 2, ink::kAccent);
        break;
    }
}

// The card: stars on top, the class strip, the fish, the score, and the keep button.
constexpr std::array<Rgb, 6> kClassInk{{{160, 170, 180},
                                        {70, 140, 230},
                                        {90, 200, 120},
                                        {190, 110, 230},
                                        {240, 170, 50},
                                        {230, 80, 120}}};
void catchCard(Pen& pen, const SceneView& v) {
    pen.panel({36, 300, 530, 748}, ink::kCard, ink::kPanelEdge, 14);
    pen.centred(283, 314, "YOU CAUGHT A FISH!", 3, ink::kCardText, ink::kCard);
    for (const Region& r : vision::kStarPlaces)
        pen.frame({r.x - 3, r.y - 3, r.x1 + 3, r.y1 + 3}, 2, ink::kCardText);
    pen.fish(200, 455, 200, kClassInk[static_cast<std::size_t>(v.fishClass)]);
    pen.text(60, 500, "SCORE", 3, ink::kCardText, ink::kCard);
    pen.centred(275, 728, "KEEP", 2, ink::kCardText, ink::kCard);
}

struct PopupLook {
    Region panel;
    std::string_view title;
    std::string_view line;
    Point close;  // working-image point of the close button
    bool closeIsCross;
    std::string_view closeLabel;
};
constexpr std::array<PopupLook, kPopupKindCount> kPopupLooks{{
    {{760, 132, 1110, 300}, "A GIFT!", "A FRIEND SENT YOU A GIFT", {1087, 151}, true, ""},
    {{700, 58, 1262, 330}, "SPECIAL OFFER", "ONLY TODAY", {1245, 72}, true, ""},
    {{700, 58, 1262, 330}, "SPECIAL OFFER", "ONLY TODAY", {1245, 72}, true, ""},
    {{420, 420, 860, 610}, "BOSS FIGHT", "A BOSS IS NEAR", {641, 579}, false, "LATER"},
    {{420, 60, 1230, 360}, "LEVEL UP", "YOUR ROD GOT BETTER", {612, 330}, false, "OK"},
    {{700, 95, 1200, 330}, "WELCOME BACK", "NEWS AND EVENTS", {1189, 113}, true, ""},
    {{960, 560, 1262, 690}, "QUICK CLAIM", "", {1150, 647}, false, "CLAIM"},
    {{960, 560, 1262, 746}, "QUICK CLAIM", "", {1133, 701}, false, ""},
    {{880, 560, 1262, 746}, "REWARDS", "", {1091, 704}, false, ""},
    {{990, 540, 1240, 690}, "REWARD", "TAP THE GREEN", {1089, 629}, false, ""},
    {{990, 600, 1262, 746}, "CONTINUE", "", {1133, 701}, false, ""},
    {{990, 600, 1262, 746}, "CONTINUE", "", {1133, 701}, false, ""},
    {{410, 60, 860, 200}, "EVENT!", "NEW EVENT STARTED", {1179, 636}, false, "GO"},
    {{590, 590, 870, 746}, "TAKE YOUR REWARD", "", {728, 705}, false, ""},
}};

void popupPanel(Pen& pen, const SceneView& v) {
    const PopupLook& look = kPopupLooks[static_cast<std::size_t>(*v.popup)];
    pen.panel(look.panel, ink::kPanel, ink::kPanelEdge, 12);
    const int cx = (look.panel.x + look.panel.x1) / 2;
    pen.centred(cx, look.panel.y + 14, look.title, 3, ink::kAccent);
    if (!look.line.empty()) pen.centred(cx, look.panel.y + 46, look.line, 2, ink::kText);
    if (look.closeIsCross) {
        pen.closeButton(look.close, 14);
    } else {
        pen.ring(look.close.x, look.close.y, 22, 3, ink::kAccent);
        if (!look.closeLabel.empty())
            pen.centred(look.close.x, look.close.y + 26, look.closeLabel, 2, ink::kAccent);
    }
}

void radarList(Pen& pen, const SceneView&) {
    pen.panel({28, 340, 440, 660}, ink::kPanel, ink::kPanelEdge, 10);
    pen.text(48, 352, "RADAR: FISH NEARBY", 2, ink::kAccent);
    for (const vision::RadarRowLayout& row : vision::kRadarRows)
        pen.frame({36, row.overlay.y - 6, 430, row.overlay.y1 + 6}, 2, ink::kText);
    pen.button({100, 668, 240, 716}, "REROLL", ink::kButton);
    pen.button({300, 668, 430, 716}, "KEEP", ink::kCastButton);
}

void brokenLine(Pen& pen, const SceneView&) {
    pen.panel({420, 240, 860, 400}, ink::kPanel, ink::kPanelEdge, 12);
    caption(pen, 640, 270, "THE LINE BROKE!");
    pen.centred(640, 320, "THE FISH GOT AWAY", 2, ink::kText);
    pen.line(kRodTip, {660, 400}, 1, ink::kLine);
    pen.closeButton({1249, 76}, 14);
}
void looseLine(Pen& pen, const SceneView&) {
    caption(pen, 640, 200, "THE LINE WENT LOOSE");
}
void looseLineButton(Pen& pen, const SceneView&) {
    pen.ring(70, 700, 22, 3, ink::kAccent);
    pen.text(100, 680, "TAP TO GO ON", 2, ink::kAccent);
}
void rewardScreen(Pen& pen, const SceneView&) {
    pen.panel({60, 130, 700, 560}, ink::kPanel, ink::kPanelEdge, 14);
    caption(pen, 380, 180, "REWARDS OPENED", 3);
}
void buildDialog(Pen& pen, const SceneView&) {
    pen.panel({420, 460, 860, 650}, ink::kPanel, ink::kPanelEdge, 12);
    caption(pen, 640, 480, "PRODUCTION READY", 3);
    pen.ring(580, 612, 26, 3, ink::kAccent);
    pen.text(620, 600, "BUILD", 2, ink::kAccent);
}
void huntPage(Pen& pen, const SceneView&) {
    pen.panel({380, 170, 900, 300}, ink::kPanel, ink::kPanelEdge, 12);
    caption(pen, 640, 200, "BOSS HUNT", 4);
    pen.centred(640, 250, "PRESS BACK TO FISH", 2, ink::kText);
}

std::uint64_t keyOf(const SceneView& v) {
    std::uint64_t k = static_cast<std::uint64_t>(v.screen);
    k |= static_cast<std::uint64_t>(v.popup ? static_cast<int>(*v.popup) + 1 : 0) << 8;
    k |= std::uint64_t{v.swipeReel} << 13;
    k |= std::uint64_t{v.instantOffer} << 14;
    k |= std::uint64_t{v.needleInZone} << 15;
    k |= std::uint64_t{v.strained} << 16;
    k |= static_cast<std::uint64_t>(v.swipeLevel & 7) << 17;
    k |= std::uint64_t{v.eventLayout} << 20;
    k |= std::uint64_t{v.baitListOpen} << 21;
    k |= std::uint64_t{v.greenPack} << 22;
    k |= std::uint64_t{v.resourcesReady} << 23;
    k |= static_cast<std::uint64_t>(v.fishClass) << 24;
    return k;
}

// Only what the screen shows decides its scene: the rest is cleared so that equal pictures share
// one layout.
SceneView relevant(const SceneView& v) {
    SceneView n;
    n.screen = v.screen;
    n.popup = v.popup;
    switch (v.screen) {
        case Screen::Fishing:
            n.eventLayout = v.eventLayout;
            n.baitListOpen = v.baitListOpen;
            n.greenPack = v.greenPack;
            n.resourcesReady = v.resourcesReady;
            break;
        case Screen::Bite:
            n.swipeReel = v.swipeReel;
            n.instantOffer = v.instantOffer;
            break;
        case Screen::HoldFight:
            n.needleInZone = v.needleInZone;
            n.strained = v.strained;
            break;
        case Screen::SwipeFight:
            n.swipeReel = true;
            n.swipeLevel = v.swipeLevel;
            break;
        case Screen::CatchCard:
            n.fishClass = v.fishClass;
            break;
        default:
            break;
    }
    return n;
}

}  // namespace

ScenePainter::ScenePainter(const Image& sea) : masks_(std::make_unique<Masks>()), backdrop_(sea) {
    Pen pen(backdrop_, nullptr, {0, 0}, masks_->keepAll, *masks_);
    drawBackdrop(pen);
}

ScenePainter::~ScenePainter() = default;

const ScenePiece* ScenePainter::piece(const std::string& key, Region working, bool keepRadar,
                                      void (*draw)(Pen&, const SceneView&), const SceneView& view) {
    auto& slot = pieces_[key];
    if (slot) return slot.get();
    const Region at = base::clipRegion(gameRegion(working), kW, kH);
    Image pixels(at.width(), at.height());
    std::vector<std::uint8_t> covered(static_cast<std::size_t>(at.width() * at.height()), 0);
    Pen pen(pixels, &covered, {at.x, at.y}, keepRadar ? masks_->keepRadar : masks_->keep, *masks_);
    draw(pen, view);
    // Only what was drawn, so that changes are reported no wider than they are.
    const Region used = intersect(pen.drawn(), at);
    auto p = std::make_unique<ScenePiece>();
    p->at = used;
    p->pixels = Image(used.width(), used.height());
    p->rowFirst.push_back(0);
    for (int y = used.y; y < used.y1; ++y) {
        const Rgb* src = pixels.row(y - at.y);
        std::copy(src + (used.x - at.x), src + (used.x1 - at.x), p->pixels.row(y - used.y));
        const std::uint8_t* cov =
            covered.data() + static_cast<std::size_t>((y - at.y) * at.width());
        for (int x = used.x; x < used.x1;) {
            if (cov[x - at.x] == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < used.x1 && cov[x - at.x] != 0) ++x;
            p->runs.push_back({start, x});
        }
        p->rowFirst.push_back(p->runs.size());
    }
    slot = std::move(p);
    return slot.get();
}

SceneLayout ScenePainter::build(const SceneView& v) {
    SceneLayout out;
    const auto add = [&](const std::string& key, Region working,
                         void (*draw)(Pen&, const SceneView&), bool keepRadar = false) {
        out.push_back(piece(key, working, keepRadar, draw, v));
    };
    switch (v.screen) {
        case Screen::Fishing:
            add("line hanging", {590, 290, 630, 400}, lineHanging);
            if (!v.popup) {  // a pop-up covers the cast button
                add("cast caption", {300, 250, 980, 300}, castCaption);
                add("cast button", {1170, 660, 1281, 752}, castButton);
            }
            add(v.eventLayout ? "powers event" : "powers", {780, 320, 960, 380}, powersLabel);
            add("bait button", {1010, 460, 1090, 560}, baitButton);
            if (v.baitListOpen) add("bait list", {570, 420, 970, 510}, baitList);
            if (v.greenPack) add("green pack", {740, 630, 850, 720}, greenPackLabel);
            if (v.resourcesReady) add("resources", {880, 610, 1030, 690}, resourcesLabel);
            break;
        case Screen::Waiting:
            add("line out", {590, 290, 790, 490}, lineOut);
            add("waiting", {300, 250, 980, 300}, waitingCaption);
            break;
        case Screen::Radar:
            add("line out", {590, 290, 790, 490}, lineOut);
            add("radar", {20, 330, 450, 730}, radarList, true);
            break;
        case Screen::Bite:
            add("line bite", {590, 290, 860, 520}, lineBite);
            if (v.swipeReel)
                add("swipe bite", {990, 240, 1200, 300}, swipeBite);
            else
                add("strike bite", {1000, 540, 1250, 690}, strikeBite);
            if (v.instantOffer) add("instant offer", {860, 620, 1010, 700}, instantOffer);
            break;
        case Screen::HoldFight:
        case Screen::SwipeFight:
            add("line fight", {590, 290, 900, 560}, lineFight);
            add(v.swipeReel ? "gauge swipe" : "gauge hold", {260, 96, 850, 210}, gauge);
            if (v.swipeReel) {
                add("swipe arrow " + std::to_string(v.swipeLevel), {1000, 300, 1200, 660},
                    swipeArrow);
            } else {
                add(v.needleInZone ? "needle in" : "needle out", {400, 96, 700, 142},
                    v.needleInZone ? needleIn : needleOut);
                add("reel button", {1000, 540, 1250, 690}, reelButton);
                if (v.strained) add("strained", {830, 490, 1040, 520}, strained);
            }
            break;
        case Screen::Landing:
            add("landing", {560, 180, 880, 400}, fishInAir);
            break;
        case Screen::CatchCard:
            add("card " + std::string(nameOf(v.fishClass)), {30, 290, 540, 752}, catchCard);
            break;
        case Screen::BrokenLine:
            add("broken line", {400, 230, 1280, 420}, brokenLine);
            break;
        case Screen::LooseLine:
            add("loose line", {300, 180, 1000, 240}, looseLine);
            add("loose line button", {1, 660, 320, 740}, looseLineButton);
            break;
        case Screen::RewardScreen:
            add("reward screen", {50, 120, 710, 570}, rewardScreen);
            break;
        case Screen::BuildDialog:
            add("build dialog", {410, 450, 870, 660}, buildDialog);
            break;
        case Screen::Hunt:
            add("hunt", {370, 160, 910, 310}, huntPage);
            break;
        default:
            break;
    }
    if (v.popup) add("popup " + std::string(nameOf(*v.popup)), {380, 40, 1280, 752}, popupPanel);
    return out;
}

const SceneLayout* ScenePainter::layoutFor(const SceneView& view) {
    const SceneView v = relevant(view);
    auto& slot = layouts_[keyOf(v)];
    if (!slot) slot = std::make_unique<SceneLayout>(build(v));
    return slot.get();
}

void ScenePainter::restore(Image& img, Region r, const SceneLayout* layout) const {
    r = base::clipRegion(r, img.width(), img.height());
    if (r.empty()) return;
    for (int y = r.y; y < r.y1; ++y)
        std::copy(backdrop_.row(y) + r.x, backdrop_.row(y) + r.x1, img.row(y) + r.x);
    if (layout == nullptr) return;
    for (const ScenePiece* p : *layout) {
        const Region i = intersect(r, p->at);
        if (i.empty()) continue;
        for (int y = i.y; y < i.y1; ++y) {
            const Rgb* src = p->pixels.row(y - p->at.y);
            Rgb* dst = img.row(y);
            const auto row = static_cast<std::size_t>(y - p->at.y);
            for (std::size_t k = p->rowFirst[row]; k < p->rowFirst[row + 1]; ++k) {
                const int x = std::max(p->runs[k].x, i.x);
                const int x1 = std::min(p->runs[k].x1, i.x1);
                if (x < x1) std::copy(src + (x - p->at.x), src + (x1 - p->at.x), dst + x);
            }
        }
    }
}

void ScenePainter::difference(const SceneLayout* a, const SceneLayout* b,
                              std::vector<Region>& out) {
    if (a == b) return;
    const std::size_t na = a ? a->size() : 0;
    const std::size_t nb = b ? b->size() : 0;
    std::size_t same = 0;
    while (same < na && same < nb && (*a)[same] == (*b)[same]) ++same;
    for (std::size_t i = same; i < na; ++i) out.push_back((*a)[i]->at);
    for (std::size_t i = same; i < nb; ++i) out.push_back((*b)[i]->at);
}

void ScenePainter::paintDetails(Image& img, const SceneView& view,
                                std::vector<Region>& painted) const {
    if (view.screen != Screen::CatchCard) return;
    const auto write = [&](int x, int y, const std::string& text, int scale) {
        Pen pen(img, nullptr, {0, 0}, masks_->keep, *masks_);
        pen.text(x, y, text, scale, ink::kCardText, ink::kCard);
        if (!pen.drawn().empty()) painted.push_back(pen.drawn());
    };
    write(112, 344, std::string(nameOf(view.fishClass)), 2);
    write(400, 376, std::to_string(view.stars) + " *", 3);
    write(370, 500, std::to_string(std::max(0, view.score)), 3);
}

}  // namespace brenvale::sim
