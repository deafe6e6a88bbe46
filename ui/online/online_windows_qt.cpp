#include "ui/online/online_windows_qt.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "online/online_controls.h"
#include "online/online_windows.h"
#include "ui/form_dialog.h"

namespace brenvale::ui {

namespace {

using namespace brenvale::online;

// An online window: a form's dialog under the form's caption.
class OnlineDialog final : public FormDialog {
public:
    OnlineDialog(forms::Form& form, Dispatch dispatch, QWidget* owner)
        : FormDialog(form, std::move(dispatch), owner) {
        setWindowTitle(qs(form.caption()));
    }
};

template <typename W, typename F>
void follow(forms::Control& control, W* widget, F update) {
    QPointer<W> guard(widget);
    auto refresh = [guard, update] {
        if (guard) update(*guard);
    };
    control.changed.connect(refresh);
    refresh();
}

QColor colourOf(const forms::Colour& c) {
    return QColor(c.r, c.g, c.b);
}

QPixmap pixmapOf(const base::Image& img) {
    if (img.empty()) return {};
    const QImage view(reinterpret_cast<const uchar*>(img.pixels().data()), img.width(),
                      img.height(), img.width() * 3, QImage::Format_RGB888);
    return QPixmap::fromImage(view.copy());
}

QTableWidget* tableView(TableGrid& grid, const Dispatch& dispatch, QWidget* parent) {
    return makeTableView(grid, dispatch, parent);
}

void addBound(QLayout* layout, forms::Control& c, const Dispatch& d, QWidget* parent) {
    if (QWidget* w = makeBoundWidget(c, d, parent)) layout->addWidget(w);
}

QDialog* updateDialog(forms::Form& f, const Dispatch& d, QWidget* owner) {
    namespace uc = update_controls;
    auto* dlg = new OnlineDialog(f, d, owner);
    auto* layout = new QVBoxLayout(dlg);
    addBound(layout, f.get(uc::InfoLabel), d, dlg);
    auto* memo = new QPlainTextEdit(dlg);
    memo->setReadOnly(true);
    auto& m = f.get<Memo>(uc::Memo);
    follow(m, memo, [&m](QPlainTextEdit& v) {
        QStringList lines;
        for (const auto& l : m.lines()) lines << qs(l);
        v.setPlainText(lines.join(QLatin1Char('\n')));
    });
    layout->addWidget(memo);
    auto* bar = new QProgressBar(dlg);
    auto& p = f.get<ProgressBar>(uc::Progress);
    follow(p, bar, [&p](QProgressBar& v) {
        // Kilobytes keep the numbers inside an int.
        v.setMaximum(static_cast<int>(p.maximum() / 1024));
        v.setValue(static_cast<int>(p.position() / 1024));
    });
    layout->addWidget(bar);
    addBound(layout, f.get(uc::StartUpdate), d, dlg);
    f.shown.connect([dlg, &f] { dlg->setWindowTitle(qs(f.caption())); });
    dlg->resize(420, 320);
    return dlg;
}

QDialog* chatDialog(forms::Form& f, online::LiveChat& chat, const Dispatch& d, QWidget* owner) {
    namespace cc = chat_controls;
    auto* dlg = new OnlineDialog(f, d, owner);
    auto* layout = new QVBoxLayout(dlg);
    auto* view = new QTextEdit(dlg);
    view->setReadOnly(true);
    view->setAcceptRichText(false);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto& mv = f.get<MessageView>(cc::View);
    auto shown = std::make_shared<std::size_t>(0);
    follow(mv, view, [&mv, shown](QTextEdit& v) {
        if (mv.lines().size() < *shown) {
            v.clear();
            *shown = 0;
        }
        QTextCursor cursor(v.document());
        cursor.movePosition(QTextCursor::End);
        cursor.beginEditBlock();
        for (std::size_t i = *shown; i < mv.lines().size(); ++i) {
            const auto& line = mv.lines()[i];
            QTextBlockFormat block;
            block.setTabPositions({QTextOption::Tab(line.tabStop, QTextOption::LeftTab)});
            QTextCharFormat chars;
            chars.setForeground(colourOf(line.colour));
            if (!v.document()->isEmpty()) cursor.insertBlock();
            cursor.setBlockFormat(block);
            cursor.insertText(qs(line.text), chars);  // plain text, never markup
        }
        cursor.endEditBlock();
        *shown = mv.lines().size();
    });
    QPointer<QTextEdit> guard(view);
    mv.scrolledToEnd.connect([guard] {
        if (!guard) return;
        guard->moveCursor(QTextCursor::End);
        guard->ensureCursorVisible();
    });
    layout->addWidget(view);

    auto* row = new QHBoxLayout;
    auto& input = f.get<LimitedEdit>(cc::Input);
    QWidget* inputWidget = makeBoundWidget(input, d, dlg);
    if (auto* edit = qobject_cast<QLineEdit*>(inputWidget)) {
        edit->setMaxLength(static_cast<int>(input.maxLength()));
        QObject::connect(edit, &QLineEdit::returnPressed,
                         [d, &chat] { d([&chat] { chat.send(); }); });
    }
    row->addWidget(inputWidget, 1);
    addBound(row, f.get(cc::Send), d, dlg);
    addBound(row, f.get(cc::ScrollToEnd), d, dlg);
    layout->addLayout(row);

    auto* status = new QLabel(dlg);
    status->setTextFormat(Qt::PlainText);
    auto& sb = f.get<forms::StatusBar>(cc::Status);
    follow(sb, status, [&sb](QLabel& v) {
        v.setText(qs(sb.text()));
        QPalette p = v.palette();
        p.setColor(QPalette::WindowText, colourOf(sb.panel().colour));
        v.setPalette(p);
    });
    layout->addWidget(status);
    f.shown.connect([guard, inputWidget] {
        if (!guard) return;
        guard->moveCursor(QTextCursor::End);
        inputWidget->setFocus();
    });
    dlg->resize(460, 420);
    return dlg;
}

QDialog* recordsDialog(forms::Form& f, const Dispatch& d, QWidget* owner) {
    namespace rc = records_controls;
    auto* dlg = new OnlineDialog(f, d, owner);
    auto* layout = new QVBoxLayout(dlg);
    auto& grid = f.get<TableGrid>(rc::Grid);
    layout->addWidget(tableView(grid, d, dlg));
    auto* footer = new QLabel(dlg);
    follow(grid, footer, [&grid](QLabel& v) {
        v.setText(QStringLiteral("Cast: %1").arg(grid.table().recordCount()));
    });
    layout->addWidget(footer);
    auto* counters = new QHBoxLayout;
    for (auto name : rc::StarLabels) addBound(counters, f.get(name), d, dlg);
    layout->addLayout(counters);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    addBound(buttons, f.get(rc::ResetTable), d, dlg);
    addBound(buttons, f.get(rc::ResetCounters), d, dlg);
    layout->addLayout(buttons);
    dlg->resize(520, 420);
    return dlg;
}

QDialog* screenshotsDialog(forms::Form& f, const Dispatch& d, QWidget* owner) {
    namespace sc = screenshots_controls;
    auto* dlg = new OnlineDialog(f, d, owner);
    auto* layout = new QHBoxLayout(dlg);
    auto* left = new QVBoxLayout;
    left->addWidget(tableView(f.get<TableGrid>(sc::Grid), d, dlg));
    for (auto name : sc::Options) addBound(left, f.get(name), d, dlg);
    addBound(left, f.get(sc::SaveImageAs), d, dlg);
    layout->addLayout(left);
    auto* preview = new QLabel(dlg);
    preview->setMinimumSize(480, 270);
    preview->setAlignment(Qt::AlignCenter);
    auto& pv = f.get<PictureView>(sc::Preview);
    follow(pv, preview, [&pv](QLabel& v) {
        const QPixmap p = pixmapOf(pv.image());
        v.setPixmap(p.isNull() ? p
                               : p.scaled(480, 270, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    });
    layout->addWidget(preview, 1);
    return dlg;
}

QDialog* topicsDialog(forms::Form& f, const Dispatch& d, QWidget* owner) {
    auto* dlg = new OnlineDialog(f, d, owner);
    auto* layout = new QVBoxLayout(dlg);
    auto* tree = new QTreeWidget(dlg);
    tree->setHeaderHidden(true);
    auto& bar = f.get<NavBar>(help_controls::NavBar);
    follow(bar, tree, [&bar](QTreeWidget& v) {
        const QSignalBlocker block(&v);
        std::vector<bool> expanded;
        for (int i = 0; i < v.topLevelItemCount(); ++i)
            expanded.push_back(v.topLevelItem(i)->isExpanded());
        v.clear();
        for (std::size_t g = 0; g < bar.groups().size(); ++g) {
            const auto& group = bar.groups()[g];
            auto* top = new QTreeWidgetItem(&v, QStringList{qs(group.caption)});
            for (const auto& link : group.links) new QTreeWidgetItem(top, QStringList{qs(link)});
            top->setExpanded(g < expanded.size() ? bool(expanded[g]) : group.expanded);
        }
    });
    QObject::connect(tree, &QTreeWidget::itemClicked, [&bar, d](QTreeWidgetItem* item, int) {
        QTreeWidgetItem* parent = item->parent();
        if (parent == nullptr) return;
        const int g = parent->treeWidget()->indexOfTopLevelItem(parent);
        const int i = parent->indexOfChild(item);
        d([&bar, g, i] { bar.clickLink(g, i); });
    });
    layout->addWidget(tree);
    dlg->resize(300, 480);
    return dlg;
}

QDialog* picturesDialog(forms::Form& f, const Dispatch& d, QWidget* owner) {
    auto* dlg = new OnlineDialog(f, d, owner);
    auto* layout = new QVBoxLayout(dlg);
    auto* picture = new QLabel(dlg);
    picture->setAlignment(Qt::AlignCenter);
    auto& slider = f.get<ImageSlider>(help_controls::Slider);
    follow(slider, picture, [&slider](QLabel& v) {
        const auto i = static_cast<std::size_t>(slider.itemIndex());
        if (i < slider.pictures().size())
            v.setPixmap(pixmapOf(slider.pictures()[i]));
        else
            v.setText(QObject::tr("No help picture is installed."));
    });
    layout->addWidget(picture, 1);
    auto* row = new QHBoxLayout;
    auto* prev = new QPushButton(QStringLiteral("\u2190"), dlg);
    auto* next = new QPushButton(QStringLiteral("\u2192"), dlg);
    QObject::connect(prev, &QPushButton::clicked, [&slider, d] {
        d([&slider] { slider.setItemIndex(slider.itemIndex() - 1); });
    });
    QObject::connect(next, &QPushButton::clicked, [&slider, d] {
        d([&slider] { slider.setItemIndex(slider.itemIndex() + 1); });
    });
    row->addStretch(1);
    row->addWidget(prev);
    row->addWidget(next);
    layout->addLayout(row);
    return dlg;
}

}  // namespace

OnlineWindows::OnlineWindows(app::Application& app, online::OnlineFeatures& online,
                             FormWindows& windows, Dispatch dispatch, QWidget* owner)
    : app_(app), online_(online), dispatch_(std::move(dispatch)) {
    windows.adopt(app.form(update_controls::Window),
                  updateDialog(app.form(update_controls::Window), dispatch_, owner));
    windows.adopt(app.form(chat_controls::Window),
                  chatDialog(app.form(chat_controls::Window), online.chat(), dispatch_, owner));
    windows.adopt(app.form(records_controls::Window),
                  recordsDialog(app.form(records_controls::Window), dispatch_, owner));
    windows.adopt(app.form(screenshots_controls::Window),
                  screenshotsDialog(app.form(screenshots_controls::Window), dispatch_, owner));
    windows.adopt(app.form(help_controls::TopicsWindow),
                  topicsDialog(app.form(help_controls::TopicsWindow), dispatch_, owner));
    windows.adopt(app.form(help_controls::PicturesWindow),
                  picturesDialog(app.form(help_controls::PicturesWindow), dispatch_, owner));
}

void OnlineWindows::followLiveChatButton(QWidget* button) {
    if (button == nullptr) return;
    QPointer<QWidget> guard(button);
    auto& chat = online_.chat();
    chat.skinChanged.connect([guard, &chat] {
        if (!guard) return;
        // The dark skin is the lit half of the blink.
        guard->setStyleSheet(chat.liveChatSkin() == online::kSkinDark
                                 ? QStringLiteral("background: #2d2d30; color: white;")
                                 : QString());
    });
}

}  // namespace brenvale::ui
