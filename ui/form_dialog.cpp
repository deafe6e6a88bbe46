#include "ui/form_dialog.h"

#include <QCloseEvent>

namespace brenvale::ui {

FormDialog::FormDialog(forms::Form& form, Dispatch dispatch, QWidget* owner)
    : QDialog(owner), form_(form), dispatch_(std::move(dispatch)) {
    setObjectName(qs(form.name()));
}

void FormDialog::closeEvent(QCloseEvent* e) {
    if (form_.visible()) {
        e->ignore();
        hideForm();
        return;
    }
    QDialog::closeEvent(e);
}

void FormDialog::reject() {
    if (form_.visible()) return hideForm();
    QDialog::reject();
}

void FormDialog::hideForm() {
    auto& f = form_;
    dispatch_([&f] { f.hide(); });
}

}  // namespace brenvale::ui
