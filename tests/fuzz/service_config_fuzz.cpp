// service.conf: any text is a configuration, "not configured" or an error that says what is wrong.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "service/service_config.h"
#include "tests/fuzz/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto load = brenvale::service::parseServiceConfig(text);
    using State = brenvale::service::ServiceConfigLoad::State;
    brenvale::fuzz::check(load.state != State::Invalid || !load.error.empty(),
                          "an invalid configuration without a reason");
    return 0;
}
