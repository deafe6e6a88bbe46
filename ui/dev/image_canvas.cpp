#include "ui/dev/image_canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace brenvale::ui {

QImage toQImage(const base::Image& image) {
    if (image.empty()) return {};
    QImage out(image.width(), image.height(), QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(out.scanLine(y), image.row(y), static_cast<std::size_t>(image.width()) * 3);
    return out;
}

ImageCanvas::ImageCanvas(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setMinimumSize(64, 48);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ImageCanvas::setImage(const base::Image& image) {
    image_ = toQImage(image);
    update();
}

void ImageCanvas::setRegion(std::optional<base::Region> region) {
    region_ = region;
    update();
}

void ImageCanvas::setMarks(std::vector<CanvasMark> marks) {
    marks_ = std::move(marks);
    update();
}

void ImageCanvas::setPlaceholder(const QString& text) {
    placeholder_ = text;
    update();
}

QRectF ImageCanvas::target() const {
    if (image_.isNull()) return {};
    const double fit = std::min(static_cast<double>(width()) / image_.width(),
                                static_cast<double>(height()) / image_.height());
    // Enlarge by whole steps so every pixel is the same square; reduce freely.
    const double scale = fit >= 1.0 ? std::floor(fit) : fit;
    const QSizeF size(image_.width() * scale, image_.height() * scale);
    return {QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

std::optional<QPoint> ImageCanvas::pixelAt(QPointF p) const {
    const QRectF t = target();
    if (t.isEmpty() || !t.contains(p)) return std::nullopt;
    const double scale = t.width() / image_.width();
    const int x = std::clamp(static_cast<int>((p.x() - t.left()) / scale), 0, image_.width() - 1);
    const int y = std::clamp(static_cast<int>((p.y() - t.top()) / scale), 0, image_.height() - 1);
    return QPoint(x, y);
}

void ImageCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Dark));
    if (image_.isNull()) {
        p.setPen(palette().color(QPalette::BrightText));
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, placeholder_);
        return;
    }
    const QRectF t = target();
    p.setRenderHint(QPainter::SmoothPixmapTransform, t.width() < image_.width());
    p.drawImage(t, image_);
    const double scale = t.width() / image_.width();
    auto onWidget = [&t, scale](const base::Region& r) {
        return QRectF(t.left() + r.x * scale, t.top() + r.y * scale, r.width() * scale,
                      r.height() * scale)
            .adjusted(-1, -1, 0, 0);
    };
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const CanvasMark& m : marks_) {
        const QRectF r = onWidget(m.region);
        p.setPen(QPen(m.colour, 1));
        p.drawRect(r);
        p.drawText(r.bottomLeft() + QPointF(0, p.fontMetrics().ascent() + 1), m.label);
    }
    if (region_ && !region_->empty()) {
        p.setPen(QPen(QColor(255, 64, 160), 1));
        p.drawRect(onWidget(*region_));
    }
}

base::Region ImageCanvas::dragRegion(QPoint to) const {
    const QPoint a = *dragFrom_;
    return {std::min(a.x(), to.x()), std::min(a.y(), to.y()), std::max(a.x(), to.x()) + 1,
            std::max(a.y(), to.y()) + 1};
}

void ImageCanvas::mouseMoveEvent(QMouseEvent* e) {
    const auto px = pixelAt(e->position());
    if (hover_) hover_(px);
    if (dragFrom_ && px) setRegion(dragRegion(*px));
}

void ImageCanvas::mousePressEvent(QMouseEvent* e) {
    if (!dragged_ || e->button() != Qt::LeftButton) return;
    dragFrom_ = pixelAt(e->position());
}

void ImageCanvas::mouseReleaseEvent(QMouseEvent* e) {
    if (!dragFrom_ || e->button() != Qt::LeftButton) return;
    if (const auto px = pixelAt(e->position())) {
        const auto r = dragRegion(*px);
        setRegion(r);
        dragged_(r);
    }
    dragFrom_.reset();
}

void ImageCanvas::leaveEvent(QEvent*) {
    if (hover_) hover_(std::nullopt);
}

}  // namespace brenvale::ui
