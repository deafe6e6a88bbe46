#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/x11/connection.h"
#include "platform/x11/screen_capture.h"
#include "platform/x11/window_system.h"
#include "testbed/xvfb.h"

namespace brenvale::x11test {

// A private Xvfb with the backend's connection, window system and capture on it.
class BackendOnXvfb : public ::testing::Test {
protected:
    // Skips the test when Xvfb is not installed and fails it when the server or the connection
    // cannot start; the caller's SetUp returns when IsSkipped() or HasFatalFailure().
    void startServerAndConnect() {
        std::string why;
        server_ = testbed::Xvfb::start(why);
        if (!server_) {
            if (why == "Xvfb is not installed") GTEST_SKIP() << why;
            FAIL() << why;
        }
        auto c = platform::x11::Connection::open(server_->display());
        ASSERT_TRUE(c.ok()) << c.error().message;
        connection_ = std::move(c).value();
        windows_ = std::make_unique<platform::x11::X11WindowSystem>(connection_);
        capture_ = std::make_unique<platform::x11::X11ScreenCapture>(connection_);
    }

    std::unique_ptr<testbed::Xvfb> server_;
    std::shared_ptr<platform::x11::Connection> connection_;
    std::unique_ptr<platform::x11::X11WindowSystem> windows_;
    std::unique_ptr<platform::x11::X11ScreenCapture> capture_;
};

}  // namespace brenvale::x11test
