#include "ui/qt_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "ui/binders.h"
#include "ui/form_windows.h"
#include "ui/qt_runtime.h"

namespace brenvale::ui {

namespace {

using forms::MessageButtons;
using forms::ModalResult;

QMessageBox::StandardButtons buttonsOf(MessageButtons b) {
    switch (b) {
        case MessageButtons::Ok:
            return QMessageBox::Ok;
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
        case MessageButtons::AbortRetryIgnore:
            return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

ModalResult resultOf(int button) {
    switch (button) {
        case QMessageBox::Ok:
            return ModalResult::Ok;
        case QMessageBox::Cancel:
            return ModalResult::Cancel;
        case QMessageBox::Yes:
            return ModalResult::Yes;
        case QMessageBox::No:
            return ModalResult::No;
        case QMessageBox::Retry:
            return ModalResult::Retry;
        case QMessageBox::Abort:
            return ModalResult::Abort;
        case QMessageBox::Ignore:
            return ModalResult::Ignore;
        default:
            return ModalResult::Close;
    }
}

QMessageBox::Icon iconOf(forms::MessageIcon i) {
    switch (i) {
        case forms::MessageIcon::None:
            return QMessageBox::NoIcon;
        case forms::MessageIcon::Information:
            return QMessageBox::Information;
        case forms::MessageIcon::Warning:
            return QMessageBox::Warning;
        case forms::MessageIcon::Error:
            return QMessageBox::Critical;
        case forms::MessageIcon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// "Text files (*.txt)|*.txt|All files (*.*)|*.*" -> "Text files (*.txt);;All files (*.*)"
QString qtFilter(const std::string& filter) {
    const QStringList parts = qs(filter).split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) out << parts[i];
    return out.join(QStringLiteral(";;"));
}

}  // namespace

ModalResult QtDialogs::messageBox(const forms::MessageBoxRequest& request) {
    QMessageBox box(iconOf(request.icon), qs(request.caption),
                    qs(request.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                    buttonsOf(request.buttons), owner_);
    // Messages can carry the service's texts: never read them as markup.
    box.setTextFormat(Qt::PlainText);
    runtime_.enterModal();
    const int pressed = box.exec();
    runtime_.leaveModal();
    return resultOf(pressed);
}

ModalResult QtDialogs::showModal(forms::Form& form) {
    return windows_.runModal(form);
}

std::optional<std::filesystem::path> QtDialogs::saveFile(const forms::SaveFileRequest& request) {
    runtime_.enterModal();
    const QString chosen = QFileDialog::getSaveFileName(
        owner_, qs(request.title), qs(request.defaultName), qtFilter(request.filter));
    runtime_.leaveModal();
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

}  // namespace brenvale::ui
