#include "cli/pack_commands.h"

#include "cli/cli_args.h"
#include "files/atomic_file.h"
#include "files/image_io.h"
#include "tools/pack/pack.h"

namespace brenvale::cli {
namespace {

using Args = std::vector<std::string>;

std::string regionText(const base::Region& r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + ")-(" + std::to_string(r.x1) +
           "," + std::to_string(r.y1) + ")";
}

int packScreens(const Args& args, std::ostream& out) {
    const Options o(args, {});
    const auto only = o.optional("--screen");
    if (only && vision::findScreen(*only) == nullptr)
        throw UsageError("there is no screen " + *only + " (pack screens lists them)");
    for (const vision::GameScreen& s : vision::gameScreens()) {
        if (only && s.name != *only) continue;
        out << s.name << "  [" << s.mode << "] " << s.what << '\n';
        for (std::string_view p : s.pictures)
            out << "    " << p << ' ' << regionText(vision::cutRegion(p).value_or(base::Region{}))
                << '\n';
        if (s.showsScore) out << "    cxImage_Numara0 ... 9 from the score's digits (--score N)\n";
    }
    return 0;
}

int packCut(const Args& args, std::ostream& out) {
    const Options o(args, {});
    auto working = files::readPng(o.required("--image"));
    if (!working) throw UsageError(working.error());
    const std::string folder = o.required("--out");
    std::vector<pack::CutPicture> cut;
    if (const auto picture = o.optional("--picture")) {
        if (o.has("--screen")) throw UsageError("give --screen or --picture, not both");
        auto one = pack::cutPicture(working.value(), *picture);
        if (!one) throw UsageError(one.error().message);
        cut.push_back(std::move(one).value());
    } else {
        const std::string& name = o.required("--screen");
        const vision::GameScreen* screen = vision::findScreen(name);
        if (screen == nullptr)
            throw UsageError("there is no screen " + name + " (pack screens lists them)");
        std::optional<int> score;
        if (const auto s = o.optional("--score")) score = parseInts<1>(*s, "--score")[0];
        auto all = pack::cutScreen(working.value(), *screen, score);
        if (!all) throw UsageError(all.error().message);
        cut = std::move(all).value();
    }
    if (auto saved = pack::savePictures(folder, cut); !saved)
        throw UsageError(saved.error().message);
    for (const pack::CutPicture& p : cut)
        out << "cut " << p.name << ' ' << p.image.width() << 'x' << p.image.height() << '\n';
    out << cut.size() << " pictures written to " << folder << '\n';
    return 0;
}

int packVerify(const Args& args, std::ostream& out) {
    const Options o(args, {"--all"});
    const std::string folder = o.required("--pack");
    std::vector<const vision::ProcessPictures*> named;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--process" || i + 1 >= args.size()) continue;
        const vision::ProcessPictures* p = vision::findProcess(args[i + 1]);
        if (p == nullptr) throw UsageError("there is no process " + args[i + 1]);
        named.push_back(p);
    }
    const pack::PackReport report = pack::verifyPack(folder);
    out << "Pictures of " << folder << ": " << report.count(pack::PictureState::Present)
        << " present, " << report.count(pack::PictureState::Missing) << " missing, "
        << report.count(pack::PictureState::WrongSize) << " wrong size, "
        << report.count(pack::PictureState::Unreadable) << " unreadable\n";
    for (const pack::PictureCheck& c : report.pictures) {
        const bool problem =
            c.state == pack::PictureState::WrongSize || c.state == pack::PictureState::Unreadable;
        if (!problem && !o.has("--all")) continue;
        out << "  " << c.name << ": " << pack::stateText(c.state);
        if (!c.detail.empty()) out << " (" << c.detail << ")";
        if (c.service && c.state == pack::PictureState::Missing) out << ", the service's";
        out << '\n';
    }
    out << "Processes:\n";
    for (const pack::ProcessCoverage& c : report.processes)
        out << "  " << pack::coverageLine(c) << '\n';
    int status = 0;
    for (const vision::ProcessPictures* p : named)
        if (!report.coverage(p->process)->complete()) status = 1;
    return status;
}

int packPublish(const Args& args, std::ostream& out) {
    const Options o(args, {"--partial"});
    const std::string folder = o.required("--pack");
    const std::string file = o.required("--out");
    auto sql = pack::publishSql(folder, {o.has("--partial")});
    if (!sql) throw UsageError(sql.error().message);
    if (auto written = files::writeFileAtomically(file, sql.value()); !written)
        throw UsageError(written.error->message);
    out << "statements for the picture table written to " << file << '\n';
    return 0;
}

}  // namespace

int cmdPack(const Args& args, std::ostream& out) {
    if (args.empty()) throw UsageError("pack needs one of: screens, cut, verify, publish");
    const Args rest(args.begin() + 1, args.end());
    if (args[0] == "screens") return packScreens(rest, out);
    if (args[0] == "cut") return packCut(rest, out);
    if (args[0] == "verify") return packVerify(rest, out);
    if (args[0] == "publish") return packPublish(rest, out);
    throw UsageError("pack knows screens, cut, verify and publish, not " + args[0]);
}

}  // namespace brenvale::cli
