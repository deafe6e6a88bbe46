#include "ui/form_windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <set>
#include <string>

#include "app/page_control.h"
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
        // A window with pages (the radar values, one page a round) shows them as tabs; the
        // controls placed on a page are drawn there and nowhere else.
        std::set<std::string> onPages;
        for (forms::Control* c : form.controls())
            if (auto* pages = dynamic_cast<app::PageControl*>(c))
                for (const auto& page : pages->pages())
                    onPages.insert(page.controls.begin(), page.controls.end());
        QHBoxLayout* buttons = nullptr;
        bool any = false;
        for (forms::Control* c : form.controls()) {
            if (onPages.count(c->name()) != 0) continue;
            if (auto* pages = dynamic_cast<app::PageControl*>(c)) {
                layout->addWidget(buildTabs(form, *pages, dispatch));
                any = true;
                continue;
            }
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

private:
    QTabWidget* buildTabs(forms::Form& form, app::PageControl& pages, const Dispatch& dispatch) {
        auto* tabs = new QTabWidget(this);
        tabs->setObjectName(qs(pages.name()));
        for (int i = 0; i < pages.pageCount(); ++i) {
            auto* page = new QWidget(tabs);
            auto* l = new QVBoxLayout(page);
            l->setSpacing(5);
            for (const auto& name : pages.page(i).controls)
                if (QWidget* w = makeBoundWidget(form.get(name), dispatch, page)) l->addWidget(w);
            l->addStretch(1);
            tabs->addTab(page, qs(pages.page(i).caption));
        }
        QObject::connect(tabs, &QTabWidget::currentChanged, [&pages, dispatch](int index) {
            dispatch([&pages, index] { pages.setActivePage(index); });
        });
        const auto follow = [tabs = QPointer<QTabWidget>(tabs), &pages] {
            if (tabs && tabs->currentIndex() != pages.activePage())
                tabs->setCurrentIndex(pages.activePage());
        };
        pages.changed.connect(follow);
        follow();
        return tabs;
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

void FormWindows::place(const forms::Form& form, QDialog& window) const {
    if (const auto at = places_.find(&form); at != places_.end() && at->second.first)
        window.move(at->second.first->pos() + at->second.second);
}

void FormWindows::watch(forms::Form& form) {
    form.shown.connect([this, &form] {
        if (modal_.count(&form) != 0) return;  // runModal shows it itself
        auto* w = windowOf(form);
        place(form, *w);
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
    place(form, *w);
    runtime_.enterModal();
    if (form.visible()) w->exec();
    runtime_.leaveModal();
    modal_.erase(&form);
    if (form.visible()) form.hide();
    const auto r = form.modalResult();
    return r == forms::ModalResult::None ? form.defaultModalResult() : r;
}

}  // namespace brenvale::ui
