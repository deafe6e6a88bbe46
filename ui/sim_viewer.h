#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <optional>

#include "base/image.h"
#include "platform/platform.h"

namespace brenvale::platform::sim {
class SimDesktop;
}

namespace brenvale::ui {

// The simulated emulator in a window of its own, so a person sees what the program sees and does:
// the desktop's pixels around the emulator window (whatever lies over it shows too), the pointer
// the program moves, filled while the left button is held. The function keys pressed here reach
// the program as the simulated desktop's hot keys.
class SimViewer final : public QWidget {
public:
    SimViewer(platform::sim::SimDesktop& desktop, platform::WindowHandle emulator,
              QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();

    platform::sim::SimDesktop& desktop_;
    platform::WindowHandle emulator_;
    QTimer timer_;
    base::Image pixels_;                 // the desktop as last looked at
    std::optional<std::uint64_t> held_;  // the desktop's state those pixels show
    QImage frame_;
    platform::Rect shown_;  // the screen rectangle frame_ shows
    platform::Point pointer_;
    bool pressed_ = false;
    QString status_;
};

}  // namespace brenvale::ui
