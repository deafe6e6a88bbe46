#include "platform/sim/still_game.h"

#include <array>
#include <cstdint>

#include "vision/templates/catalogue.h"

namespace brenvale::platform::sim {

namespace {

base::Image sea() {
    base::Image img(kGameWidth, kGameHeight);
    std::uint32_t seed = 20240611u;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const auto n = static_cast<std::uint8_t>(seed >> 28);
            img.setPixel(x, y,
                         base::Rgb{static_cast<std::uint8_t>(10 + n),
                                   static_cast<std::uint8_t>(70 + y / 12 + n),
                                   static_cast<std::uint8_t>(120 + y / 8)});
        }
    }
    return img;
}

// The first place the catalogue compares the picture at, with the picture's own size.
std::optional<base::Region> placeOf(std::string_view name, const base::Image& pic) {
    for (const auto& site : vision::comparisonSites()) {
        if (site.picture != name) continue;
        if (site.region.width() == pic.width() && site.region.height() == pic.height())
            return site.region;
    }
    for (const auto& site : vision::comparisonSites())
        if (site.picture == name)
            return base::Region{site.region.x, site.region.y, site.region.x + pic.width(),
                                site.region.y + pic.height()};
    return std::nullopt;
}

}  // namespace

std::vector<std::string_view> picturesOf(StillScreen screen) {
    switch (screen) {
        case StillScreen::Fishing:
            return {"cxImageC_CastEkranKontrolu", "cxImage_Cast", "cxImageC_PowerCast1",
                    "cxImageC_PowerCast2", "cxImageC_PowerCast3"};
        case StillScreen::TaskList:
            return {"cxImageC_TaskCozunurlukKontrolu"};
        case StillScreen::TaskList2:
            return {"cxImageC_TaskCozunurlukKontrolu2"};
        case StillScreen::HuntHome:
            return {"cxImageC_BH_AnaEkran"};
        case StillScreen::BlueStacksMarkers:
            return {"cxImage_BlueStacksCozunurluk", "cxImage_BlueStacksCozunurluk2"};
        case StillScreen::Sea:
            return {};
    }
    return {};
}

StillGame::StillGame(const vision::TemplateLibrary& library, StillScreen screen)
    : StillGame(library, picturesOf(screen)) {}

StillGame::StillGame(const vision::TemplateLibrary& library,
                     std::span<const std::string_view> pictures)
    : picture_(sea()) {
    for (const std::string_view name : pictures) {
        const base::Image& pic = library.picture(name);
        if (pic.empty()) continue;
        const auto region = placeOf(name, pic);
        if (!region) continue;
        const Point at = gameFromWorking({region->x, region->y});
        if (at.x < 0 || at.y < 0 || at.x + pic.width() > kGameWidth ||
            at.y + pic.height() > kGameHeight)
            continue;  // the emulator's chrome, not the game's
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x)
                picture_.setPixel(at.x + x, at.y + y, pic.pixel(x, y));
        painted_.emplace_back(name);
    }
}

ChromePictures chromePicturesFrom(const vision::TemplateLibrary& library) {
    return ChromePictures{library.picture("cxImageC_BlueStacks5"),
                          library.picture("cxImageC_BlueStacks5_Kisayol")};
}

void provideBlueStacks4Edge(vision::TemplateLibrary& library) {
    if (library.picture("cxImage_BlueStacks").empty())
        library.setPicture("cxImage_BlueStacks", blueStacks4EdgePicture());
}

}  // namespace brenvale::platform::sim
