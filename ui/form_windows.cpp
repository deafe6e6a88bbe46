#include "ui/form_windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/form_dialog.h"
#include "ui/qt_runtime.h"

namespace brenvale::ui {

namespace {

// The generic window of a form: its controls top to bottom, buttons in rows to the right.
class ControlListDialog final : public FormDialog {
public:
    ControlListDialog(forms::Form& form, const Dispatch& dispatch, QWidget* owner)
        : FormDialog(form, dispatch, owner) {
        setWindowTitle(qs(form.caption()));
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 14, 16, 12);
        layout->setSpacing(6);
        QHBoxLayout* buttons = nullptr;
        bool any = false;
        for (forms::Control* c : form.controls()) {
            QWidget* w = makeBoundWidget(*c, dispatch, this);
            if (w == nullptr) continue;
            any = true;
            if (qobject_cast<QPushButton*>(w) != nullptr) {
                // Buttons that follow one another share a row, to the right.
                if (buttons == nullptr) {
                    buttons = new QHBoxLayout;
                    buttons->addStretch(1);
                    layout->addSpacing(6);
                    layout->addLayout(buttons);
                }
                w->setMinimumWidth(90);
                buttons->addWidget(w);
                continue;
            }
            buttons = nullptr;
            if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && layout->count() == 0)
                label->setStyleSheet(QStringLiteral("font-weight: 600;"));
            layout->addWidget(w);
        }
        if (!any) layout->addWidget(new QLabel(tr("Nothing to show yet."), this));
        setFixedWidth(440);
    }
};

}  // namespace

QDialog* FormWindows::windowOf(forms::Form& form) {
    auto& w = windows_[&form];
    if (!w) {
        w = new ControlListDialog(form, dispatch_, owner_);
        w->adjustSize();
    }
    return w;
}

void FormWindows::adopt(forms::Form& form, QDialog* dialog) {
    windows_[&form] = dialog;
}

void FormWindows::closeAll() {
    for (auto& [form, window] : windows_) delete window.data();
    windows_.clear();
}

void FormWindows::placeBeside(forms::Form& form, QWidget* anchor, QPoint offset) {
    places_[&form] = {anchor, offset};
}

void FormWindows::watch(forms::Form& form) {
    form.shown.connect([this, &form] {
        if (modal_.count(&form) != 0) return;  // runModal shows it itself
        auto* w = windowOf(form);
        if (const auto at = places_.find(&form); at != places_.end() && at->second.first)
            w->move(at->second.first->pos() + at->second.second);
        w->show();
        w->raise();
    });
    form.hidden.connect([this, &form] {
        const auto it = windows_.find(&form);
        if (it == windows_.end() || !it->second) return;
        if (modal_.count(&form) != 0)
            it->second->done(0);
        else
            it->second->hide();
    });
}

forms::ModalResult FormWindows::runModal(forms::Form& form) {
    form.setModalResult(forms::ModalResult::None);
    modal_.insert(&form);
    form.show();
    auto* w = windowOf(form);
    runtime_.enterModal();
    if (form.visible()) w->exec();
    runtime_.leaveModal();
    modal_.erase(&form);
    if (form.visible()) form.hide();
    const auto r = form.modalResult();
    return r == forms::ModalResult::None ? form.defaultModalResult() : r;
}

}  // namespace brenvale::ui
