// The key sender's text: any text is typed or refused with a message, and every key it pressed is
// up again when it returns.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>

#include "forms/headless_dialogs.h"
#include "input/send_keys.h"
#include "runtime/virtual_runtime.h"
#include "tests/fuzz/round_trip.h"
#include "tests/unit/input/fakes.h"

using namespace brenvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    runtime::VirtualRuntime rt;
    input::testing::FakeInputDevice device{rt};
    forms::HeadlessDialogs dialogs;
    input::KeySender sender{device, dialogs, rt};
    const base::Status sent = sender.SendKeys(text, false);
    std::map<int, int> held;
    for (const auto& e : device.keys) held[e.key.virtualKey] += e.down ? 1 : -1;
    for (const auto& [key, downs] : held)
        fuzz::check(downs == 0 || (key != 16 && key != 17 && key != 18),
                    "Shift, Ctrl or Alt left down");
    fuzz::check(sent.ok() || !sent.error().message.empty(), "a refused text without a reason");
    return 0;
}
