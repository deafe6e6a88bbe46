#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "sim/game/scenario_keys.h"
#include "sim/game/trouble_keys.h"

namespace brenvale::sim {

namespace {

using Kind = WindowFault::Kind;

constexpr std::array<std::pair<std::string_view, Kind>, 5> kKinds{{
    {"none", Kind::None},
    {"close", Kind::Close},
    {"minimise", Kind::Minimise},
    {"cover", Kind::Cover},
    {"move", Kind::Move},
}};

}  // namespace

void addWindowKeys(ScenarioKeys& keys) {
    keys.add({"window_fault",
              "what happens to the emulator's window once: none, close, minimise, cover (another "
              "window over it) or move",
              [](const Scenario& s) {
                  for (const auto& [name, kind] : kKinds)
                      if (kind == s.windowFault.kind) return std::string(name);
                  return std::string("none");
              },
              [](Scenario& s, std::string_view v) -> std::optional<std::string> {
                  for (const auto& [name, kind] : kKinds) {
                      if (name != v) continue;
                      s.windowFault.kind = kind;
                      return std::nullopt;
                  }
                  return "none, close, minimise, cover or move is needed";
              }});
    keys.add({"window_fault_at", "when the window fault comes, from the game's start",
              [](const Scenario& s) {
                  const auto seconds =
                      std::chrono::duration_cast<std::chrono::seconds>(s.windowFault.at).count();
                  return std::to_string(seconds) + "s";
              },
              [](Scenario& s, std::string_view v) -> std::optional<std::string> {
                  const auto at = parseGameDuration(v);
                  if (!at) return "a time such as 25m or 1h is needed";
                  s.windowFault.at = *at;
                  return std::nullopt;
              }});
}

}  // namespace brenvale::sim
