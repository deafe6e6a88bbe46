#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include "app/windows.h"

namespace brenvale::ui {

namespace {

namespace mc = app::main_controls;

// The stop panel: a click on its own background starts Cast.
class StopPanel final : public QFrame {
public:
    StopPanel(const Dispatch& dispatch, app::Application& app, QWidget* parent)
        : QFrame(parent), dispatch_(dispatch), app_(app) {}

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        auto& a = app_;
        dispatch_([&a] { a.cxGroupBox5Click(); });
    }

private:
    Dispatch dispatch_;
    app::Application& app_;
};

}  // namespace

QString programStyleSheet() {
    return QStringLiteral(R"(
QWidget { font-size: 9pt; }
QWidget#TFmMain { background: #f4f6f8; }
QTabWidget::pane { border: 1px solid #cfd6de; border-radius: 4px; background: #ffffff; top: -1px; }
QTabBar::tab { background: #e6eaef; color: #34495e; border: 1px solid #cfd6de; border-bottom: none;
               padding: 4px 5px; margin-right: 1px; border-top-left-radius: 4px;
               border-top-right-radius: 4px; }
QTabBar::tab:selected { background: #ffffff; color: #1b2631; font-weight: 600; }
QTabBar::tab:hover:!selected { background: #f0f3f6; }
QTabWidget#cxPageControl1 > QTabBar::tab { padding: 4px 4px; font-size: 8.5pt; }
QTabWidget#cxPageControl1 > QTabBar::tab:selected { font-weight: 400; color: #0d47a1;
                                                    border-top: 2px solid #1e6fb8; }
QTabWidget QTabWidget > QTabBar::tab { font-size: 7.5pt; padding: 3px 3px; }
QScrollArea, QScrollArea > QWidget > QWidget { background: #ffffff; border: none; }
QPushButton { background: #ffffff; border: 1px solid #b8c2cc; border-radius: 4px; padding: 5px 8px;
              color: #1b2631; }
QPushButton:hover { background: #eef4fb; border-color: #7fa7d1; }
QPushButton:pressed { background: #dbe8f6; }
QPushButton:disabled { color: #9aa5b1; background: #f3f5f7; border-color: #dde2e7; }
QPushButton[role="start"] { background: #2e7d32; color: white; border: 1px solid #27692a;
                            font-weight: 600; font-size: 8pt; padding: 7px 2px; }
QPushButton[role="start"]:hover { background: #388e3c; }
QPushButton[role="start"]:disabled { background: #a5c9a7; border-color: #a5c9a7; color: #f1f7f1; }
QPushButton#cxButton3 { background: #c62828; color: white; border: 1px solid #a81f1f;
                        font-weight: 600; padding: 5px 1px; }
QPushButton#cxButton3:hover { background: #d84343; }
QLineEdit, QComboBox { border: 1px solid #c3ccd5; border-radius: 3px; padding: 2px 4px;
                       background: #ffffff; min-height: 18px; }
QLineEdit:disabled, QComboBox:disabled { background: #f3f5f7; color: #9aa5b1; }
QLabel[role="caption"] { color: #52606d; }
QLabel[role="status"] { font-weight: 700; font-size: 10pt; background: #ffffff;
                        border-top: 1px solid #cfd6de; border-bottom: 1px solid #cfd6de; }
QFrame#cxGroupBox5 { background: #eef1f4; }
QFrame#bottomPanel { background: #e6eaef; border-top: 1px solid #cfd6de; }
QLabel#serviceStatusLabel { color: #7b8794; font-size: 8pt; }
)");
}

void applyStyle(QWidget& top) {
    top.setStyleSheet(programStyleSheet());
}

MainWindow::MainWindow(app::Application& app, Dispatch dispatch)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      app_(app),
      dispatch_(std::move(dispatch)) {
    auto& form = app_.mainForm();
    setObjectName(qs(form.name()));
    setWindowTitle(qs(form.caption()));
    setFixedSize(kClientWidth, kClientHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* pages = buildPageControl(form.get<app::PageControl>(mc::PageControl), this);
    pages->setFixedSize(kClientWidth, kPageControlHeight);
    // A right click anywhere on the pages offers the settings menu of the page shown.
    pages->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(pages, &QWidget::customContextMenuRequested, this,
                     [this, pages](const QPoint& at) { showSettingsMenu(pages->mapToGlobal(at)); });
    layout->addWidget(pages);

    auto* status = bound(mc::StatusLine, this);
    status->setFixedHeight(24);
    layout->addWidget(status);
    layout->addWidget(buildStopPanel());
    layout->addWidget(buildBottomPanel(), 1);

    applyStyle(*this);

    app_.setScreenRectProvider([this](std::string_view name) -> std::optional<platform::Rect> {
        QWidget* w = widgetOf(name);
        if (w == nullptr) return std::nullopt;
        const QPoint tl = w->mapToGlobal(QPoint(0, 0));
        return platform::Rect{tl.x(), tl.y(), tl.x() + w->width(), tl.y() + w->height()};
    });
    app_.balloonHintChanged.connect([p = QPointer<MainWindow>(this)] {
        if (p) p->showBalloonHint();
    });
    app_.closeRequested.connect([p = QPointer<MainWindow>(this)] {
        if (p) p->close();
    });
    // Key preview: the window sees key releases before its controls.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
}

QWidget* MainWindow::widgetOf(std::string_view controlName) const {
    return findChild<QWidget*>(qs(std::string(controlName)));
}

QWidget* MainWindow::bound(std::string_view controlName, QWidget* parent) {
    auto& control = app_.mainForm().get(controlName);
    QWidget* w = makeBoundWidget(control, dispatch_, parent);
    return w != nullptr ? w : new QWidget(parent);
}

QTabWidget* MainWindow::buildPageControl(app::PageControl& pages, QWidget* parent) {
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(qs(pages.name()));
    tabs->setDocumentMode(false);
    tabs->tabBar()->setExpanding(false);
    tabs->tabBar()->setElideMode(Qt::ElideNone);
    tabs->setUsesScrollButtons(true);
    for (int i = 0; i < pages.pageCount(); ++i)
        tabs->addTab(buildPage(pages.page(i), tabs), qs(pages.page(i).caption));

    QObject::connect(tabs, &QTabWidget::currentChanged, [&pages, d = dispatch_](int index) {
        d([&pages, index] { pages.setActivePage(index); });
    });
    auto refresh = [&pages, t = QPointer<QTabWidget>(tabs)] {
        if (!t) return;
        int shown = 0;
        for (int i = 0; i < pages.pageCount(); ++i) {
            t->setTabVisible(i, pages.tabVisible(i));
            shown += pages.tabVisible(i) ? 1 : 0;
        }
        // The five outer tabs just fit the narrow window; only the developer tab needs scrolling.
        if (pages.name() == app::main_controls::PageControl) t->setUsesScrollButtons(shown > 5);
        if (t->currentIndex() != pages.activePage()) t->setCurrentIndex(pages.activePage());
    };
    pages.changed.connect(refresh);
    refresh();
    return tabs;
}

QWidget* MainWindow::buildPage(const app::PageControl::Page& page, QWidget* parent) {
    if (!page.innerPageControl.empty() && page.controls.empty()) {
        auto* holder = new QWidget(parent);
        auto* l = new QVBoxLayout(holder);
        l->setContentsMargins(3, 4, 3, 3);
        l->addWidget(
            buildPageControl(app_.mainForm().get<app::PageControl>(page.innerPageControl), holder));
        return holder;
    }
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* l = new QVBoxLayout(content);
    l->setContentsMargins(6, 10, 6, 8);
    l->setSpacing(7);
    if (!page.innerPageControl.empty())
        l->addWidget(buildPageControl(app_.mainForm().get<app::PageControl>(page.innerPageControl),
                                      content));
    for (const auto& name : page.controls) {
        QWidget* w = makeBoundWidget(app_.mainForm().get(name), dispatch_, content);
        if (w == nullptr) continue;
        // Each process page leads with its start button.
        if (auto* b = qobject_cast<QPushButton*>(w);
            b != nullptr && name.rfind("cxButton", 0) == 0) {
            for (std::size_t i = 0; i < app::kStartButtonCount; ++i)
                if (app::startButtonName(static_cast<app::StartButton>(i)) == name)
                    b->setProperty("role", "start");
            // The longest captions get a smaller type rather than being cut.
            QFont f = b->font();
            f.setPointSizeF(8);
            f.setBold(true);
            if (QFontMetrics(f).horizontalAdvance(b->text()) > kClientWidth - 40)
                b->setStyleSheet(QStringLiteral("font-size: 7pt;"));
        }
        l->addWidget(w);
    }
    l->addStretch(1);
    scroll->setWidget(content);
    return scroll;
}

QWidget* MainWindow::buildStopPanel() {
    auto* panel = new StopPanel(dispatch_, app_, this);
    panel->setObjectName(qs(std::string(mc::StopPanel)));
    panel->setFixedHeight(kStopPanelHeight);
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(6, 4, 6, 4);
    l->setSpacing(3);
    l->addWidget(bound(mc::StopAfterCatch, panel));
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(bound(mc::StopAll, panel), 1);
    auto* stars = bound(mc::FishStarsButton, panel);
    stars->setFixedWidth(26);
    stars->setToolTip(QStringLiteral("Fish Star Screenshots"));
    row->addWidget(stars);
    l->addLayout(row);
    return panel;
}

QWidget* MainWindow::buildBottomPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("bottomPanel"));
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(6, 4, 6, 3);
    l->setSpacing(2);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(bound(mc::LiveChat, panel), 1);
    auto* help = bound(mc::Help, panel);
    help->setToolTip(QStringLiteral("How to use the program"));
    row->addWidget(help);
    row->addWidget(bound(mc::CapturePage, panel));
    l->addLayout(row);
    // The diagnostic edits appear here when the developer keys show them.
    auto* diagnostics = new QHBoxLayout;
    diagnostics->setSpacing(2);
    for (std::string_view n : {mc::StepTrace, mc::LastMatch, mc::CropX, mc::CropY}) {
        auto* e = bound(n, panel);
        e->setMaximumWidth(60);
        diagnostics->addWidget(e);
    }
    diagnostics->addStretch(1);
    l->addLayout(diagnostics);
    auto* service = bound(mc::ServiceStatus, panel);
    l->addWidget(service);
    return panel;
}

void MainWindow::showSettingsMenu(const QPoint& screen) {
    const auto entries = app_.contextMenuEntries();
    if (entries.empty()) return;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("settingsMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto& entry : entries) {
        if (entry.caption.empty()) {
            menu->addSeparator();
            continue;
        }
        auto* action = menu->addAction(qs(std::string(entry.caption)));
        QObject::connect(action, &QAction::triggered,
                         [d = dispatch_, a = &app_, button = std::string(entry.button)] {
                             d([a, button] { a->contextMenuEntryClicked(button); });
                         });
    }
    menu->popup(screen);
}

void MainWindow::showBalloonHint() {
    const auto& hint = app_.balloonHint();
    if (!hint.visible) {
        QToolTip::hideText();
        return;
    }
    const QString text = QStringLiteral("<b>%1</b><br>%2")
                             .arg(qs(hint.caption).toHtmlEscaped(),
                                  qs(hint.text).toHtmlEscaped().replace(QStringLiteral("\r\n"),
                                                                        QStringLiteral("<br>")));
    QToolTip::showText(QPoint(hint.at.x, hint.at.y), text, this, QRect(), 5000);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyRelease) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w != nullptr && w->window() == this) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (!k->isAutoRepeat()) {
                const int vk = k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F24
                                   ? app::vk::F2 - 1 + (k->key() - Qt::Key_F1)
                                   : 0;
                const app::KeyRelease key{vk, (k->modifiers() & Qt::ControlModifier) != 0,
                                          (k->modifiers() & Qt::ShiftModifier) != 0};
                if (vk != 0) dispatch_([a = &app_, key] { a->FormKeyUp(key); });
            }
        }
    }
    return QWidget::eventFilter(watched, e);
}

void MainWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && !isActiveWindow())
        dispatch_([a = &app_] { a->hideBalloonHint(); });  // FormDeactivate
    QWidget::changeEvent(e);
}

void MainWindow::resizeEvent(QResizeEvent* e) {
    dispatch_([a = &app_] { a->hideBalloonHint(); });
    QWidget::resizeEvent(e);
}

void MainWindow::moveEvent(QMoveEvent* e) {
    dispatch_([a = &app_] { a->hideBalloonHint(); });
    QWidget::moveEvent(e);
}

void MainWindow::closeEvent(QCloseEvent* e) {
    if (!closing_) {
        closing_ = true;
        // Stop whatever runs; its waits unwind, then the program ends.
        app_.cxButton3Click();
        app_.FormDestroy();
        QApplication::quit();
    }
    QWidget::closeEvent(e);
}

}  // namespace brenvale::ui
