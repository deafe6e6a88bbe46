#include <gtest/gtest.h>

#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "files/image_io.h"
#include "testbed/temp_folder.h"

namespace brenvale::vision {
namespace {

using testbed::TempFolder;

base::Image pattern(int width, int height) {
    base::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(
                x, y,
                base::Rgb{static_cast<std::uint8_t>(x * 37 + y), static_cast<std::uint8_t>(y * 11),
                          static_cast<std::uint8_t>((x ^ y) * 5)});
    return image;
}

// Writes a PNG of the given libpng format from raw samples, as other programs would.
files::Bytes pngOf(std::uint32_t format, int width, int height, const void* samples,
                   const void* colormap = nullptr, int colormapEntries = 0) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    image.colormap_entries = static_cast<png_uint_32>(colormapEntries);
    png_alloc_size_t size = 0;
    EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, samples, 0, colormap));
    files::Bytes out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, samples, 0, colormap));
    out.resize(size);
    return out;
}

TEST(Png, RoundTripThroughAFile) {
    TempFolder folder;
    const base::Image original = pattern(37, 23);
    ASSERT_FALSE(files::writePng(folder.path() / "p.png", original));
    auto read = files::readPng(folder.path() / "p.png");
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value(), original);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "p.png.tmp"));
}

TEST(Png, RoundTripInMemoryIncludingOnePixel) {
    for (const base::Image& original :
         {pattern(1, 1), pattern(1, 15), pattern(20, 1), pattern(64, 40)}) {
        for (const files::PngEffort effort : {files::PngEffort::Small, files::PngEffort::Fast}) {
            auto bytes = files::encodePng(original, effort);
            ASSERT_TRUE(bytes) << bytes.error();
            auto decoded = files::decodePng(bytes.value());
            ASSERT_TRUE(decoded) << decoded.error();
            EXPECT_EQ(decoded.value(), original);
        }
    }
}

TEST(Png, OtherColourTypesAreConvertedToRgb) {
    const std::uint8_t gray[] = {0, 100, 255, 7};
    const std::uint8_t grayAlpha[] = {10, 0, 20, 128, 30, 255, 40, 255};
    // RGBA: the stored colour survives whatever the alpha; alpha is dropped, not blended.
    const std::uint8_t rgba[] = {200, 100, 50, 0, 1, 2, 3, 255, 9, 8, 7, 128, 0, 0, 0, 0};
    const std::uint8_t colormap[] = {255, 0, 0, 0, 255, 0, 0, 0, 255};
    const std::uint8_t indices[] = {2, 0, 1, 2};
    // A palette with transparency: the colours stand, the transparency goes.
    const std::uint8_t colormapAlpha[] = {255, 0, 0, 0, 0, 255, 0, 128, 0, 0, 255, 255};
    const std::uint16_t wideGray[] = {0xFFFF, 0x1234, 0x00FF, 0x8000};
    const std::uint16_t wide[] = {0xFFFF, 0x1234, 0x00FF, 0x8000, 0x7FFF, 0x0100,
                                  0x0000, 0xABCD, 0x4321, 0x0001, 0x0202, 0xFE00};
    struct Case {
        const char* what;
        files::Bytes png;
        std::vector<base::Rgb> expected;
    };
    const Case cases[] = {
        {"gray",
         pngOf(PNG_FORMAT_GRAY, 2, 2, gray),
         {{0, 0, 0}, {100, 100, 100}, {255, 255, 255}, {7, 7, 7}}},
        {"gray with alpha",
         pngOf(PNG_FORMAT_GA, 2, 2, grayAlpha),
         {{10, 10, 10}, {20, 20, 20}, {30, 30, 30}, {40, 40, 40}}},
        {"rgba",
         pngOf(PNG_FORMAT_RGBA, 2, 2, rgba),
         {{200, 100, 50}, {1, 2, 3}, {9, 8, 7}, {0, 0, 0}}},
        {"palette",
         pngOf(PNG_FORMAT_RGB_COLORMAP, 2, 2, indices, colormap, 3),
         {{0, 0, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}}},
        {"palette with transparency",
         pngOf(PNG_FORMAT_RGBA_COLORMAP, 2, 2, indices, colormapAlpha, 3),
         {{0, 0, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}}},
        {"16-bit gray",
         pngOf(PNG_FORMAT_LINEAR_Y, 2, 2, wideGray),
         {{0xFF, 0xFF, 0xFF}, {0x12, 0x12, 0x12}, {0x00, 0x00, 0x00}, {0x80, 0x80, 0x80}}},
        {"16-bit rgb",
         pngOf(PNG_FORMAT_LINEAR_RGB, 2, 2, wide),
         {{0xFF, 0x12, 0x00}, {0x80, 0x7F, 0x01}, {0x00, 0xAB, 0x43}, {0x00, 0x02, 0xFE}}},
    };
    for (const Case& c : cases) {
        auto decoded = files::decodePng(c.png);
        ASSERT_TRUE(decoded) << c.what << ": " << decoded.error();
        ASSERT_EQ(decoded.value().width(), 2) << c.what;
        ASSERT_EQ(decoded.value().height(), 2) << c.what;
        EXPECT_EQ(decoded.value().pixels(), c.expected) << c.what;
    }
}

