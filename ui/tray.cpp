#include "ui/tray.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace brenvale::ui {

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 64}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal s = size;
        p.setBrush(QColor(0x1e, 0x6f, 0xb8));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
        QPen hook(Qt::white, s / 10.0, Qt::SolidLine, Qt::RoundCap);
        p.setPen(hook);
        p.setBrush(Qt::NoBrush);
        QPainterPath path;
        path.moveTo(s * 0.55, s * 0.18);
        path.lineTo(s * 0.55, s * 0.62);
        path.arcTo(QRectF(s * 0.27, s * 0.48, s * 0.28, s * 0.28), 0, -180);
        p.drawPath(path);
        p.drawLine(QPointF(s * 0.27, s * 0.62), QPointF(s * 0.34, s * 0.54));
        icon.addPixmap(pm);
    }
    return icon;
}

Tray::Tray(app::Application& app, Dispatch dispatch) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    menu_ = std::make_unique<QMenu>();
    for (std::size_t i = 0; i < app::kTrayMenu.size(); ++i) {
        const auto& entry = app::kTrayMenu[i];
        if (entry.kind == app::TrayEntry::Kind::Separator) {
            menu_->addSeparator();
            continue;
        }
        auto* action = menu_->addAction(qs(std::string(entry.caption)));
        QObject::connect(action, &QAction::triggered,
                         [&app, dispatch, i] { dispatch([&app, i] { app.trayEntryClicked(i); }); });
    }
    icon_ = std::make_unique<QSystemTrayIcon>(programIcon());
    icon_->setToolTip(QStringLiteral("Brenvale"));
    icon_->setContextMenu(menu_.get());
    icon_->show();
}

Tray::~Tray() = default;

}  // namespace brenvale::ui
