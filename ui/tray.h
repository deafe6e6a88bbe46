#pragma once

#include <QIcon>

#include <memory>

#include "app/application.h"
#include "ui/binders.h"

class QSystemTrayIcon;
class QMenu;

namespace brenvale::ui {

// The program's own icon, drawn rather than shipped: a hook on a round badge.
QIcon programIcon();

// The tray icon and its menu. Where the desktop has no tray the program runs without one.
class Tray {
public:
    Tray(app::Application& app, Dispatch dispatch);
    ~Tray();
    [[nodiscard]] bool available() const { return icon_ != nullptr; }

private:
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> icon_;
};

}  // namespace brenvale::ui
