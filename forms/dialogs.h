#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "forms/form.h"

namespace brenvale::forms {

enum class MessageIcon { None, Information, Warning, Error, Question };

// The button sets a message box can offer; the first button of each is its default.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

[[nodiscard]] ModalResult firstButton(MessageButtons buttons);

struct MessageBoxRequest {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    friend bool operator==(const MessageBoxRequest&, const MessageBoxRequest&) = default;
};

struct SaveFileRequest {
    std::string title;
    std::string filter;  // "Text files (*.txt)|*.txt|All files (*.*)|*.*"
    std::string defaultName;
    friend bool operator==(const SaveFileRequest&, const SaveFileRequest&) = default;
};

// Everything that stops and asks the user. The Qt implementation shows real windows; the
// headless one records what was shown and answers as a test scripts.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual ModalResult messageBox(const MessageBoxRequest& request) = 0;
    // Shows the window modally: it is visible until it is closed, then hidden again.
    virtual ModalResult showModal(Form& form) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<std::filesystem::path> saveFile(const SaveFileRequest& request) = 0;

    ModalResult message(std::string text, std::string caption = {},
                        MessageIcon icon = MessageIcon::None,
                        MessageButtons buttons = MessageButtons::Ok) {
        return messageBox({std::move(text), std::move(caption), icon, buttons});
    }
};

}  // namespace brenvale::forms
