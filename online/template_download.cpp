#include "online/template_download.h"

#include "files/image_io.h"
#include "online/machine_ids.h"
#include "vision/templates/catalogue.h"

namespace brenvale::online {

namespace {
// Rows 1 … 33 carry pictures; the table stops there.
constexpr int kLastServiceRow = 33;
constexpr std::size_t kMinRows = 11;
}  // namespace

files::ImageFileResult<base::Image> decodeServicePicture(const service::Bytes& bytes,
                                                         const vision::BmpLimits& limits) {
    if (bytes.empty()) return files::ImageFileError{"The row holds no picture."};
    if (bytes.size() > limits.maxBytes)
        return files::ImageFileError{"The picture is larger than " +
                                     std::to_string(limits.maxBytes) + " bytes."};
    if (bytes.size() >= 8 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' &&
        bytes[3] == 'G') {
        // The size in the header is checked before anything is decoded: a small file can claim
        // a picture large enough to exhaust the memory.
        if (bytes.size() < 24 || bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' ||
            bytes[15] != 'R')
            return files::ImageFileError{"The picture's PNG header is damaged."};
        auto bigEndian = [&bytes](std::size_t at) {
            return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                   (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
        };
        const std::uint32_t width = bigEndian(16);
        const std::uint32_t height = bigEndian(20);
        if (width == 0 || height == 0 || width > static_cast<std::uint32_t>(limits.maxWidth) ||
            height > static_cast<std::uint32_t>(limits.maxHeight))
            return files::ImageFileError{"The picture is larger than the game screen."};
        return files::decodePng(bytes);
    }
    return vision::decodeBmp(bytes, limits);
}

TemplateDownloadFeature::TemplateDownloadFeature(service::ServiceClient& client,
                                                 platform::SystemInfo& system,
                                                 vision::TemplateLibrary& library)
    : client_(client), system_(system), library_(library) {}

void TemplateDownloadFeature::TemplateDownload() {
    loaded_ = false;
    refused_.clear();
    const auto ids = currentMachineIds(system_);
    const auto rows = client_.resim_cagir_yeni({ids.d_makine_kodu_yeni});
    if (rows.size() < kMinRows) return;
    bool all = true;
    for (int row = 1; row <= kLastServiceRow; ++row) {
        const auto* picture = vision::pictureForServiceRow(row);
        if (picture == nullptr) continue;
        if (static_cast<std::size_t>(row) > rows.size()) {
            all = false;  // the service sent fewer rows than the table names
            continue;
        }
        auto image = decodeServicePicture(rows[static_cast<std::size_t>(row - 1)].resim);
        if (!image) {
            refused_.push_back({row, std::string(picture->name), image.error()});
            all = false;
            continue;
        }
        library_.setPicture(picture->name, std::move(image).value());
    }
    loaded_ = all;
}

}  // namespace brenvale::online
