#include "actions/trap_toggle.h"

namespace brenvale::actions {

using namespace std::chrono_literals;

const BaitScreen* baitScreenFor(std::string_view Islem) {
    for (const auto& s : kBaitScreens)
        if (s.kind == Islem) return &s;
    return nullptr;
}

int TrapToggle::count(base::Region r, vision::HsvBox b, bool fresh) const {
    return a_.count(actions::ColourCount{"bait", r, b, fresh});
}

bool TrapToggle::baitOn(const BaitScreen& s) const {
    if (!s.baitLine) return count(s.buttonRegion, kBaitYellow, true) >= s.buttonYellowNeeded;
    if (!a_.test(baitLineTest(*s.baitLine))) return false;
    return count(s.buttonRegion, kBaitWhite, false) > 5 ||
           count(s.buttonRegion, kBaitGrey, false) >= 6;
}

std::optional<int> TrapToggle::highlightedEntry(const BaitScreen& s) const {
    for (int i = 0; i < s.entryCount; ++i) {
        const bool fresh = i == 0 || i == s.freshEntry;
        if (count(s.entries[static_cast<std::size_t>(i)], kBaitYellow, fresh) >= s.yellowNeeded)
            return i;
    }
    return std::nullopt;
}

void TrapToggle::TuzakKapatAc(std::string_view Islem) {
    const BaitScreen* s = baitScreenFor(Islem);
    if (s == nullptr) return;
    a_.templates.bind("cxImageT_TuzakSiyahCizgi", "ImageEnT_TuzakSiyahCizgi");
    if (!baitOn(*s)) return;
    for (;;) {
        if (!baitOn(*s) || !a_.state.Durdur) break;
        a_.wait(500ms);
        if (!highlightedEntry(*s)) {
            a_.click(s->openClick.x, s->openClick.y, 2);
            while (!highlightedEntry(*s) && a_.state.Durdur) a_.waits.Bekle250(1);
        }
        a_.wait(2000ms);
        if (const auto entry = highlightedEntry(*s)) {
            const auto& at = s->clicks[static_cast<std::size_t>(*entry)];
            a_.click(at.x, at.y, 2);
        }
        a_.wait(2000ms);
    }
    a_.wait(1000ms);
}

}  // namespace brenvale::actions
