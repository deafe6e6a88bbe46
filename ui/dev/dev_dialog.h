#pragma once

#include <QCloseEvent>
#include <QDialog>

#include "forms/form.h"
#include "ui/binders.h"

namespace brenvale::ui {

// A developer window that belongs to a hidden form: it shows while the form is shown, and closing
// it hides the form, as the program's other windows do.
class DevDialog : public QDialog {
public:
    DevDialog(forms::Form& form, Dispatch dispatch, QWidget* owner)
        : QDialog(owner), form_(form), dispatch_(std::move(dispatch)) {
        setObjectName(qs(form.name()));
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::WindowMinMaxButtonsHint);
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        if (form_.visible()) {
            e->ignore();
            hideForm();
            return;
        }
        QDialog::closeEvent(e);
    }
    void reject() override {
        if (form_.visible()) return hideForm();
        QDialog::reject();
    }

private:
    void hideForm() {
        auto& f = form_;
        dispatch_([&f] { f.hide(); });
    }

    forms::Form& form_;
    Dispatch dispatch_;
};

}  // namespace brenvale::ui
