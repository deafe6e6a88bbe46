// The X11 backend under a real window manager (Openbox): frames, EWMH stacking, minimised state.
// Skipped when Xvfb or Openbox is not installed.

#include <gtest/gtest.h>

#include "platform/x11/connection.h"
#include "platform/x11/screen_capture.h"
#include "platform/x11/window_system.h"
#include "platform/x11/xlib.h"
#include "testbed/test_pattern.h"
#include "testbed/test_windows.h"
#include "tests/integration/x11/backend_fixture.h"

namespace brenvale::platform::x11 {
namespace {

using testbed::DisplayClient;
using testbed::TestWindow;
using testbed::waitUntil;

class X11UnderWindowManager : public x11test::BackendOnXvfb {
protected:
    void SetUp() override {
        if (!testbed::installed("openbox")) GTEST_SKIP() << "Openbox is not installed";
        startServerAndConnect();
        if (IsSkipped() || HasFatalFailure()) return;
        // The packaged defaults, whatever the user's own files say.
        wm_ = std::make_unique<DisplayClient>(
            server_->display(), std::vector<std::string>{"openbox", "--sm-disable", "--config-file",
                                                         "/etc/xdg/openbox/rc.xml"});
        ASSERT_TRUE(wm_->started());
        ASSERT_TRUE(managerReady()) << "Openbox did not come up";
    }

    // Openbox announces itself before it is ready and may drop a window mapped in between, so
    // map a probe window until the manager has adopted it (it sets WM_STATE).
    bool managerReady() {
        Display* d = connection_->display();
        const Window probe = XCreateSimpleWindow(d, connection_->root(), 0, 0, 10, 10, 0, 0, 0);
        const Atom wmState = connection_->atom("WM_STATE");
        bool adopted = false;
        for (int attempt = 0; attempt < 20 && !adopted; ++attempt) {
            XMapWindow(d, probe);
            XSync(d, False);
            adopted = waitUntil(
                [&] {
                    Atom type = 0;
                    int format = 0;
                    unsigned long count = 0, after = 0;
                    unsigned char* data = nullptr;
                    XGetWindowProperty(d, probe, wmState, 0, 2, False, wmState, &type, &format,
                                       &count, &after, &data);
                    if (data != nullptr) XFree(data);
                    return count > 0;
                },
                std::chrono::milliseconds(250));
            if (!adopted) {
                XUnmapWindow(d, probe);
                XSync(d, False);
            }
        }
        XDestroyWindow(d, probe);
        XSync(d, False);
        return adopted;
    }

    std::unique_ptr<TestWindow> openWindow(const std::string& title, int w, int h) {
        auto window = std::make_unique<TestWindow>(server_->display(), title, 50, 50, w, h);
        EXPECT_TRUE(window->ready()) << title;
        EXPECT_TRUE(waitUntil([&] { return windows_->findByTitle(title).has_value(); }));
        return window;
    }

    Rect outerOf(WindowHandle h) { return windows_->info(h).value_or(WindowInfo{}).outer; }

    // Where the client's own pixels start, relative to the outer rectangle.
    Point clientOffset(const WindowInfo& w) {
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(connection_->display(), static_cast<Window>(w.handle),
                              connection_->root(), 0, 0, &x, &y, &child);
        return {x - w.outer.left, y - w.outer.top};
    }

    std::unique_ptr<DisplayClient> wm_;
};

TEST_F(X11UnderWindowManager, OuterRectangleIncludesTheFrame) {
    auto window = openWindow("Framed", 300, 200);
    ASSERT_TRUE(windows_->findByTitle("Framed").has_value());
    const WindowInfo w = *windows_->findByTitle("Framed");
    EXPECT_FALSE(w.minimised);
    const Point inside = clientOffset(w);
    EXPECT_GT(inside.y, 0) << "a title bar above the client";
    EXPECT_GE(w.outer.width(), 300 + inside.x);
    EXPECT_GE(w.outer.height(), 200 + inside.y);

    // The frame's pixels come with the window's; the client's part shows the picture.
    auto image = capture_->captureWindowRect(w.handle, {0, 0, w.outer.width(), w.outer.height()});
    ASSERT_TRUE(image.ok()) << image.error().message;
    for (Point p : {Point{0, 0}, Point{299, 199}, Point{123, 45}}) {
        const auto c = testbed::patternAt(p.x, p.y);
        EXPECT_EQ(image->pixel(inside.x + p.x, inside.y + p.y), (base::Rgb{c.r, c.g, c.b}));
    }
}

TEST_F(X11UnderWindowManager, ResizeSetsTheOuterSizeAndMoveTheOuterCorner) {
    auto window = openWindow("Managed size", 300, 200);
    ASSERT_TRUE(windows_->findByTitle("Managed size").has_value());
    const WindowHandle h = windows_->findByTitle("Managed size")->handle;
    const Rect before = outerOf(h);
    ASSERT_TRUE(windows_->resize(h, 420, 330).ok());
    EXPECT_TRUE(waitUntil([&] {
        const Rect r = outerOf(h);
        return r.width() == 420 && r.height() == 330;
    })) << outerOf(h).width()
        << "x" << outerOf(h).height();
    EXPECT_EQ(outerOf(h).left, before.left);
    EXPECT_EQ(outerOf(h).top, before.top);

    ASSERT_TRUE(windows_->move(h, 200, 150).ok());
    EXPECT_TRUE(waitUntil([&] {
        const Rect r = outerOf(h);
        return r.left == 200 && r.top == 150;
    })) << outerOf(h).left
        << "," << outerOf(h).top;
}

TEST_F(X11UnderWindowManager, StackingComesFromTheManagersList) {
    auto a = openWindow("Managed A", 200, 150);
    auto b = openWindow("Managed B", 200, 150);
    const auto order = [&] {
        std::vector<std::string> titles;
        for (const auto& w : windows_->topLevelWindows()) titles.push_back(w.title);
        return titles;
    };
    EXPECT_TRUE(waitUntil([&] {
        return order() == std::vector<std::string>{"Managed B", "Managed A"};
    })) << ::testing::PrintToString(order());
    ASSERT_TRUE(windows_->findByTitle("Managed A").has_value());
    ASSERT_TRUE(windows_->bringToTop(windows_->findByTitle("Managed A")->handle).ok());
    EXPECT_TRUE(waitUntil([&] {
        return order() == std::vector<std::string>{"Managed A", "Managed B"};
    }));
}

TEST_F(X11UnderWindowManager, IconifiedWindowIsListedAsMinimised) {
    auto window = openWindow("To the tray", 200, 150);
    ASSERT_TRUE(windows_->findByTitle("To the tray").has_value());
    const WindowHandle h = windows_->findByTitle("To the tray")->handle;
    XIconifyWindow(connection_->display(), static_cast<Window>(h), connection_->screen());
    XFlush(connection_->display());
    EXPECT_TRUE(waitUntil([&] {
        auto i = windows_->info(h);
        return i && i->minimised;
    }));
    EXPECT_NE(windows_->windowAt({60, 60}), h);
    EXPECT_FALSE(capture_->captureWindowRect(h, {0, 0, 10, 10}).ok());
}

}  // namespace
}  // namespace brenvale::platform::x11
