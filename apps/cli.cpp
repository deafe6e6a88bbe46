#include "apps/cli.h"

#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <string_view>

#include "apps/cli_args.h"
#include "vision/bar_probe.h"
#include "vision/hsv.h"
#include "vision/image_io.h"
#include "vision/pixel_count.h"
#include "vision/similarity.h"

namespace brenvale::cli {

namespace {

using Args = std::vector<std::string>;

vision::Image loadImage(const std::string& path) {
    auto image = vision::readPng(path);
    if (!image) throw UsageError(image.error());
    return std::move(image).value();
}

vision::Region parseRegion(const std::string& text) {
    const auto v = parseInts<4>(text, "--region");
    return vision::Region{v[0], v[1], v[2], v[3]};
}

int cmdSimilarity(const Args& args, std::ostream& out) {
    const Options o(args, {});
    const vision::Image tmpl = loadImage(o.required("--template"));
    const vision::Image image = loadImage(o.required("--image"));
    const vision::Region region = parseRegion(o.required("--region"));
    const double s = vision::similarity(tmpl, vision::cutOut(image, region));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", s);
    out << buf << '\n';
    return 0;
}

int cmdHsv(const Args& args, std::ostream& out) {
    const Options o(args, {});
    if (o.positional().size() != 3) throw UsageError("hsv needs three values: R G B");
    std::array<int, 3> rgb{};
    for (std::size_t i = 0; i < 3; ++i) {
        rgb[i] = parseInts<1>(o.positional()[i], "each of R G B")[0];
        if (rgb[i] < 0 || rgb[i] > 255)
            throw UsageError("R G B must each be 0 to 255, not " + o.positional()[i]);
    }
    const vision::Hsv h = vision::toHsv(vision::Rgb{static_cast<std::uint8_t>(rgb[0]),
                                                    static_cast<std::uint8_t>(rgb[1]),
                                                    static_cast<std::uint8_t>(rgb[2])});
    out << h.h << ' ' << h.s << ' ' << h.v << '\n';
    return 0;
}

int cmdCount(const Args& args, std::ostream& out) {
    const Options o(args, {});
    const vision::Image image = loadImage(o.required("--image"));
    const vision::Region region = parseRegion(o.required("--region"));
    const auto b = parseInts<6>(o.required("--hsv"), "--hsv");
    out << vision::countHsv(image, region, vision::HsvBox{b[0], b[1], b[2], b[3], b[4], b[5]})
        << '\n';
    return 0;
}

int cmdProbe(const Args& args, std::ostream& out) {
    const Options o(args, {"--fast"});
    const vision::Image image = loadImage(o.required("--image"));
    const bool hit =
        vision::probeBar(image, o.has("--fast") ? vision::kBossHuntBarQuick : vision::kBossHuntBar);
    out << (hit ? "true" : "false") << '\n';
    return 0;
}

struct Command {
    std::string_view usage;
    std::function<int(const Args&, std::ostream&)> run;
};

const std::map<std::string, Command, std::less<>>& commands() {
    static const std::map<std::string, Command, std::less<>> table{
        {"similarity",
         {"similarity --template T.png --image I.png --region x,y,x1,y1", cmdSimilarity}},
        {"hsv", {"hsv R G B", cmdHsv}},
        {"count",
         {"count --image I.png --region x,y,x1,y1 --hsv h1,h2,s1,s2,v1,v2", cmdCount}},
        {"probe", {"probe --image I.png [--fast]", cmdProbe}},
    };
    return table;
}

void printUsage(std::ostream& s) {
    s << "usage: brenvale-cli <command> [options]\ncommands:\n";
    for (const auto& [name, c] : commands()) s << "  " << c.usage << '\n';
}

}  // namespace

int runCli(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        printUsage(args.empty() ? err : out);
        return args.empty() ? 2 : 0;
    }
    const auto it = commands().find(args[0]);
    if (it == commands().end()) {
        err << "brenvale-cli: unknown command '" << args[0] << "' (try brenvale-cli --help)\n";
        return 2;
    }
    try {
        return it->second.run(Args(args.begin() + 1, args.end()), out);
    } catch (const UsageError& e) {
        err << "brenvale-cli " << args[0] << ": " << e.what() << '\n';
        return 2;
    }
}

}  // namespace brenvale::cli
