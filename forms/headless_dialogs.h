#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "forms/dialogs.h"

namespace brenvale::forms {

// Dialogs without a screen: each dialog shown is recorded, and answered from a script of answers
// in the order they were queued. With the script empty a message box answers its first button
// (OK for the OK sets), a modal window its own default result, and a save dialog "cancelled".
class HeadlessDialogs final : public Dialogs {
public:
    struct MessageShown {
        MessageBoxRequest request;
        ModalResult result = ModalResult::None;
    };
    struct ModalShown {
        std::string formName;
        std::string caption;
        ModalResult result = ModalResult::None;
    };
    struct SaveFileShown {
        SaveFileRequest request;
        std::optional<std::filesystem::path> result;
    };
    using Record = std::variant<MessageShown, ModalShown, SaveFileShown>;

    // Plays the user in front of a modal window: may click its controls, returns how it closes.
    using ModalAction = std::function<ModalResult(Form&)>;

    // Queue the next answer. A plain result answers a message box or a modal window; an action
    // answers a modal window; a path (or nothing, for Cancel) answers a save dialog. A dialog
    // that meets an answer of the wrong kind throws std::logic_error: the script is wrong.
    void answer(ModalResult result) { script_.emplace_back(result); }
    void answerModal(ModalAction action) { script_.emplace_back(std::move(action)); }
    void answerSaveFile(std::optional<std::filesystem::path> path) {
        script_.emplace_back(SavePath{std::move(path)});
    }
    [[nodiscard]] std::size_t pendingAnswers() const { return script_.size(); }

    [[nodiscard]] const std::vector<Record>& records() const { return records_; }
    [[nodiscard]] std::vector<MessageShown> messages() const;
    [[nodiscard]] std::vector<ModalShown> modals() const;
    [[nodiscard]] std::vector<SaveFileShown> saveFiles() const;
    void clearRecords() { records_.clear(); }

    ModalResult messageBox(const MessageBoxRequest& request) override;
    ModalResult showModal(Form& form) override;
    std::optional<std::filesystem::path> saveFile(const SaveFileRequest& request) override;

private:
    struct SavePath {
        std::optional<std::filesystem::path> path;
    };
    using Answer = std::variant<ModalResult, ModalAction, SavePath>;

    std::optional<Answer> nextAnswer();

    std::deque<Answer> script_;
    std::vector<Record> records_;
};

}  // namespace brenvale::forms
