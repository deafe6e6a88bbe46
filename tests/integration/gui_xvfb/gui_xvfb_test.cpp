// One real-window run of the program: `brenvale` on a private Xvfb server opens its main window,
// saves a picture of it and ends by itself.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "testbed/temp_folder.h"
#include "testbed/xvfb.h"
#ifdef BRENVALE_HAVE_X11_BACKEND
#include "platform/x11/x11_platform.h"
#endif
#include "files/image_io.h"

namespace brenvale::guitest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testbed::installed;
using testbed::readBytes;
using testbed::runOnDisplay;
using testbed::TempFolder;
using testbed::Xvfb;

// The main window's client area; a window manager may add a frame around it, none adds more
// than this.
constexpr int kClientWidth = 204;
constexpr int kClientHeight = 716;
constexpr int kFrameAllowance = 40;

TEST(GuiXvfb, ProgramOpensItsMainWindowAndSavesAPictureOfIt) {
    if (!installed("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    std::string error;
    const auto server = Xvfb::start(error);
    ASSERT_NE(server, nullptr) << error;

    TempFolder temp("xvfb");
    const auto data = temp.path() / "Lureline";
    const auto picture = temp.path() / "main.png";
    const auto log = temp.path() / "brenvale.log";
    const auto run = runOnDisplay({BRENVALE_PROGRAM, "--backend", "null", "--data-dir",
                                   data.string(), "--screenshot", picture.string()},
                                  server->display(), log, 60s);
    ASSERT_TRUE(run.started) << "could not start " << BRENVALE_PROGRAM;
    ASSERT_FALSE(run.timedOut) << "still running after 60 s:\n" << readBytes(log);
    EXPECT_EQ(run.exitCode, 0) << readBytes(log);

    const auto image = files::readPng(picture);
    ASSERT_TRUE(image) << image.error() << "\n" << readBytes(log);
    EXPECT_GE(image.value().width(), kClientWidth);
    EXPECT_LE(image.value().width(), kClientWidth + kFrameAllowance);
    EXPECT_GE(image.value().height(), kClientHeight);
    EXPECT_LE(image.value().height(), kClientHeight + kFrameAllowance);
}

#ifdef BRENVALE_HAVE_X11_BACKEND
// With no options the program plays on the X11 desktop, where a second copy is turned away with
// "The program is already running." while the first runs.
TEST(GuiXvfb, ABareSecondCopyOnTheSameDesktopIsTurnedAway) {
    if (!installed("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    std::string error;
    const auto server = Xvfb::start(error);
    ASSERT_NE(server, nullptr) << error;
    TempFolder temp("xvfb");
    // The lock lives in the runtime folder: a private one, so no other run interferes.
    setenv("XDG_RUNTIME_DIR", temp.path().c_str(), 1);
    const auto data = (temp.path() / "Lureline").string();

    auto desktop = platform::x11::makeX11Platform(server->display(), [](auto f) { f(); });
    ASSERT_TRUE(desktop) << desktop.error().message;
    auto& windows = *desktop.value().windows;
    const auto shown = [&](const char* title) { return windows.findByTitle(title).has_value(); };

    testbed::DisplayClient first(server->display(), {BRENVALE_PROGRAM, "--data-dir", data},
                                 temp.path() / "first.log");
    ASSERT_TRUE(testbed::waitUntil([&] { return shown("Brenvale"); }, 30s))
        << readBytes(temp.path() / "first.log");
    testbed::DisplayClient second(server->display(), {BRENVALE_PROGRAM, "--data-dir", data},
                                  temp.path() / "second.log");
    EXPECT_TRUE(testbed::waitUntil([&] { return shown("Application error"); }, 30s))
        << readBytes(temp.path() / "second.log");
}
#endif

}  // namespace
}  // namespace brenvale::guitest
