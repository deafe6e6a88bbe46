#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "base/image.h"
#include "base/region.h"

namespace brenvale::ui {

// A region drawn over the picture with a short label beside it.
struct CanvasMark {
    base::Region region;
    QString label;
    QColor colour;
};

// A copy of a picture as a Qt image (RGB, no alpha).
[[nodiscard]] QImage toQImage(const base::Image& image);

// Paints one picture, fitted to the widget with its proportions kept. Small pictures are enlarged
// by whole steps without smoothing, so each pixel stays a sharp square; large ones are reduced
// smoothly. Reports the picture pixel under the pointer and, when asked, lets the user drag out a
// region, which it then outlines.
class ImageCanvas final : public QWidget {
public:
    explicit ImageCanvas(QWidget* parent = nullptr);

    void setImage(const base::Image& image);
    [[nodiscard]] const QImage& image() const { return image_; }
    // The outlined region (picture pixels); nothing hides the outline.
    void setRegion(std::optional<base::Region> region);
    // Regions drawn over the picture (a screen's cut places); empty draws none.
    void setMarks(std::vector<CanvasMark> marks);
    [[nodiscard]] const std::vector<CanvasMark>& marks() const { return marks_; }
    // Called with the picture pixel under the pointer, or nothing when it leaves the picture.
    void onHover(std::function<void(std::optional<QPoint>)> f) { hover_ = std::move(f); }
    // Called when the user has dragged out a region; dragging is off until this is set.
    void onRegionDragged(std::function<void(base::Region)> f) { dragged_ = std::move(f); }
    void setPlaceholder(const QString& text);

    // Where the picture lands in the widget, and how much it is enlarged.
    [[nodiscard]] QRectF target() const;
    [[nodiscard]] std::optional<QPoint> pixelAt(QPointF widgetPoint) const;

    [[nodiscard]] QSize sizeHint() const override { return {320, 200}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override;

private:
    [[nodiscard]] base::Region dragRegion(QPoint to) const;

    QImage image_;
    QString placeholder_;
    std::optional<base::Region> region_;
    std::vector<CanvasMark> marks_;
    std::optional<QPoint> dragFrom_;
    std::function<void(std::optional<QPoint>)> hover_;
    std::function<void(base::Region)> dragged_;
};

}  // namespace brenvale::ui
