#pragma once

#include <QDialog>

#include "forms/form.h"
#include "ui/binders.h"

class QCloseEvent;

namespace brenvale::ui {

// The dialog of a form. The form owns the shown/hidden state, so closing the dialog from its title
// bar or with Escape asks the form to hide (through `dispatch`) and keeps the dialog for the next
// show; once the form is hidden the dialog closes as any other.
class FormDialog : public QDialog {
public:
    FormDialog(forms::Form& form, Dispatch dispatch, QWidget* owner);

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void hideForm();

    forms::Form& form_;
    Dispatch dispatch_;
};

}  // namespace brenvale::ui
