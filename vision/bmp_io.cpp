#include "vision/bmp_io.h"

#include <string>

namespace brenvale::vision {

namespace {

std::uint32_t u32(std::span<const std::uint8_t> d, std::size_t at) {
    return static_cast<std::uint32_t>(d[at]) | (static_cast<std::uint32_t>(d[at + 1]) << 8U) |
           (static_cast<std::uint32_t>(d[at + 2]) << 16U) |
           (static_cast<std::uint32_t>(d[at + 3]) << 24U);
}
std::uint16_t u16(std::span<const std::uint8_t> d, std::size_t at) {
    return static_cast<std::uint16_t>(d[at] | (d[at + 1] << 8U));
}
void put32(files::Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8U * i)));
}
void put16(files::Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8U));
}

files::ImageFileError bad(const std::string& what) {
    return {"The picture is not a usable bitmap: " + what + "."};
}

}  // namespace

files::ImageFileResult<base::Image> decodeBmp(std::span<const std::uint8_t> data,
                                              const BmpLimits& limits) {
    constexpr std::size_t kFileHeader = 14;
    if (data.size() > limits.maxBytes)
        return bad("it is larger than " + std::to_string(limits.maxBytes) + " bytes");
    if (data.size() < kFileHeader + 40 || data[0] != 'B' || data[1] != 'M')
        return bad("it does not start with a bitmap header");
    const std::uint32_t pixelOffset = u32(data, 10);
    const std::uint32_t headerSize = u32(data, 14);
    if (headerSize < 40 || kFileHeader + headerSize > data.size())
        return bad("its header is of an unknown kind");
    const auto width = static_cast<std::int32_t>(u32(data, 18));
    const auto rawHeight = static_cast<std::int32_t>(u32(data, 22));
    const std::uint16_t planes = u16(data, 26);
    const std::uint16_t bits = u16(data, 28);
    const std::uint32_t compression = u32(data, 30);
    if (planes != 1 || (bits != 24 && bits != 32) || compression != 0)
        return bad("only uncompressed 24- and 32-bit bitmaps are taken");
    if (rawHeight == INT32_MIN) return bad("its height is out of range");
    const bool topDown = rawHeight < 0;
    const int height = topDown ? -rawHeight : rawHeight;
    if (width <= 0 || height <= 0 || width > limits.maxWidth || height > limits.maxHeight)
        return bad("its size " + std::to_string(width) + " x " + std::to_string(height) +
                   " is outside 1 x 1 … " + std::to_string(limits.maxWidth) + " x " +
                   std::to_string(limits.maxHeight));
    const std::size_t bytesPerPixel = bits / 8U;
    const std::size_t stride = (static_cast<std::size_t>(width) * bytesPerPixel + 3U) / 4U * 4U;
    if (pixelOffset < kFileHeader + headerSize ||
        pixelOffset + stride * static_cast<std::size_t>(height) > data.size())
        return bad("its pixels are cut short");

    base::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        const int fileRow = topDown ? y : height - 1 - y;
        const std::size_t at = pixelOffset + stride * static_cast<std::size_t>(fileRow);
        base::Rgb* out = image.row(y);
        for (int x = 0; x < width; ++x) {
            const std::size_t p = at + static_cast<std::size_t>(x) * bytesPerPixel;
            out[x] = base::Rgb{data[p + 2], data[p + 1], data[p]};
        }
    }
    return image;
}

files::Bytes encodeBmp(const base::Image& image) {
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    const std::uint32_t stride = (width * 3U + 3U) / 4U * 4U;
    const std::uint32_t pixelBytes = stride * height;
    files::Bytes b;
    b.reserve(54U + pixelBytes);
    b.push_back('B');
    b.push_back('M');
    put32(b, 54U + pixelBytes);
    put32(b, 0);
    put32(b, 54);
    put32(b, 40);
    put32(b, width);
    put32(b, height);
    put16(b, 1);
    put16(b, 24);
    put32(b, 0);
    put32(b, pixelBytes);
    put32(b, 2835);  // 72 dpi
    put32(b, 2835);
    put32(b, 0);
    put32(b, 0);
    for (int y = image.height() - 1; y >= 0; --y) {
        const base::Rgb* row = image.row(y);
        for (int x = 0; x < image.width(); ++x) {
            b.push_back(row[x].b);
            b.push_back(row[x].g);
            b.push_back(row[x].r);
        }
        for (std::uint32_t pad = width * 3U; pad < stride; ++pad) b.push_back(0);
    }
    return b;
}

}  // namespace brenvale::vision
