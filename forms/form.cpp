#include "forms/form.h"

#include "forms/dialogs.h"

namespace brenvale::forms {

std::string_view toString(ModalResult r) {
    switch (r) {
        case ModalResult::None:
            return "None";
        case ModalResult::Ok:
            return "OK";
        case ModalResult::Cancel:
            return "Cancel";
        case ModalResult::Abort:
            return "Abort";
        case ModalResult::Retry:
            return "Retry";
        case ModalResult::Ignore:
            return "Ignore";
        case ModalResult::Yes:
            return "Yes";
        case ModalResult::No:
            return "No";
        case ModalResult::Close:
            return "Close";
    }
    return "?";
}

void Form::setCaption(std::string c) {
    caption_ = std::move(c);
}

void Form::show() {
    if (visible_) return;
    visible_ = true;
    shown.emit();
}

void Form::hide() {
    if (!visible_) return;
    visible_ = false;
    hidden.emit();
}

ModalResult Form::showModal(Dialogs& dialogs) {
    return dialogs.showModal(*this);
}

std::vector<Control*> Form::controls() const {
    std::vector<Control*> out;
    out.reserve(controls_.size());
    for (const auto& c : controls_) out.push_back(c.get());
    return out;
}

void Form::setFocus(std::string_view controlName) {
    Control& c = get(controlName);
    focused_ = &c;
    c.focusRequested.emit();
}

Control* Form::findControl(std::string_view controlName) const {
    for (const auto& c : controls_)
        if (c->name() == controlName) return c.get();
    return nullptr;
}

}  // namespace brenvale::forms
