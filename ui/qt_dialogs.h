#pragma once

#include <QPointer>
#include <QWidget>

#include "forms/dialogs.h"

namespace brenvale::ui {

class FormWindows;
class QtRuntime;

// Message boxes, modal windows and file dialogs on the screen. While one shows, the program's
// timers and hot keys keep running behind it.
class QtDialogs final : public forms::Dialogs {
public:
    QtDialogs(QtRuntime& runtime, FormWindows& windows) : runtime_(runtime), windows_(windows) {}
    void setOwner(QWidget* owner) { owner_ = owner; }

    forms::ModalResult messageBox(const forms::MessageBoxRequest& request) override;
    forms::ModalResult showModal(forms::Form& form) override;
    std::optional<std::filesystem::path> saveFile(const forms::SaveFileRequest& request) override;

private:
    QtRuntime& runtime_;
    FormWindows& windows_;
    QPointer<QWidget> owner_;
};

}  // namespace brenvale::ui
