#include "online/online_controls.h"

namespace brenvale::online {

std::string firstCodePoints(const std::string& text, std::size_t n) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A byte that is not a continuation byte starts a code point.
        if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
            if (count == n) return text.substr(0, i);
            ++count;
        }
    }
    return text;
}

LimitedEdit::LimitedEdit(std::string name, std::string caption, std::size_t maxLength)
    : MaskEdit(std::move(name), std::move(caption)), maxLength_(maxLength) {
    // A longer text cannot be typed: whatever arrives is cut at once.
    propertiesChanged.connect([this] {
        const std::string cut = firstCodePoints(text(), maxLength_);
        if (cut.size() != text().size()) setText(cut);
    });
}

bool NavBar::addLink(int group, std::string caption) {
    if (group < 0 || group >= static_cast<int>(groups_.size())) return false;
    groups_[static_cast<std::size_t>(group)].links.push_back(std::move(caption));
    changed.emit();
    return true;
}

void NavBar::clickLink(int group, int link) {
    if (group < 0 || group >= static_cast<int>(groups_.size())) return;
    auto& g = groups_[static_cast<std::size_t>(group)];
    if (link < 0 || link >= static_cast<int>(g.links.size())) return;
    g.selectedLink = link;
    activeGroup_ = group;
    changed.emit();
    linkClicked.emit();
}

}  // namespace brenvale::online
