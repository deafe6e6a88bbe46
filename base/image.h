#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace brenvale::base {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// An 8-bit RGB picture: the working image, a cut-out, a template. A value type; moves are cheap.
// A new image is opaque black, so pixels a capture does not reach are never undefined.
//
// Each image counts the writes made to it (revision()): every assignment and every mutable access
// to its pixels moves the count on, and the count never goes back for the same object. Whoever
// fills an image and wants to know later whether it still holds exactly that can remember the
// count; equality ignores it.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgb fill = {})
        : width_(width > 0 ? width : 0),
          height_(height > 0 ? height : 0),
          pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}
    Image(const Image&) = default;
    Image(Image&&) noexcept = default;
    // The storage is reused when it is large enough.
    Image& operator=(const Image& other) {
        if (this != &other) {
            width_ = other.width_;
            height_ = other.height_;
            pixels_ = other.pixels_;
        }
        ++revision_;
        return *this;
    }
    Image& operator=(Image&& other) noexcept {
        if (this != &other) {
            width_ = other.width_;
            height_ = other.height_;
            pixels_ = std::move(other.pixels_);
            other.width_ = 0;
            other.height_ = 0;
            other.pixels_.clear();
            ++other.revision_;
        }
        ++revision_;
        return *this;
    }
    ~Image() = default;

    // Takes the given size, keeping the storage when it is large enough; the pixels are left as
    // they are (a write that covers every pixel follows) unless the size changes, when they all
    // become `fill`.
    void resize(int width, int height, Rgb fill = {}) {
        ++revision_;
        width = width > 0 ? width : 0;
        height = height > 0 ? height : 0;
        if (width == width_ && height == height_) return;
        width_ = width;
        height_ = height;
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill);
    }

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] bool empty() const { return width_ == 0 || height_ == 0; }

    [[nodiscard]] Rgb pixel(int x, int y) const { return pixels_[index(x, y)]; }
    void setPixel(int x, int y, Rgb c) {
        ++revision_;
        pixels_[index(x, y)] = c;
    }
    [[nodiscard]] bool contains(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }

    // Row-major pixels, row 0 first.
    [[nodiscard]] const Rgb* row(int y) const { return pixels_.data() + index(0, y); }
    [[nodiscard]] Rgb* row(int y) {
        ++revision_;
        return pixels_.data() + index(0, y);
    }
    [[nodiscard]] const std::vector<Rgb>& pixels() const { return pixels_; }

    [[nodiscard]] std::uint64_t revision() const { return revision_; }

    friend bool operator==(const Image& a, const Image& b) {
        return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
    }

private:
    [[nodiscard]] std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> pixels_;
    std::uint64_t revision_ = 0;
};

static_assert(sizeof(Rgb) == 3, "pixels are packed RGB");

}  // namespace brenvale::base
