#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/image.h"
#include "forms/controls.h"
#include "forms/table.h"
#include "forms/table_grid.h"

namespace brenvale::online {

// The controls the online windows need beyond the common ones: a memo, a coloured message view,
// a progress bar, a grid over an in-memory table, a picture, a navigation bar and a picture
// slider. Every service text they hold is plain text; the views never read it as markup.

// A read-only memo: lines of plain text.
class Memo : public forms::Control {
public:
    using Control::Control;
    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    void append(std::string line) {
        lines_.push_back(std::move(line));
        changed.emit();
    }
    void clear() {
        if (lines_.empty()) return;
        lines_.clear();
        changed.emit();
    }

private:
    std::vector<std::string> lines_;
};

// A one-line edit that takes at most `maxLength` characters (UTF-8 code points); longer text is
// cut, as a limited edit refuses the extra keystrokes.
class LimitedEdit : public forms::MaskEdit {
public:
    LimitedEdit(std::string name, std::string caption, std::size_t maxLength);
    [[nodiscard]] std::size_t maxLength() const { return maxLength_; }

private:
    std::size_t maxLength_;
};

// The text cut to at most `n` UTF-8 code points.
[[nodiscard]] std::string firstCodePoints(const std::string& text, std::size_t n);

// The chat's message view: one line per message, each with its colour and tab stop.
struct MessageLine {
    std::string text;
    forms::Colour colour;
    int tabStop = 0;
    friend bool operator==(const MessageLine&, const MessageLine&) = default;
};

class MessageView : public forms::Control {
public:
    using Control::Control;
    [[nodiscard]] const std::vector<MessageLine>& lines() const { return lines_; }
    // Appends the lines as one update: the view redraws once.
    void append(const std::vector<MessageLine>& lines) {
        if (lines.empty()) return;
        lines_.insert(lines_.end(), lines.begin(), lines.end());
        changed.emit();
    }
    // Scroll to the end and put the caret there; the views follow.
    void scrollToEnd() { scrolledToEnd.emit(); }
    forms::Signal<> scrolledToEnd;

private:
    std::vector<MessageLine> lines_;
};

class ProgressBar : public forms::Control {
public:
    using Control::Control;
    [[nodiscard]] std::int64_t position() const { return position_; }
    [[nodiscard]] std::int64_t maximum() const { return maximum_; }
    void set(std::int64_t position, std::int64_t maximum) {
        if (position == position_ && maximum == maximum_) return;
        position_ = position;
        maximum_ = maximum;
        changed.emit();
    }

private:
    std::int64_t position_ = 0;
    std::int64_t maximum_ = 0;
};

// A grid over an in-memory table it owns (the program's one grid control).
using TableGrid = forms::TableGrid;

// A picture shown as it is.
class PictureView : public forms::Control {
public:
    using Control::Control;
    [[nodiscard]] const base::Image& image() const { return image_; }
    void setImage(base::Image image) {
        image_ = std::move(image);
        changed.emit();
    }

private:
    base::Image image_;
};

// A navigation bar: groups of links.
class NavBar : public forms::Control {
public:
    struct Group {
        std::string caption;
        bool expanded = false;
        std::vector<std::string> links;
        int selectedLink = -1;
    };
    NavBar(std::string name, std::vector<Group> groups)
        : Control(std::move(name)), groups_(std::move(groups)) {}

    [[nodiscard]] const std::vector<Group>& groups() const { return groups_; }
    [[nodiscard]] int activeGroup() const { return activeGroup_; }
    void clearLinks() {
        for (auto& g : groups_) {
            g.links.clear();
            g.selectedLink = -1;
        }
        changed.emit();
    }
    // Adds a link to a group; a group index outside the bar adds nothing. Returns whether added.
    bool addLink(int group, std::string caption);
    // The user clicks a link: it becomes the group's selected link and the group the active one.
    void clickLink(int group, int link);
    forms::Signal<> linkClicked;

private:
    std::vector<Group> groups_;
    int activeGroup_ = 0;
};

// A slider over a few pictures; `itemIndex` is the one shown.
class ImageSlider : public forms::Control {
public:
    ImageSlider(std::string name, std::vector<base::Image> pictures)
        : Control(std::move(name)), pictures_(std::move(pictures)) {}
    [[nodiscard]] const std::vector<base::Image>& pictures() const { return pictures_; }
    [[nodiscard]] int itemIndex() const { return itemIndex_; }
    void setItemIndex(int i) {
        if (i < 0 || i >= static_cast<int>(pictures_.size())) return;
        itemIndex_ = i;
        changed.emit();
    }

private:
    std::vector<base::Image> pictures_;
    int itemIndex_ = 0;
};

}  // namespace brenvale::online