TEST(Png, BadInputGivesAClearError) {
    TempFolder folder;
    const files::Bytes good = files::encodePng(pattern(30, 30)).value();
    files::Bytes truncated(good.begin(),
                           good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    files::Bytes badCrc = good;
    badCrc[20] ^= 0xFF;  // inside the header chunk
    struct Case {
        const char* what;
        files::Bytes data;
        const char* message;
    };
    const Case cases[] = {
        {"empty", {}, "not a PNG file"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "not a PNG file"},
        {"truncated", truncated, "damaged PNG data"},
        {"bad checksum", badCrc, "damaged PNG data"},
        {"signature only", files::Bytes(good.begin(), good.begin() + 8), "damaged PNG data"},
    };
    for (const Case& c : cases) {
        auto decoded = files::decodePng(c.data);
        ASSERT_FALSE(decoded) << c.what;
        EXPECT_NE(decoded.error().find(c.message), std::string::npos)
            << c.what << ": " << decoded.error();
    }

    auto missing = files::readPng(folder.path() / "nothing.png");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("cannot open"), std::string::npos) << missing.error();
    EXPECT_NE(missing.error().find("nothing.png"), std::string::npos) << missing.error();

    EXPECT_FALSE(files::encodePng(base::Image()));
    const auto unwritable =
        files::writePng(folder.path() / "no-such-folder" / "p.png", pattern(2, 2));
    ASSERT_TRUE(unwritable.has_value());
    EXPECT_NE(unwritable->message.find("Cannot create file"), std::string::npos);
}

TEST(Jpeg, RoundTripIsCloseAndQualityMatters) {
    base::Image smooth(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            smooth.setPixel(
                x, y,
                base::Rgb{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5),
                          static_cast<std::uint8_t>(128)});
    auto fine = files::encodeJpeg(smooth, 95);
    auto coarse = files::encodeJpeg(smooth, 10);
    ASSERT_TRUE(fine) << fine.error();
    ASSERT_TRUE(coarse) << coarse.error();
    EXPECT_LT(coarse.value().size(), fine.value().size());

    auto decoded = files::decodeJpeg(fine.value());
    ASSERT_TRUE(decoded) << decoded.error();
    ASSERT_EQ(decoded.value().width(), 64);
    ASSERT_EQ(decoded.value().height(), 48);
    double total = 0;
    int worst = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            const base::Rgb a = smooth.pixel(x, y);
            const base::Rgb b = decoded.value().pixel(x, y);
            for (const int d : {a.r - b.r, a.g - b.g, a.b - b.b}) {
                total += std::abs(d);
                worst = std::max(worst, std::abs(d));
            }
        }
    }
    EXPECT_LT(total / (64 * 48 * 3), 2.0);
    EXPECT_LE(worst, 16);
}

TEST(Jpeg, BadInputGivesAClearError) {
    const files::Bytes good = files::encodeJpeg(pattern(16, 16), 80).value();
    auto notJpeg = files::decodeJpeg(files::Bytes{'G', 'I', 'F', '8'});
    ASSERT_FALSE(notJpeg);
    EXPECT_NE(notJpeg.error().find("not a JPEG file"), std::string::npos);
    auto headerOnly = files::decodeJpeg(files::Bytes(good.begin(), good.begin() + 20));
    ASSERT_FALSE(headerOnly);
    EXPECT_NE(headerOnly.error().find("damaged JPEG data"), std::string::npos)
        << headerOnly.error();
    EXPECT_FALSE(files::encodeJpeg(base::Image(), 80));
}

}  // namespace
}  // namespace brenvale::vision
