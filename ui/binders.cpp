#include "ui/binders.h"

#include "forms/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <vector>

namespace brenvale::ui {

namespace {

// Hands the function keys the forms know of (F12) to a control's key handlers.
class KeyForwarder final : public QObject {
public:
    KeyForwarder(QObject* parent, std::function<void(int)> onKey)
        : QObject(parent), onKey_(std::move(onKey)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F12) {
            onKey_(0x7B);  // VK_F12
            return true;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void(int)> onKey_;
};

QString colourCss(const forms::Colour& c) {
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.r).arg(c.g).arg(c.b);
}

// Keeps a widget in step with its control; the widget may die first, the control never does.
template <typename W, typename F>
void follow(forms::Control& control, W* widget, F update) {
    QPointer<W> guard(widget);
    auto refresh = [guard, update, &control] {
        if (!guard) return;
        guard->setEnabled(control.enabled());
        // A hidden control hides its whole row (label included).
        QWidget* row = guard->property("brenvaleRow").template value<QWidget*>();
        (row != nullptr ? row : guard.data())->setVisible(control.visible());
        update(*guard);
    };
    control.changed.connect(refresh);
    refresh();
    control.focusRequested.connect([guard] {
        if (guard) guard->setFocus(Qt::OtherFocusReason);
    });
}

// A check box whose caption wraps onto more lines: the window is narrow and the options talk.
class WrappingCheckBox final : public QWidget {
public:
    WrappingCheckBox(const QString& text, QWidget* parent) : QWidget(parent) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        box = new QCheckBox(this);
        label = new ClickLabel(text, box, this);
        row->addWidget(box, 0, Qt::AlignTop);
        row->addWidget(label, 1);
    }
    QCheckBox* box;
    QLabel* label;

private:
    class ClickLabel final : public QLabel {
    public:
        ClickLabel(const QString& text, QCheckBox* target, QWidget* parent)
            : QLabel(text, parent), target_(target) {
            setWordWrap(true);
            setTextFormat(Qt::PlainText);
        }

    protected:
        void mouseReleaseEvent(QMouseEvent* e) override {
            if (e->button() == Qt::LeftButton && target_->isEnabled()) target_->click();
        }

