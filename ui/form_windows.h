#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>

#include <map>
#include <set>
#include <utility>

#include "forms/form.h"
#include "ui/binders.h"

namespace brenvale::ui {

class QtRuntime;

// The program's secondary windows (advice windows, developer windows …): each form gets a plain
// dialog listing its controls top to bottom, made the first time the form shows. The dialog
// follows the form's shown/hidden state; closing it from its title bar hides the form.
class FormWindows {
public:
    FormWindows(QtRuntime& runtime, Dispatch dispatch, QWidget* owner)
        : runtime_(runtime), dispatch_(std::move(dispatch)), owner_(owner) {}
    ~FormWindows() { closeAll(); }
    FormWindows(const FormWindows&) = delete;
    FormWindows& operator=(const FormWindows&) = delete;

    // Destroys every dialog made so far (before the forms they show go away).
    void closeAll();

    void watch(forms::Form& form);
    // Makes `dialog` the form's window instead of the generic one (windows with views of their
    // own, such as the online windows). Call before the form first shows.
    void adopt(forms::Form& form, QDialog* dialog);
    // The form's window opens at `offset` from `anchor`'s top-left corner (the main window),
    // modal or not.
    void placeBeside(forms::Form& form, QWidget* anchor, QPoint offset);
    // Shows the form modally and returns how it was closed.
    forms::ModalResult runModal(forms::Form& form);
    // The dialog of a form, made now if needed.
    QDialog* windowOf(forms::Form& form);

private:
    // Moves the window to the form's place beside its anchor, when it has one.
    void place(const forms::Form& form, QDialog& window) const;

    std::map<const forms::Form*, QPointer<QDialog>> windows_;
    std::set<const forms::Form*> modal_;
    std::map<const forms::Form*, std::pair<QPointer<QWidget>, QPoint>> places_;
    QtRuntime& runtime_;
    Dispatch dispatch_;
    QPointer<QWidget> owner_;
};

}  // namespace brenvale::ui
