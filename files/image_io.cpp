#include "files/image_io.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace brenvale::files {
namespace {

ImageFileError withPath(const std::filesystem::path& file, const std::string& message) {
    return ImageFileError{file.string() + ": " + message};
}

std::string lastSystemError() {
    return std::generic_category().message(errno);
}

}  // namespace

ImageFileResult<base::Image> readPng(const std::filesystem::path& file) {
    auto bytes = readFileBytes(file);
    if (!bytes) return ImageFileError{bytes.error()};
    auto image = decodePng(bytes.value());
    if (!image) return withPath(file, image.error());
    return image;
}

std::optional<ImageFileError> writePng(const std::filesystem::path& file, const base::Image& image,
                                       FileFaults& faults, PngEffort effort) {
    auto bytes = encodePng(image, effort);
    if (!bytes) return withPath(file, bytes.error());
    return writeFileBytes(file, bytes.value(), faults);
}

ImageFileResult<Bytes> readFileBytes(const std::filesystem::path& file) {
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) return withPath(file, "cannot open (" + lastSystemError() + ")");
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return withPath(file, "cannot read (" + lastSystemError() + ")");
    return bytes;
}

std::optional<ImageFileError> writeFileBytes(const std::filesystem::path& file,
                                             std::span<const std::uint8_t> data,
                                             FileFaults& faults) {
    const auto written = files::writeFileAtomically(
        file, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), faults);
    if (!written) return ImageFileError{written.error->message};
    return std::nullopt;
}

}  // namespace brenvale::files
