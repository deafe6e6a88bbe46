#pragma once

#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/signal.h"

namespace brenvale::app {

// A page control of a window (`cxPageControl1` and its inner ones) as data: the pages with their
// tab captions, the controls placed on each page from top to bottom, and which page shows. The
// views draw whatever a page lists, so a process that adds its options to its page needs no
// drawing code of its own.
class PageControl : public forms::Control {
public:
    struct Page {
        std::string caption;
        bool tabVisible = true;
        // Name of the page control nested in this page; empty when there is none.
        std::string innerPageControl;
        // Controls of the owning window shown on this page, top to bottom.
        std::vector<std::string> controls;
    };

    PageControl(std::string name, std::vector<Page> pages)
        : forms::Control(std::move(name)), pages_(std::move(pages)) {}

    [[nodiscard]] const std::vector<Page>& pages() const { return pages_; }
    [[nodiscard]] const Page& page(int index) const {
        return pages_.at(static_cast<std::size_t>(index));
    }
    [[nodiscard]] int pageCount() const { return static_cast<int>(pages_.size()); }
    // Index of the page with that caption, or -1.
    [[nodiscard]] int indexOf(const std::string& caption) const;

    [[nodiscard]] int activePage() const { return activePage_; }
    // Announces the page being entered (the context menus follow it), then shows it. An index
    // outside the pages is ignored.
    void setActivePage(int index);

    [[nodiscard]] bool tabVisible(int index) const { return page(index).tabVisible; }
    void setTabVisible(int index, bool visible);

    // Puts a control of the owning window at the bottom of a page.
    void place(int index, std::string controlName);

    // The index of the page about to be shown.
    forms::Signal<int> pageChanging;

private:
    std::vector<Page> pages_;
    int activePage_ = 0;
};

}  // namespace brenvale::app
