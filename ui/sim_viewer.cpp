#include "ui/sim_viewer.h"

#include <QKeyEvent>
#include <QPainter>

#include <cstring>

#include "platform/sim/sim_desktop.h"

namespace brenvale::ui {

namespace {

constexpr int kRefreshMs = 50;  // 20 pictures a second: smooth enough to follow a reel
constexpr int kMaxShownWidth = 1000;

QImage toQImage(const base::Image& image) {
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

// Looks at the desktop and repaints only when what it shows changed: the desktop says when its
// pixels moved on, so an idle game costs a look and nothing more.
void SimViewer::refresh() {
    bool changed = false;
    const auto setStatus = [&](QString text) {
        if (text == status_) return;
        status_ = std::move(text);
        changed = true;
    };
    const auto info = desktop_.info(emulator_);
    if (!info) {
        setStatus(QStringLiteral("The emulator window was closed."));
        if (!frame_.isNull()) {
            frame_ = QImage();
            held_.reset();
            changed = true;
        }
    } else if (info->minimised) {
        setStatus(QStringLiteral("The emulator window is minimised."));
    } else {
        if (!(info->outer == shown_)) {
            shown_ = info->outer;
            held_.reset();
        }
        const auto state = desktop_.captureDesktopInto(shown_, pixels_, held_);
        if (state) {
            // No number means the desktop cannot tell: the picture counts as new.
            if (!held_ || !*state || **state != *held_) {
                frame_ = toQImage(pixels_);
                changed = true;
            }
            held_ = *state;
        } else {
            held_.reset();
        }
        setStatus(QString::fromStdString(info->title));
    }
    const platform::Point pointer = desktop_.cursorPos().valueOr({});
    const bool pressed = desktop_.leftButtonPressed().valueOr(false);
    if (!(pointer == pointer_) || pressed != pressed_) {
        pointer_ = pointer;
        pressed_ = pressed;
        changed = true;
    }
    if (changed) update();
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
