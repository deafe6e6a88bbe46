#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/image.h"
#include "files/atomic_file.h"

namespace brenvale::files {

// Why an image file or buffer could not be read or written, in words a user can act on.
struct ImageFileError {
    std::string message;
};

// A value or the reason there is none.
template <class T>
class ImageFileResult {
public:
    ImageFileResult(T value) : state_(std::move(value)) {}               // NOLINT: implicit
    ImageFileResult(ImageFileError error) : state_(std::move(error)) {}  // NOLINT: implicit

    [[nodiscard]] bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }
    [[nodiscard]] const T& value() const& { return std::get<T>(state_); }
    [[nodiscard]] T&& value() && { return std::get<T>(std::move(state_)); }
    [[nodiscard]] const std::string& error() const {
        return std::get<ImageFileError>(state_).message;
    }

private:
    std::variant<T, ImageFileError> state_;
};

using Bytes = std::vector<std::uint8_t>;

// PNG. Any PNG colour type and depth is read into 8-bit RGB: gray is spread to the three
// channels, palettes are looked up, 16-bit samples keep their high byte. An alpha channel is
// dropped: the stored colour of each pixel is kept as it is, not blended with any background
// (templates are cut from opaque screens; a transparent pixel would have no meaning in a gray
// comparison). Written PNGs are 8-bit RGB without alpha.
[[nodiscard]] ImageFileResult<base::Image> decodePng(std::span<const std::uint8_t> data);
// How hard the compressor works: `Small` for pictures that are kept or sent, `Fast` for the
// diagnostic images a stop writes in bulk (several times quicker, somewhat larger files).
enum class PngEffort { Small, Fast };
[[nodiscard]] ImageFileResult<Bytes> encodePng(const base::Image& image,
                                               PngEffort effort = PngEffort::Small);
[[nodiscard]] ImageFileResult<base::Image> readPng(const std::filesystem::path& file);
// Writes to a temporary file beside the target and renames it over, so a failed write never
// leaves a truncated picture. Returns the error, or nothing when the file is written.
[[nodiscard]] std::optional<ImageFileError> writePng(const std::filesystem::path& file,
                                                     const base::Image& image,
                                                     FileFaults& faults = noFileFaults(),
                                                     PngEffort effort = PngEffort::Small);

// JPEG for screenshots. quality is 1 … 100 (clamped). Gray JPEGs decode to RGB.
[[nodiscard]] ImageFileResult<Bytes> encodeJpeg(const base::Image& image, int quality);
[[nodiscard]] ImageFileResult<base::Image> decodeJpeg(std::span<const std::uint8_t> data);

// The whole content of a file, or why it cannot be read.
[[nodiscard]] ImageFileResult<Bytes> readFileBytes(const std::filesystem::path& file);
// Written the way writePng writes.
[[nodiscard]] std::optional<ImageFileError> writeFileBytes(const std::filesystem::path& file,
                                                           std::span<const std::uint8_t> data,
                                                           FileFaults& faults = noFileFaults());

}  // namespace brenvale::files