    private:
        QCheckBox* target_;
    };
};

// A caption above its field, as one row.
QWidget* captioned(const std::string& caption, QWidget* field, QWidget* parent) {
    if (caption.empty()) return field;
    auto* row = new QWidget(parent);
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* label = new QLabel(qs(caption), row);
    label->setWordWrap(true);
    label->setObjectName(field->objectName() + "Caption");
    label->setProperty("role", "caption");
    field->setParent(row);
    layout->addWidget(label);
    layout->addWidget(field);
    field->setProperty("brenvaleRow", QVariant::fromValue<QWidget*>(row));
    return row;
}

// Refills the grid's view from its table: captions, cells (a Boolean as a check mark), the rows'
// text colour, editable cells where the column takes the user's values.
void fillTable(QTableWidget& w, const forms::TableGrid& grid) {
    const QSignalBlocker block(&w);
    const auto& t = grid.table();
    const auto& columns = grid.columns();
    w.setColumnCount(static_cast<int>(columns.size()));
    QStringList headers;
    for (const auto& c : columns) headers << qs(c.caption);
    w.setHorizontalHeaderLabels(headers);
    w.setRowCount(static_cast<int>(t.recordCount()));
    for (std::size_t r = 0; r < t.recordCount(); ++r) {
        const auto colour = grid.rowColour(r);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const auto& field = columns[c].field;
            const bool boolean = t.fields()[t.indexOf(field)].type == forms::FieldType::Boolean;
            // Table items are plain text; nothing in a cell is read as markup.
            auto* item = new QTableWidgetItem(boolean ? QString() : qs(t.displayText(r, field)));
            Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
            if (boolean) {
                item->setCheckState(t.boolean(r, field).value_or(false) ? Qt::Checked
                                                                        : Qt::Unchecked);
                if (columns[c].editable) flags |= Qt::ItemIsUserCheckable;
            } else if (columns[c].editable) {
                flags |= Qt::ItemIsEditable;
            }
            item->setFlags(flags);
            if (colour) item->setForeground(QColor(colour->r, colour->g, colour->b));
            w.setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    if (grid.focusedRow() >= 0 && w.currentRow() != grid.focusedRow())
        w.selectRow(grid.focusedRow());
}

}  // namespace

QTableWidget* makeTableView(forms::TableGrid& grid, const Dispatch& dispatch, QWidget* parent) {
    auto* w = new QTableWidget(parent);
    w->setObjectName(qs(grid.name()));
    w->setSelectionBehavior(QAbstractItemView::SelectRows);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->verticalHeader()->setVisible(false);
    w->horizontalHeader()->setStretchLastSection(true);
    w->horizontalHeader()->setSectionsMovable(false);
    w->setSortingEnabled(false);
    QObject::connect(w, &QTableWidget::currentCellChanged, [&grid, dispatch](int row) {
        if (row >= 0) dispatch([&grid, row] { grid.focusRow(row); });
    });
    QObject::connect(w, &QTableWidget::itemChanged, [&grid, dispatch](QTableWidgetItem* item) {
        const auto column = static_cast<std::size_t>(item->column());
        if (item->row() < 0 || column >= grid.columns().size()) return;
        const auto row = static_cast<std::size_t>(item->row());
        const std::string field = grid.columns()[column].field;
        const auto& t = grid.table();
        const auto& f = t.fields()[t.indexOf(field)];
        forms::ParsedValue typed;
        if (f.type == forms::FieldType::Boolean)
            typed.cell = forms::Value{item->checkState() == Qt::Checked};
        else
            typed = forms::parseValue(f, item->text().toStdString());
        // A value the field does not take is refused; the refill shows the old one again.
        dispatch([&grid, row, field, typed] {
            if (typed.error || !grid.setCell(row, field, typed.cell)) grid.changed.emit();
        });
    });
    follow(grid, w, [&grid](QTableWidget& v) { fillTable(v, grid); });
    return w;
}

QString qs(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString shownCaption(const std::string& caption) {
    std::string out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;  // "&&" → "&"; "&x" → "x"
        out += caption[i];
    }
    return qs(out);
}

QWidget* makeBoundWidget(forms::Control& control, const Dispatch& dispatch, QWidget* parent) {
    const QString name = qs(control.name());

    if (auto* c = dynamic_cast<forms::CheckBox*>(&control)) {
        auto* w = new WrappingCheckBox(shownCaption(c->caption()), parent);
        w->setObjectName(name);
        QObject::connect(w->box, &QCheckBox::toggled,
                         [c, dispatch](bool on) { dispatch([c, on] { c->setChecked(on); }); });
        follow(control, w, [c](WrappingCheckBox& v) {
            const QSignalBlocker block(v.box);
            v.box->setChecked(c->checked());
            v.label->setText(shownCaption(c->caption()));
        });
        return w;
    }
    if (auto* r = dynamic_cast<forms::RadioButton*>(&control)) {
        auto* w = new QRadioButton(qs(r->caption()), parent);
        w->setObjectName(name);
        w->setAutoExclusive(false);  // the form's group decides
        QObject::connect(w, &QRadioButton::toggled,
                         [r, dispatch](bool on) { dispatch([r, on] { r->setChecked(on); }); });
        QObject::connect(w, &QRadioButton::clicked,
                         [r, dispatch] { dispatch([r] { r->mouseUp.emit(); }); });
        follow(control, w, [r](QRadioButton& v) {
            const QSignalBlocker block(&v);
            v.setChecked(r->checked());
            v.setText(qs(r->caption()));
        });
        return w;
    }
    if (auto* g = dynamic_cast<forms::RadioGroup*>(&control)) {
        auto* w = new QWidget(parent);
        w->setObjectName(name);
        auto* layout = new QVBoxLayout(w);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        std::vector<QRadioButton*> buttons;
        for (std::size_t i = 0; i < g->items().size(); ++i) {
            auto* b = new QRadioButton(qs(g->items()[i]), w);
            b->setObjectName(name + QString::number(static_cast<int>(i)));
            b->setAutoExclusive(false);  // the group's index decides
            layout->addWidget(b);
            QObject::connect(b, &QRadioButton::clicked, [g, dispatch, i](bool) {
                dispatch([g, i] { g->setItemIndex(static_cast<int>(i)); });
            });
            buttons.push_back(b);
        }
        QWidget* row = captioned(g->caption(), w, parent);
        follow(control, w, [g, buttons](QWidget&) {
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                const QSignalBlocker block(buttons[i]);
                buttons[i]->setChecked(static_cast<int>(i) == g->itemIndex());
            }
        });
        return row;
    }
    if (auto* cb = dynamic_cast<forms::ComboBox*>(&control)) {
        auto* w = new QComboBox(parent);
        w->setObjectName(name);
        QObject::connect(w, &QComboBox::activated, [cb, dispatch](int index) {
            dispatch([cb, index] { cb->setItemIndex(index); });
        });
        QWidget* row = captioned(cb->caption(), w, parent);
        follow(control, w, [cb](QComboBox& v) {
            const QSignalBlocker block(&v);
            QStringList items;
            for (const auto& i : cb->items()) items << qs(i);
            QStringList current;
            for (int i = 0; i < v.count(); ++i) current << v.itemText(i);
            if (current != items) {
                v.clear();
                v.addItems(items);
            }
            v.setCurrentIndex(cb->itemIndex());
        });
        return row;
    }
    if (auto* e = dynamic_cast<forms::MaskEdit*>(&control)) {
        auto* w = new QLineEdit(parent);
        w->setObjectName(name);
        // A digits-only edit takes no other key.
        if (e->digitsOnly())
            w->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), w));
        // F12 in an edit is the restart macro's "take the cursor position here".
        w->installEventFilter(new KeyForwarder(
            w, [e, dispatch](int key) { dispatch([e, key] { e->keyDown.emit(key); }); }));
        QObject::connect(w, &QLineEdit::textEdited, [e, dispatch](const QString& text) {
            dispatch([e, t = text.toStdString()] { e->setText(t); });
        });
        QWidget* row = captioned(e->caption(), w, parent);
        follow(control, w, [e](QLineEdit& v) {
            const QString t = qs(e->text());
            if (v.text() != t) v.setText(t);
            // A class colour the radar values give to a round's "Radar top value".
            v.setStyleSheet(e->fontColour() == forms::colours::Black
                                ? QString()
                                : QStringLiteral("color: %1;").arg(colourCss(e->fontColour())));
        });
        return row;
    }
    if (auto* b = dynamic_cast<forms::Button*>(&control)) {
        auto* w = new QPushButton(qs(b->caption()), parent);
        w->setObjectName(name);
        QObject::connect(w, &QPushButton::clicked,
                         [b, dispatch] { dispatch([b] { b->click(); }); });
        follow(control, w, [b](QPushButton& v) { v.setText(qs(b->caption())); });
        return w;
    }
    if (auto* s = dynamic_cast<forms::StatusBar*>(&control)) {
        auto* w = new QLabel(parent);
        w->setObjectName(name);
        w->setAlignment(Qt::AlignCenter);
        w->setProperty("role", "status");
        w->setTextFormat(Qt::RichText);
        follow(control, w, [s](QLabel& v) {
            // The process status, then why the last run stopped when the user did not ask.
            QString text = QStringLiteral("<span style=\"color: %1;\">%2</span>")
                               .arg(colourCss(s->panel(0).colour), qs(s->text(0)).toHtmlEscaped());
            if (s->panelCount() > 1 && !s->text(1).empty())
                text += QStringLiteral("&nbsp;&nbsp;<span style=\"color: %1;\">%2</span>")
                            .arg(colourCss(s->panel(1).colour), qs(s->text(1)).toHtmlEscaped());
            v.setText(text);
        });
        return w;
    }
    if (auto* g = dynamic_cast<forms::TableGrid*>(&control))
        return makeTableView(*g, dispatch, parent);
    if (auto* l = dynamic_cast<forms::Label*>(&control)) {
        auto* w = new QLabel(qs(l->caption()), parent);
        w->setObjectName(name);
        w->setWordWrap(true);
        w->setTextFormat(Qt::PlainText);
        follow(control, w, [l](QLabel& v) {
            v.setText(qs(l->caption()));
            v.setStyleSheet(l->fontColour() == forms::colours::Black
                                ? QString()
                                : QStringLiteral("color: %1;").arg(colourCss(l->fontColour())));
        });
        return w;
    }
    return nullptr;
}

}  // namespace brenvale::ui
