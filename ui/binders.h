#pragma once

#include <QWidget>

#include <functional>

#include "forms/controls.h"
#include "forms/table_grid.h"

class QTableWidget;

namespace brenvale::ui {

// Runs a user's action (a click, a tick, a typed value) on the program's runtime, so that a
// process waiting in a wait sees it like any other event.
using Dispatch = std::function<void(std::function<void()>)>;

// A widget bound both ways to a control: the control's state (caption, value, enabled, visible)
// shows in the widget, and what the user does goes back to the control through `dispatch`.
// Captioned edits and lists get their caption as a label above them. Controls with no look of
// their own (placeholders, page controls) give nullptr. The object name is the control's name.
QWidget* makeBoundWidget(forms::Control& control, const Dispatch& dispatch, QWidget* parent);

// A grid's view: rows selectable one at a time, the focused row followed both ways, editable
// columns typed into (a Boolean column as a check box), each row in its colour.
QTableWidget* makeTableView(forms::TableGrid& grid, const Dispatch& dispatch, QWidget* parent);

// Converts the program's texts (UTF-8) for Qt.
QString qs(const std::string& s);
// A caption as a control shows it: "&&" is one "&", and a single "&" only marks the access key
// (as the tabs and buttons already draw it).
QString shownCaption(const std::string& caption);

}  // namespace brenvale::ui
