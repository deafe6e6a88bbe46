#include <system_error>

#include "files/image_io.h"
#include "tools/pack/pack.h"
#include "vision/similarity.h"

namespace brenvale::pack {
namespace {

std::string regionText(const base::Region& r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + ")-(" + std::to_string(r.x1) +
           "," + std::to_string(r.y1) + ")";
}

}  // namespace

base::Result<CutPicture> cutPictureAt(const base::Image& working, std::string_view picture,
                                      const base::Region& region) {
    if (region.empty() || region.x < 0 || region.y < 0 || region.x1 > working.width() ||
        region.y1 > working.height()) {
        return base::Error{std::string(picture) + ": its region " + regionText(region) +
                           " does not lie inside the " + std::to_string(working.width()) + "x" +
                           std::to_string(working.height()) + " image"};
    }
    return CutPicture{std::string(picture), vision::cutOut(working, region)};
}

base::Result<CutPicture> cutPicture(const base::Image& working, std::string_view picture) {
    if (vision::findPicture(picture) == nullptr)
        return base::Error{"there is no template picture " + std::string(picture)};
    const auto region = vision::cutRegion(picture);
    if (!region) {
        return base::Error{std::string(picture) +
                           ": no process says where it shows (the score digits are cut from "
                           "the catch card with its score)"};
    }
    return cutPictureAt(working, picture, *region);
}

base::Result<std::vector<CutPicture>> cutScreen(const base::Image& working,
                                                const vision::GameScreen& screen,
                                                std::optional<int> score) {
    std::vector<CutPicture> out;
    for (std::string_view name : screen.pictures) {
        auto cut = cutPicture(working, name);
        if (!cut) return cut.error();
        out.push_back(std::move(cut).value());
    }
    if (!screen.showsScore) return out;
    if (!score) return base::Error{"the " + screen.name + " screen needs the score it shows"};
    const auto cells = vision::scoreDigitCells(*score);
    if (cells.empty())
        return base::Error{"a catch card shows scores of 0 to 99999, not " +
                           std::to_string(*score)};
    for (const vision::DigitCell& cell : cells) {
        const std::string name = std::string("cxImage_Numara") + cell.digit;
        auto cut = cutPictureAt(working, name, cell.region);
        if (!cut) return cut.error();
        // A digit the score shows twice is cut once: the left one.
        bool seen = false;
        for (const CutPicture& p : out) seen = seen || p.name == name;
        if (!seen) out.push_back(std::move(cut).value());
    }
    return out;
}

std::vector<RegionCheck> checkScreen(const base::Image& working, const vision::GameScreen& screen,
                                     const vision::TemplateLibrary& library,
                                     std::optional<int> score) {
    std::vector<std::pair<std::string, base::Region>> places;
    for (std::string_view name : screen.pictures)
        if (const auto r = vision::cutRegion(name)) places.emplace_back(std::string(name), *r);
    if (screen.showsScore && score)
        for (const vision::DigitCell& cell : vision::scoreDigitCells(*score))
            places.emplace_back(std::string("cxImage_Numara") + cell.digit, cell.region);
    std::vector<RegionCheck> out;
    for (auto& [name, region] : places) {
        RegionCheck check{name, region, std::nullopt};
        const base::Image& stored = library.picture(name);
        if (auto cut = cutPictureAt(working, name, region); cut && !stored.empty())
            check.similarity = vision::similarity(stored, cut.value().image);
        out.push_back(std::move(check));
    }
    return out;
}

base::Status savePictures(const std::filesystem::path& folder,
                          const std::vector<CutPicture>& pictures) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return base::Error{folder.string() + ": cannot create the folder (" + ec.message() + ")"};
    for (const CutPicture& p : pictures)
        if (auto e = files::writePng(folder / (p.name + ".png"), p.image))
            return base::Error{e->message};
    return {};
}

}  // namespace brenvale::pack
