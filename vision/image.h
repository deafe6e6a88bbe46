#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace brenvale::vision {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// An 8-bit RGB picture: the working image, a cut-out, a template. A value type; moves are cheap.
// A new image is opaque black, so pixels a capture does not reach are never undefined.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgb fill = {})
        : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
          pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] bool empty() const { return width_ == 0 || height_ == 0; }

    [[nodiscard]] Rgb pixel(int x, int y) const { return pixels_[index(x, y)]; }
    void setPixel(int x, int y, Rgb c) { pixels_[index(x, y)] = c; }
    [[nodiscard]] bool contains(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }

    // Row-major pixels, row 0 first.
    [[nodiscard]] const Rgb* row(int y) const { return pixels_.data() + index(0, y); }
    [[nodiscard]] Rgb* row(int y) { return pixels_.data() + index(0, y); }
    [[nodiscard]] const std::vector<Rgb>& pixels() const { return pixels_; }

    friend bool operator==(const Image&, const Image&) = default;

private:
    [[nodiscard]] std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> pixels_;
};

static_assert(sizeof(Rgb) == 3, "pixels are packed RGB");

}  // namespace brenvale::vision
