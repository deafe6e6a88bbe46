#include "sim/game/trouble_keys.h"

#include "sim/game/scenario_keys.h"

#include <array>
#include <charconv>

namespace brenvale::sim {

namespace {

using namespace std::chrono_literals;

std::optional<std::string> everyError(std::string_view key, std::string_view value) {
    (void)value;
    return std::string(key) + " must be a length of a second or more such as 45m or 2h, or none";
}

std::optional<std::string> freezeEvery(Scenario& s, std::string_view value, Millis length) {
    if (value == "none") return std::nullopt;
    const auto every = parseGameDuration(value);
    // Shorter intervals would only fill the memory with trouble the game cannot show.
    if (!every || *every < 1s) return everyError("freeze_every", value);
    for (Millis at = *every; at < length; at += *every) s.freezes.push_back({at, std::nullopt});
    return std::nullopt;
}

std::optional<std::string> crashEvery(Scenario& s, std::string_view value, Millis length) {
    if (value == "none") return std::nullopt;
    const auto every = parseGameDuration(value);
    if (!every || *every < 1s) return everyError("crash_every", value);
    for (Millis at = *every; at < length; at += *every) s.crashes.push_back(at);
    return std::nullopt;
}

std::optional<std::string> iconPlace(Scenario& s, std::string_view value, Millis) {
    int place = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), place);
    if (ec != std::errc{} || end != value.data() + value.size() || place < 1 || place > 5)
        return std::string("icon_place must be 1 … 5");
    s.iconPlace = place;
    return std::nullopt;
}

std::optional<std::string> startPopups(Scenario& s, std::string_view value, Millis) {
    if (value == "off") return std::nullopt;
    double chance = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), chance);
    if (ec != std::errc{} || end != value.data() + value.size() || chance < 0 || chance > 1)
        return std::string("restart_popups must be a chance from 0 to 1, or off");
    s.tapToStart = true;
    for (const PopupKind k : {PopupKind::Offer, PopupKind::ChainOffer, PopupKind::LifetimeOffer,
                              PopupKind::EventMessage, PopupKind::News, PopupKind::Gift,
                              PopupKind::FinishedDuel, PopupKind::BattleWin, PopupKind::BattleLoss})
        s.startupPopupChances[static_cast<std::size_t>(k)] = chance;
    return std::nullopt;
}

constexpr std::array<TroubleKey, 4> kKeys{{
    {"freeze_every", "the game freezes every DURATION until the app restarts", freezeEvery},
    {"crash_every", "the app crashes to the emulator's home screen every DURATION", crashEvery},
    {"icon_place", "the place 1 … 5 of the game's icon on the emulator's home screen", iconPlace},
    {"restart_popups", "the chance 0 … 1 of each start-up pop-up after a restart", startPopups},
}};

}  // namespace

std::optional<Millis> parseGameDuration(std::string_view text) {
    long long n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc{} || end == text.data() || n < 0) return std::nullopt;
    const std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
    long long unitMs = 0;
    if (unit == "ms")
        unitMs = 1;
    else if (unit.empty() || unit == "s")
        unitMs = 1000;
    else if (unit == "m" || unit == "min")
        unitMs = 60'000;
    else if (unit == "h")
        unitMs = 3'600'000;
    else
        return std::nullopt;
    if (n > kLongestGameLength.count() / unitMs) return std::nullopt;
    return Millis{n * unitMs};
}

void addTroubleKeys(ScenarioKeys& keys, Millis runLength) {
    for (const TroubleKey& k : kKeys) {
        const std::string name(k.key);
        // The interval keys add to the seed's own freezes and crashes ("none": nothing more), so
        // they show their default rather than the scenario's own freezes and crashes.
        std::string fixedDefault = "none";
        if (name == "icon_place") fixedDefault = "1";
        if (name == "restart_popups") fixedDefault = "off";
        keys.add({name, std::string(k.help),
                  [name, fixedDefault](const Scenario& s) {
                      return name == "icon_place" ? std::to_string(s.iconPlace) : fixedDefault;
                  },
                  [apply = k.apply, runLength](Scenario& s, std::string_view value) {
                      return apply(s, value, runLength);
                  },
                  std::move(fixedDefault)});
    }
}

}  // namespace brenvale::sim
