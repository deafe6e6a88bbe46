#include "ui/sim_viewer.h"

#include <QKeyEvent>
#include <QPainter>

#include <cstring>

#include "platform/sim/sim_desktop.h"

namespace brenvale::ui {

namespace {

constexpr int kRefreshMs = 50;  // 20 pictures a second: smooth enough to follow a reel
constexpr int kMaxShownWidth = 1000;

QImage toQImage(const vision::Image& image) {
    QImage out(image.width(), image.height(), QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(out.scanLine(y), image.row(y), static_cast<std::size_t>(image.width()) * 3);
    return out;
}

}  // namespace

SimViewer::SimViewer(platform::sim::SimDesktop& desktop, platform::WindowHandle emulator,
                     QWidget* parent)
    : QWidget(parent), desktop_(desktop), emulator_(emulator) {
    setWindowTitle(QStringLiteral("Simulated emulator - Brenvale"));
    setFocusPolicy(Qt::StrongFocus);
    resize(kMaxShownWidth, kMaxShownWidth * 760 / 1314 + 24);
    connect(&timer_, &QTimer::timeout, this, [this] { refresh(); });
    timer_.start(kRefreshMs);
    refresh();
}

void SimViewer::refresh() {
    const auto info = desktop_.info(emulator_);
    if (!info) {
        status_ = QStringLiteral("The emulator window was closed.");
        frame_ = QImage();
    } else if (info->minimised) {
        status_ = QStringLiteral("The emulator window is minimised.");
    } else {
        shown_ = info->outer;
        if (auto pixels = desktop_.captureDesktop(shown_)) frame_ = toQImage(*pixels);
        status_ = QString::fromStdString(info->title);
    }
    pointer_ = desktop_.cursorPos().valueOr({});
    pressed_ = desktop_.leftButtonPressed().valueOr(false);
    update();
}

void SimViewer::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(32, 34, 38));
    const QRect status(0, height() - 22, width(), 22);
    p.setPen(QColor(220, 220, 220));
    p.drawText(status.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, status_);
    if (frame_.isNull()) return;

    const QRect area(0, 0, width(), height() - status.height());
    const QSize fitted = frame_.size().scaled(area.size(), Qt::KeepAspectRatio);
    const QRect target(area.x() + (area.width() - fitted.width()) / 2, area.y(), fitted.width(),
                       fitted.height());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, frame_);

    // The program's pointer, in the same scale.
    const double sx = static_cast<double>(target.width()) / frame_.width();
    const double sy = static_cast<double>(target.height()) / frame_.height();
    const QPointF at(target.x() + (pointer_.x - shown_.left) * sx,
                     target.y() + (pointer_.y - shown_.top) * sy);
    if (!target.contains(at.toPoint())) return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 64, 64), 2));
    p.setBrush(pressed_ ? QColor(255, 64, 64, 160) : Qt::NoBrush);
    p.drawEllipse(at, 7, 7);
}

void SimViewer::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        desktop_.pressHotKey(0x70 + (key - Qt::Key_F1));  // VK_F1 is 0x70
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace brenvale::ui
