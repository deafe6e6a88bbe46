#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/signal.h"

namespace brenvale::forms {

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

namespace colours {
inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour Green{0, 128, 0};
inline constexpr Colour Navy{0, 0, 128};
inline constexpr Colour Red{255, 0, 0};
}  // namespace colours

// What every control has: its component name, caption, enabled and visible state.
class Control {
public:
    explicit Control(std::string name, std::string caption = {})
        : name_(std::move(name)), caption_(std::move(caption)) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::string& caption() const { return caption_; }
    void setCaption(std::string c) {
        if (c == caption_) return;
        caption_ = std::move(c);
        changed.emit();
    }
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool e) {
        if (e == enabled_) return;
        enabled_ = e;
        changed.emit();
    }
    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool v) {
        if (v == visible_) return;
        visible_ = v;
        changed.emit();
    }

    // The text colour (a class colour on the radar values, for instance).
    [[nodiscard]] Colour fontColour() const { return fontColour_; }
    void setFontColour(Colour c) {
        if (c == fontColour_) return;
        fontColour_ = c;
        changed.emit();
    }

    // Any change of state (caption, value, enabled, visible, colour).
    Signal<> changed;
    // The program put the keyboard focus here (Form::setFocus): the views move their focus to it.
    Signal<> focusRequested;

private:
    std::string name_;
    std::string caption_;
    bool enabled_ = true;
    bool visible_ = true;
    Colour fontColour_ = colours::Black;
};

class CheckBox : public Control {
public:
    using Control::Control;
    [[nodiscard]] bool checked() const { return checked_; }
    void setChecked(bool c) {
        if (c == checked_) return;
        checked_ = c;
        propertiesChanged.emit();
        changed.emit();
    }
    // The option handlers ("when Use Radar changes ...") connect here.
    Signal<> propertiesChanged;

private:
    bool checked_ = false;
};

// A radio button: selected or not. Buttons joined with `groupRadioButtons` exclude each other:
// selecting one clears the others before anyone hears of the change, so handlers always see a
// consistent group.
class RadioButton : public Control {
public:
    using Control::Control;
    ~RadioButton() override;
    [[nodiscard]] bool checked() const { return checked_; }
    void setChecked(bool c);
    // The other buttons of its group (empty when it has none).
    [[nodiscard]] std::vector<RadioButton*> siblings() const;

    Signal<> propertiesChanged;
    // The user let go of the mouse on it (a load or a handler selecting it does not count).
    Signal<> mouseUp;

private:
    friend void groupRadioButtons(const std::vector<RadioButton*>& buttons);
    struct Group {
        std::vector<RadioButton*> members;
    };
    std::shared_ptr<Group> group_;
    bool checked_ = false;
};

// Makes the buttons exclude each other (a button leaves any group it was in). Keeps the first
// checked button when several are checked already.
void groupRadioButtons(const std::vector<RadioButton*>& buttons);

// A drop-down list or a radio group: items and the selected index (-1 = none).
class ComboBox : public Control {
public:
    using Control::Control;
    ComboBox(std::string name, std::vector<std::string> items, int itemIndex = -1)
        : Control(std::move(name)), items_(std::move(items)) {
        setItemIndex(itemIndex);
    }
    [[nodiscard]] const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items) {
        items_ = std::move(items);
        if (itemIndex_ >= static_cast<int>(items_.size())) itemIndex_ = -1;
        changed.emit();
    }
    [[nodiscard]] int itemIndex() const { return itemIndex_; }
    // An index outside the items selects nothing (-1).
    void setItemIndex(int i) {
        if (i < -1 || i >= static_cast<int>(items_.size())) i = -1;
        if (i == itemIndex_) return;
        itemIndex_ = i;
        propertiesChanged.emit();
        changed.emit();
    }
    // The selected item's text; empty when nothing is selected.
    [[nodiscard]] std::string text() const {
        return itemIndex_ < 0 ? std::string{} : items_[static_cast<std::size_t>(itemIndex_)];
    }
    Signal<> propertiesChanged;

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

// An edit box holding text; numbers kept in edits are read and written as numbers.
class MaskEdit : public Control {
public:
    using Control::Control;
    [[nodiscard]] const std::string& text() const { return text_; }
    // A digits-only edit refuses a text with any other character (false: the text stays as it
    // was), as its mask refuses the key; it can still be emptied.
    bool setText(std::string t) {
        if (t == text_) return true;
        if (digitsOnly_ && !allDigits(t)) return false;
        text_ = std::move(t);
        propertiesChanged.emit();
        changed.emit();
        return true;
    }
    [[nodiscard]] bool digitsOnly() const { return digitsOnly_; }
    void setDigitsOnly(bool on) { digitsOnly_ = on; }
    // The whole text as an integer; nothing when it is empty or not a number.
    [[nodiscard]] std::optional<long long> number() const;
    // The number, or `fallback` when the text is not one.
    [[nodiscard]] long long numberOr(long long fallback) const {
        return number().value_or(fallback);
    }
    void setNumber(long long n) { setText(std::to_string(n)); }
    // The text as a real number (the ratio edits); nothing when it is not one.
    [[nodiscard]] std::optional<double> real() const;
    void setReal(double v, int decimals = 6);

    Signal<> propertiesChanged;
    // A key pressed while the edit has the focus (a Windows virtual-key code).
    Signal<int> keyDown;

private:
    [[nodiscard]] static bool allDigits(std::string_view t) {
        return std::ranges::all_of(t, [](char c) { return c >= '0' && c <= '9'; });
    }

    std::string text_;
    bool digitsOnly_ = false;
};

class Label : public Control {
public:
    using Control::Control;
};

class Button : public Control {
public:
    using Control::Control;
    // "Perform the click": runs the handlers only while the button is enabled, as a user's
    // click would.
    void click() const {
        if (enabled()) clicked.emit();
    }
    Signal<> clicked;
};

// One panel of a status bar: text and colour.
struct StatusPanel {
    std::string text;
    Colour colour = colours::Black;
    friend bool operator==(const StatusPanel&, const StatusPanel&) = default;
};

class StatusBar : public Control {
public:
    explicit StatusBar(std::string name, std::size_t panels = 1)
        : Control(std::move(name)), panels_(panels == 0 ? 1 : panels) {}
    [[nodiscard]] const StatusPanel& panel(std::size_t i = 0) const { return panels_.at(i); }
    [[nodiscard]] const std::string& text(std::size_t i = 0) const { return panels_.at(i).text; }
    void setText(std::string t, std::size_t i = 0) { set(i, std::move(t), panels_.at(i).colour); }
    void set(std::size_t i, std::string t, Colour c) {
        auto& p = panels_.at(i);
        if (p.text == t && p.colour == c) return;
        p.text = std::move(t);
        p.colour = c;
        changed.emit();
    }
    [[nodiscard]] std::size_t panelCount() const { return panels_.size(); }

private:
    std::vector<StatusPanel> panels_;
};

}  // namespace brenvale::forms
