#pragma once

#include "ui/form_dialog.h"

namespace brenvale::ui {

// A developer window that belongs to a hidden form: it shows while the form is shown, and closing
// it hides the form, as the program's other windows do. Unlike the plain form windows it is a
// resizable top-level window.
class DevDialog : public FormDialog {
public:
    DevDialog(forms::Form& form, Dispatch dispatch, QWidget* owner)
        : FormDialog(form, std::move(dispatch), owner) {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::WindowMinMaxButtonsHint);
    }
};

}  // namespace brenvale::ui
