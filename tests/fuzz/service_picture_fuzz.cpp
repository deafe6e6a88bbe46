// The service's pictures: template rows as PNG or BMP within the screen's size, catch screenshots
// as JPEG. Any bytes decode to a picture or give a reason.

#include <cstddef>
#include <cstdint>
#include <span>

#include "files/image_io.h"
#include "online/template_download.h"
#include "tests/fuzz/round_trip.h"
#include "vision/bmp_io.h"

using namespace brenvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const service::Bytes row(data, data + size);
    const auto picture = online::decodeServicePicture(row, vision::BmpLimits{});
    fuzz::check(picture.ok() || !picture.error().empty(), "a refused picture without a reason");
    if (picture) {
        fuzz::check(picture.value().width() <= 1280 && picture.value().height() <= 720,
                    "a template picture larger than the screen");
    }
    const auto shot = files::decodeJpeg(bytes);
    fuzz::check(shot.ok() || !shot.error().empty(), "a refused screenshot without a reason");
    (void)files::decodePng(bytes);
    return 0;
}
