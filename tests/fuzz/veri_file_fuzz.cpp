// veri.txt, the notification settings, with and without a byte-order mark: read, written back,
// read again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "online/notification_settings.h"
#include "tests/fuzz/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    brenvale::fuzz::readAndRoundTrip(brenvale::online::notificationTable(), bytes);
    brenvale::fuzz::readAndRoundTrip(brenvale::online::notificationTable(),
                                     std::string(brenvale::files::kUtf8ByteOrderMark) + bytes);
    return 0;
}
