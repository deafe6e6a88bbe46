#pragma once

#include <QPointer>
#include <QWidget>

#include "app/application.h"
#include "ui/binders.h"

class QTabWidget;

namespace brenvale::ui {

inline constexpr int kClientWidth = 204;
inline constexpr int kClientHeight = 716;
inline constexpr int kPageControlHeight = 584;
inline constexpr int kStopPanelHeight = 56;

// The main window "Brenvale": the page control with every page, the status line, the stop panel
// and the bottom panel, all drawn from the main form. It adds looks only; what a click does is
// the Application's.
class MainWindow final : public QWidget {
public:
    MainWindow(app::Application& app, Dispatch dispatch);
    ~MainWindow() override;

    // The widget of a control of the main form, if it has one.
    [[nodiscard]] QWidget* widgetOf(std::string_view controlName) const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QTabWidget* buildPageControl(app::PageControl& pages, QWidget* parent);
    QWidget* buildPage(const app::PageControl::Page& page, QWidget* parent);
    QWidget* buildStopPanel();
    QWidget* buildBottomPanel();
    QWidget* bound(std::string_view controlName, QWidget* parent);
    void showBalloonHint();
    // The page control's context menu: the settings menu of the page shown, if it has one.
    void showSettingsMenu(const QPoint& screen);

    app::Application& app_;
    Dispatch dispatch_;
    bool closing_ = false;
};

// The look of the whole program: a light, flat style that suits a narrow tool window.
void applyStyle(QWidget& top);
QString programStyleSheet();

}  // namespace brenvale::ui
