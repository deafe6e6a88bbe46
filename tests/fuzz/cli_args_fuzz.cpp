// brenvale-cli's command line: the words split at NUL bytes, read as options, comma lists, lengths
// and the simulated game's KEY=VALUE settings. Bad words are a usage error, never a crash.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/cli_args.h"
#include "sim/game/scenario.h"
#include "sim/game/scenario_keys.h"
#include "sim/game/trouble_keys.h"
#include "tests/fuzz/round_trip.h"

using namespace brenvale;

namespace {

std::vector<std::string> words(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            out.emplace_back();
        else
            out.back() += static_cast<char>(data[i]);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const sim::ScenarioKeys keys = sim::scenarioKeys(std::chrono::hours(8));
    const auto args = words(data, size);
    try {
        const cli::Options o(args, {"--fast", "--digits", "--help"});
        if (const auto v = o.optional("--region")) (void)cli::parseInts<4>(*v, "--region");
        if (const auto v = o.optional("--hsv")) (void)cli::parseInts<6>(*v, "--hsv");
        if (const auto v = o.optional("--saturation")) (void)cli::parseInts<1>(*v, "--saturation");
    } catch (const cli::UsageError& e) {
        fuzz::check(std::string(e.what()).size() > 0, "a usage error without a message");
    }
    sim::Scenario scenario;
    for (const auto& word : args) {
        (void)sim::parseGameDuration(word);
        if (const auto error = keys.apply(scenario, word))
            fuzz::check(!error->empty(), "a refused game setting without a reason");
    }
    return 0;
}
