#include "forms/controls.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace brenvale::forms {

namespace {
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}
}  // namespace

std::optional<long long> MaskEdit::number() const {
    std::string_view s = trimmed(text_);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<double> MaskEdit::real() const {
    std::string s{trimmed(text_)};
    for (char& c : s)
        if (c == ',') c = '.';  // accept either decimal separator
    if (s.empty()) return std::nullopt;
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return v;
}

void MaskEdit::setReal(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    setText(buf);
}

RadioButton::~RadioButton() {
    if (group_) std::erase(group_->members, this);
}

void RadioButton::setChecked(bool c) {
    if (c == checked_) return;
    checked_ = c;
    if (c) {
        for (RadioButton* other : siblings()) other->setChecked(false);
    }
    propertiesChanged.emit();
    changed.emit();
}

std::vector<RadioButton*> RadioButton::siblings() const {
    std::vector<RadioButton*> out;
    if (!group_) return out;
    for (RadioButton* b : group_->members)
        if (b != this) out.push_back(b);
    return out;
}

void groupRadioButtons(const std::vector<RadioButton*>& buttons) {
    auto group = std::make_shared<RadioButton::Group>();
    for (RadioButton* b : buttons) {
        if (b == nullptr || std::ranges::find(group->members, b) != group->members.end()) continue;
        if (b->group_) std::erase(b->group_->members, b);
        b->group_ = group;
        group->members.push_back(b);
    }
    bool seenChecked = false;
    for (RadioButton* b : group->members) {
        if (!b->checked()) continue;
        if (seenChecked) b->setChecked(false);
        seenChecked = true;
    }
}

}  // namespace brenvale::forms
