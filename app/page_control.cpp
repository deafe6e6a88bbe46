#include "app/page_control.h"

namespace brenvale::app {

int PageControl::indexOf(const std::string& caption) const {
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i].caption == caption) return static_cast<int>(i);
    return -1;
}

void PageControl::setActivePage(int index) {
    if (index < 0 || index >= pageCount() || index == activePage_) return;
    pageChanging.emit(index);
    activePage_ = index;
    changed.emit();
}

void PageControl::setTabVisible(int index, bool visible) {
    auto& p = pages_.at(static_cast<std::size_t>(index));
    if (p.tabVisible == visible) return;
    p.tabVisible = visible;
    changed.emit();
}

void PageControl::place(int index, std::string controlName) {
    pages_.at(static_cast<std::size_t>(index)).controls.push_back(std::move(controlName));
    changed.emit();
}

}  // namespace brenvale::app
