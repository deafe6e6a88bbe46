#include "actions/game_actions.h"

#include <stdexcept>

#include "vision/templates/catalogue.h"

namespace brenvale::actions {

const ColourCount& findColourCount(std::span<const ColourCount> table, std::string_view name) {
    for (const auto& c : table)
        if (c.name == name) return c;
    throw std::out_of_range("no colour count named " + std::string(name));
}

void GameActions::wait(runtime::Duration d) const {
    auto ms = d.count();
    // Whole 100 ms steps first, the rest in 10 ms and 1 ms steps, as the program's own waits.
    while (ms >= 100) {
        const auto steps = std::min<long long>(ms / 100, 250);
        waits.Bekle100(static_cast<std::uint8_t>(steps));
        ms -= steps * 100;
    }
    if (ms >= 10) {
        waits.Bekle10(static_cast<std::uint8_t>(ms / 10));
        ms %= 10;
    }
    if (ms > 0) waits.Bekle1(static_cast<std::uint8_t>(ms));
}

void GameActions::bind(std::span<const SlotBinding> bindings) const {
    for (const auto& b : bindings) {
        if (!b.picture.empty()) {
            templates.bind(b.picture, b.slot);
        } else if (const auto picture = vision::pictureForNamedSlot(b.slot)) {
            templates.bind(*picture, b.slot);
        } else {
            throw vision::UnknownTemplateName("no picture for slot " + std::string(b.slot));
        }
    }
}

int GameActions::count(const ColourCount& c) const {
    const auto& r = c.region;
    const auto& b = c.box;
    if (c.fresh)
        return comparer.PixelSayHSVYeni(r.x, r.y, r.x1, r.y1, working, b.h1, b.h2, b.s1, b.s2, b.v1,
                                        b.v2);
    return comparer.PixelSayHSV(r.x, r.y, r.x1, r.y1, working, b.h1, b.h2, b.s1, b.s2, b.v1, b.v2);
}

}  // namespace brenvale::actions
