#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/image.h"
#include "base/region.h"
#include "vision/hsv.h"
#include "vision/templates/catalogue.h"

namespace brenvale::ui {

// The small text helpers of the developer windows, kept free of Qt so they can be checked alone.

// "x, y, x1, y1" (commas, spaces or both between the numbers) as a region; nothing when the text
// is not exactly four integers or the region is empty (x1 <= x or y1 <= y).
[[nodiscard]] std::optional<base::Region> parseRegion(std::string_view text);

// "H1, H2, S1, S2, V1, V2" as an HSV box; nothing when the text is not six integers or a lower
// bound is above its upper bound.
[[nodiscard]] std::optional<vision::HsvBox> parseHsvBox(std::string_view text);

// What the pointer is over: "x 12, y 34   RGB 255, 0, 0   HSV 0, 99, 99   gray 53". Empty when
// the point lies outside the image.
[[nodiscard]] std::string describePixel(const base::Image& image, int x, int y);

// How a picture of the library stands right now.
enum class PictureState {
    Empty,   // 0 x 0: a service picture the service has not delivered
    Blank,   // all black: the stored size, but no pack has been loaded
    Loaded,  // has content
};
[[nodiscard]] PictureState pictureState(const base::Image& picture);
[[nodiscard]] std::string_view stateText(PictureState state);

// "20 × 15", or "—" for an empty size.
[[nodiscard]] std::string sizeText(int width, int height);

// The slots a picture is bound to: the capture window's numbered slots that take it and the named
// slots of the template window whose name gives it. In catalogue order.
[[nodiscard]] std::vector<std::string_view> slotsOfPicture(std::string_view picture);

// The files the capture window saves the working image to, in the data folder. The old program
// kept these as BMP files (anaekran.bmp …); this one writes PNG under the same stems.
[[nodiscard]] std::vector<std::string_view> workingImageFileNames();

}  // namespace brenvale::ui
