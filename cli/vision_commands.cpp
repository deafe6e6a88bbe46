#include "cli/vision_commands.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "cli/cli_args.h"
#include "cli/command_inputs.h"
#include "files/image_io.h"
#include "vision/bar_probe.h"
#include "vision/hsv.h"
#include "vision/pixel_count.h"
#include "vision/similarity.h"
#include "vision/template_library.h"
#include "vision/templates/catalogue.h"

namespace brenvale::cli {

namespace {

// The pictures the demo paints: what a fishing screen with three powers and the radar shows.
constexpr std::array<std::string_view, 6> kDemoScene{
    "cxImageC_CastEkranKontrolu", "cxImageC_PowerCast1", "cxImageC_PowerCast2",
    "cxImageC_PowerCast3",        "cxImageC_RadarBirak", "cxImageC_BH_CastTusuBasmaKontrolu"};

// A screen of the simulated game's size: a noisy sea-blue background with the scene's pictures
// painted where the processes look for them.
base::Image paintDemoScreen(const vision::TemplateLibrary& library) {
    base::Image screen(1280, 760);
    std::uint32_t seed = 12345;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const auto n = static_cast<std::uint8_t>(seed >> 28);
            screen.setPixel(x, y,
                            base::Rgb{static_cast<std::uint8_t>(10 + n),
                                      static_cast<std::uint8_t>(70 + y / 12 + n),
                                      static_cast<std::uint8_t>(120 + y / 8)});
        }
    }
    for (std::string_view name : kDemoScene) {
        const base::Image& pic = library.picture(name);
        for (const auto& site : vision::comparisonSites()) {
            if (site.picture != name) continue;
            for (int y = 0; y < pic.height(); ++y)
                for (int x = 0; x < pic.width(); ++x)
                    if (screen.contains(site.region.x + x, site.region.y + y))
                        screen.setPixel(site.region.x + x, site.region.y + y, pic.pixel(x, y));
            break;  // the first site is where the picture was cut
        }
    }
    return screen;
}

}  // namespace

int cmdSimilarity(const std::vector<std::string>& args, std::ostream& out) {
    const Options o(args, {});
    const base::Image tmpl = loadImage(o.required("--template"));
    const base::Image image = loadImage(o.required("--image"));
    const base::Region region = parseRegion(o.required("--region"));
    const double s = vision::similarity(tmpl, vision::cutOut(image, region));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", s);
    out << buf << '\n';
    return 0;
}

int cmdHsv(const std::vector<std::string>& args, std::ostream& out) {
    const Options o(args, {});
    if (o.positional().size() != 3) throw UsageError("hsv needs three values: R G B");
    std::array<int, 3> rgb{};
    for (std::size_t i = 0; i < 3; ++i) {
        rgb[i] = parseInts<1>(o.positional()[i], "each of R G B")[0];
        if (rgb[i] < 0 || rgb[i] > 255)
            throw UsageError("R G B must each be 0 to 255, not " + o.positional()[i]);
    }
    const vision::Hsv h = vision::toHsv(base::Rgb{static_cast<std::uint8_t>(rgb[0]),
                                                  static_cast<std::uint8_t>(rgb[1]),
                                                  static_cast<std::uint8_t>(rgb[2])});
    out << h.h << ' ' << h.s << ' ' << h.v << '\n';
    return 0;
}

int cmdCount(const std::vector<std::string>& args, std::ostream& out) {
    const Options o(args, {});
    const base::Image image = loadImage(o.required("--image"));
    const base::Region region = parseRegion(o.required("--region"));
    const auto b = parseInts<6>(o.required("--hsv"), "--hsv");
    out << vision::countHsv(image, region, vision::HsvBox{b[0], b[1], b[2], b[3], b[4], b[5]})
        << '\n';
    return 0;
}

int cmdProbe(const std::vector<std::string>& args, std::ostream& out) {
    const Options o(args, {"--fast"});
    const base::Image image = loadImage(o.required("--image"));
    const bool hit =
        vision::probeBar(image, o.has("--fast") ? vision::kBossHuntBarQuick : vision::kBossHuntBar);
    out << (hit ? "true" : "false") << '\n';
    return 0;
}

int cmdDemo(const std::vector<std::string>& args, std::ostream& out) {
    const Options o(args, {});
    const vision::TemplateLibrary library = loadLibrary(o);
    const base::Image screen = paintDemoScreen(library);
    if (const auto file = o.optional("--out")) {
        if (auto e = files::writePng(*file, screen)) throw UsageError(e->message);
        out << "screen written to " << *file << '\n';
    }

    out << "Brenvale engine demo: a synthetic fishing screen, every screen test of the catalogue\n"
        << "compared with it (gray similarity, strictly above the threshold).\n\n";
    int tested = 0;
    int matched = 0;
    for (const auto& site : vision::comparisonSites()) {
        const base::Image& pic = library.picture(site.picture);
        if (pic.empty()) continue;  // filled by the service; nothing to compare yet
        const double threshold = site.threshold.value_or(0.99);
        const double s = vision::similarity(pic, vision::cutOut(screen, site.region));
        ++tested;
        if (!vision::matches(s, threshold)) continue;
        ++matched;
        char line[160];
        std::snprintf(line, sizeof line, "  found %-36s at (%d,%d)-(%d,%d)  %.6f > %.3f\n",
                      std::string(site.picture).c_str(), site.region.x, site.region.y,
                      site.region.x1, site.region.y1, s, threshold);
        out << line;
    }
    out << '\n'
        << matched << " of " << tested << " screen tests match; " << kDemoScene.size()
        << " pictures were painted.\n";
    return 0;
}

}  // namespace brenvale::cli
