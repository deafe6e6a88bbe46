#include "forms/headless_dialogs.h"

#include <stdexcept>

namespace brenvale::forms {

namespace {

template <typename T>
std::vector<T> only(const std::vector<HeadlessDialogs::Record>& records) {
    std::vector<T> out;
    for (const auto& r : records)
        if (const T* t = std::get_if<T>(&r)) out.push_back(*t);
    return out;
}

[[noreturn]] void wrongAnswer(const std::string& dialog, const std::string& expected) {
    throw std::logic_error("scripted answer for " + dialog + " is not " + expected);
}

}  // namespace

std::vector<HeadlessDialogs::MessageShown> HeadlessDialogs::messages() const {
    return only<MessageShown>(records_);
}
std::vector<HeadlessDialogs::ModalShown> HeadlessDialogs::modals() const {
    return only<ModalShown>(records_);
}
std::vector<HeadlessDialogs::SaveFileShown> HeadlessDialogs::saveFiles() const {
    return only<SaveFileShown>(records_);
}

std::optional<HeadlessDialogs::Answer> HeadlessDialogs::nextAnswer() {
    if (script_.empty()) return std::nullopt;
    Answer a = std::move(script_.front());
    script_.pop_front();
    return a;
}

ModalResult HeadlessDialogs::messageBox(const MessageBoxRequest& request) {
    ModalResult result = firstButton(request.buttons);
    if (auto a = nextAnswer()) {
        const auto* r = std::get_if<ModalResult>(&*a);
        if (r == nullptr) wrongAnswer("message box \"" + request.text + "\"", "a button");
        result = *r;
    }
    records_.push_back(MessageShown{request, result});
    return result;
}

ModalResult HeadlessDialogs::showModal(Form& form) {
    std::optional<Answer> a = nextAnswer();
    if (a && std::holds_alternative<SavePath>(*a))
        wrongAnswer("modal window " + form.name(), "a result or an action");

    form.setModalResult(ModalResult::None);
    form.show();
    ModalResult result = form.defaultModalResult();
    if (a) {
        if (const auto* r = std::get_if<ModalResult>(&*a)) {
            result = *r;
        } else {
            try {
                result = std::get<ModalAction>(*a)(form);
            } catch (...) {
                form.hide();  // an abort inside the window still closes it
                throw;
            }
        }
    }
    // A button of the window may have closed it with its own result.
    if (result == ModalResult::None) result = form.modalResult();
    if (result == ModalResult::None) result = form.defaultModalResult();
    form.setModalResult(result);
    form.hide();
    records_.push_back(ModalShown{form.name(), form.caption(), result});
    return result;
}

std::optional<std::filesystem::path> HeadlessDialogs::saveFile(const SaveFileRequest& request) {
    std::optional<std::filesystem::path> result;
    if (auto a = nextAnswer()) {
        auto* p = std::get_if<SavePath>(&*a);
        if (p == nullptr) wrongAnswer("save dialog \"" + request.title + "\"", "a path");
        result = std::move(p->path);
    }
    records_.push_back(SaveFileShown{request, result});
    return result;
}

}  // namespace brenvale::forms
