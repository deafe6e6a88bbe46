#include "ui/dev/calibration.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "vision/similarity.h"

namespace brenvale::ui {
namespace {

// Integers separated by commas and/or spaces; nothing on any other character.
std::optional<std::vector<int>> parseIntegers(std::string_view text) {
    std::vector<int> out;
    std::size_t i = 0;
    auto isSeparator = [](char c) { return c == ',' || c == ' ' || c == '\t'; };
    while (i < text.size()) {
        if (isSeparator(text[i])) {
            ++i;
            continue;
        }
        int value = 0;
        const auto* begin = text.data() + i;
        const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
        if (ec != std::errc{} || end == begin) return std::nullopt;
        out.push_back(value);
        i += static_cast<std::size_t>(end - begin);
        if (i < text.size() && !isSeparator(text[i])) return std::nullopt;
    }
    return out;
}

}  // namespace

std::optional<base::Region> parseRegion(std::string_view text) {
    const auto n = parseIntegers(text);
    if (!n || n->size() != 4) return std::nullopt;
    const base::Region r{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
    if (r.empty()) return std::nullopt;
    return r;
}

std::optional<vision::HsvBox> parseHsvBox(std::string_view text) {
    const auto n = parseIntegers(text);
    if (!n || n->size() != 6) return std::nullopt;
    const auto& v = *n;
    if (v[0] > v[1] || v[2] > v[3] || v[4] > v[5]) return std::nullopt;
    return vision::HsvBox{v[0], v[1], v[2], v[3], v[4], v[5]};
}

std::string describePixel(const base::Image& image, int x, int y) {
    if (!image.contains(x, y)) return {};
    const auto c = image.pixel(x, y);
    const auto hsv = vision::toHsv(c);
    char text[128];
    std::snprintf(text, sizeof text, "x %d, y %d   RGB %d, %d, %d   HSV %d, %d, %d   gray %d", x, y,
                  c.r, c.g, c.b, hsv.h, hsv.s, hsv.v, vision::grayOf(c));
    return text;
}

PictureState pictureState(const base::Image& picture) {
    if (picture.empty()) return PictureState::Empty;
    const auto& px = picture.pixels();
    const bool black =
        std::all_of(px.begin(), px.end(), [](base::Rgb c) { return c == base::Rgb{}; });
    return black ? PictureState::Blank : PictureState::Loaded;
}

std::string_view stateText(PictureState state) {
    switch (state) {
        case PictureState::Empty:
            return "empty";
        case PictureState::Blank:
            return "blank";
        case PictureState::Loaded:
            return "loaded";
    }
    return "";
}

std::string sizeText(int width, int height) {
    if (width <= 0 || height <= 0) return "\u2014";
    return std::to_string(width) + " \u00d7 " + std::to_string(height);
}

std::vector<std::string_view> slotsOfPicture(std::string_view picture) {
    std::vector<std::string_view> out;
    for (const auto& b : vision::captureWindowBindings())
        if (b.picture == picture && std::find(out.begin(), out.end(), b.slot) == out.end())
            out.push_back(b.slot);
    for (std::string_view slot : vision::templateWindowSlots())
        if (const auto p = vision::pictureForNamedSlot(slot); p && *p == picture)
            out.push_back(slot);
    return out;
}

std::vector<std::string_view> workingImageFileNames() {
    return {"anaekran.png", "anaekran1.png", "anaekran2.png", "bes1.png"};
}

}  // namespace brenvale::ui
