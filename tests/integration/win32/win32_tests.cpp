// The Windows backend against real windows of other processes, run under Wine on Xvfb in CI.
//
// Where Wine differs from Windows the tests say so. Wine (8.0) has no window composition:
// PrintWindow of another process's window leaves the copy untouched (the backend notices and falls
// back to the window DC), and the window DC of a covered window shows what covers it. PrintWindow
// of a window of the same process works, so that path is proven on a window of the test's own.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <functional>
#include <mutex>
#include <random>
#include <regex>
#include <thread>
#include <vector>

#include "files/image_io.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/still_game.h"
#include "platform/win32/code_trust.h"
#include "platform/win32/screen_capture.h"
#include "platform/win32/system_services.h"
#include "platform/win32/win32_platform.h"
#include "runtime/virtual_runtime.h"
#include "testbed/test_pattern.h"
#include "tests/integration/win32/test_windows.h"
#include "vision/template_library.h"

namespace brenvale::win32test {
namespace {

using platform::Point;
using platform::Rect;
namespace fs = std::filesystem;

base::Image pattern(int x0, int y0, int width, int height) {
    base::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto p = testbed::patternAt(x0 + x, y0 + y);
            image.setPixel(x, y, base::Rgb{p.r, p.g, p.b});
        }
    return image;
}

platform::WindowHandle handleOf(HWND w) {
    return static_cast<platform::WindowHandle>(reinterpret_cast<std::uintptr_t>(w));
}

Point clientOrigin(HWND w) {
    POINT p{0, 0};
    ClientToScreen(w, &p);
    return {p.x, p.y};
}

bool underWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// A frameless window of this process, on a thread of its own, painting the test pattern (and
// answering WM_PRINTCLIENT as a window must for PrintWindow).
class OwnWindow {
public:
    OwnWindow(int x, int y, int width, int height) {
        thread_ = std::thread([=, this] {
            WNDCLASSEXW cls{};
            cls.cbSize = sizeof cls;
            cls.lpfnWndProc = proc;
            cls.hInstance = GetModuleHandleW(nullptr);
            cls.lpszClassName = L"BrenvaleOwnTestWindow";
            RegisterClassExW(&cls);
            window_ = CreateWindowExW(0, cls.lpszClassName, L"own window", WS_POPUP, x, y, width,
                                      height, nullptr, nullptr, cls.hInstance, nullptr);
            ShowWindow(window_, SW_SHOWNORMAL);
            UpdateWindow(window_);
            ready_ = true;
            MSG m;
            while (GetMessageW(&m, nullptr, 0, 0) > 0) DispatchMessageW(&m);
        });
        waitUntil([this] { return ready_.load(); });
    }
    ~OwnWindow() {
        PostMessageW(window_, WM_CLOSE, 0, 0);
        thread_.join();
    }
    OwnWindow(const OwnWindow&) = delete;
    OwnWindow& operator=(const OwnWindow&) = delete;
    [[nodiscard]] HWND hwnd() const { return window_; }

private:
    static void paint(HWND w, HDC dc) {
        RECT r{};
        GetClientRect(w, &r);
        std::vector<std::uint32_t> bits(static_cast<std::size_t>(r.right) * r.bottom);
        for (int y = 0; y < r.bottom; ++y)
            for (int x = 0; x < r.right; ++x) {
                const auto p = testbed::patternAt(x, y);
                bits[static_cast<std::size_t>(y) * r.right + x] =
                    (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b;
            }
        BITMAPINFO info{};
        info.bmiHeader = {
            sizeof(BITMAPINFOHEADER), r.right, -r.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(r.right), static_cast<DWORD>(r.bottom), 0, 0,
                          0, static_cast<UINT>(r.bottom), bits.data(), &info, DIB_RGB_COLORS);
    }
    static LRESULT CALLBACK proc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
            case WM_PAINT: {
                PAINTSTRUCT ps;
                paint(w, BeginPaint(w, &ps));
                EndPaint(w, &ps);
                return 0;
            }
            case WM_PRINTCLIENT:
                paint(w, reinterpret_cast<HDC>(wParam));
                return 0;
            case WM_DESTROY:
                PostQuitMessage(0);
                return 0;
            default:
                return DefWindowProcW(w, message, wParam, lParam);
        }
    }

    std::thread thread_;
    HWND window_ = nullptr;
    std::atomic<bool> ready_{false};
};

fs::path tempFile(const std::string& name) {
    return fs::temp_directory_path() /
           ("brenvale-" + std::to_string(std::random_device{}()) + "-" + name);
}

class Win32Backend : public ::testing::Test {
protected:
    void SetUp() override {
        auto made = platform::win32::makeWin32Platform([this](std::function<void()> f) {
            const std::lock_guard lock(mutex_);
            posted_.push_back(std::move(f));
        });
        ASSERT_TRUE(made) << made.error().message;
        p_ = std::move(made).value();
    }

    // Runs what the backend posted to the program's thread; true when something ran.
    bool runPosted() {
        std::vector<std::function<void()>> now;
        {
            const std::lock_guard lock(mutex_);
            now.swap(posted_);
        }
        for (auto& f : now) f();
        return !now.empty();
    }

    void foreground(HWND w) {
        SetForegroundWindow(w);
        waitUntil([&] { return GetForegroundWindow() == w; });
    }

    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
    platform::Platform p_;
};

TEST_F(Win32Backend, ListsWindowsTopFirstWithTitlesAndMinimisedState) {
    const TestWindow ld({"LDPlayer", 40, 40, 300, 200});
    const TestWindow bs({"BlueStacks App Player", 80, 80, 300, 200});
    ASSERT_TRUE(ld.hwnd() && bs.hwnd());
    auto order = [&] {
        std::vector<std::string> titles;
        for (const auto& w : p_.windows->topLevelWindows()) titles.push_back(w.title);
        const auto at = [&](const char* t) {
            return std::find(titles.begin(), titles.end(), t) - titles.begin();
        };
        return std::pair{at("BlueStacks App Player"), at("LDPlayer")};
    };
    auto [bsAt, ldAt] = order();
    ASSERT_LT(std::max(bsAt, ldAt), static_cast<long long>(p_.windows->topLevelWindows().size()));
    EXPECT_LT(bsAt, ldAt) << "the window shown last is on top";

    ASSERT_TRUE(p_.windows->bringToTop(handleOf(ld.hwnd())));
    std::tie(bsAt, ldAt) = order();
    EXPECT_LT(ldAt, bsAt);

    const auto found = p_.windows->findByTitle("LDPlayer");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->handle, handleOf(ld.hwnd()));
    EXPECT_FALSE(found->minimised);
    ShowWindow(ld.hwnd(), SW_MINIMIZE);
    EXPECT_TRUE(waitUntil([&] { return p_.windows->info(found->handle)->minimised; }));
    EXPECT_FALSE(p_.windows->findByTitle("LDPlayer "));
}

TEST_F(Win32Backend, ResizeKeepsTheCornerAndMoveMovesIt) {
    const TestWindow w({"MEmu test (MEmu", 60, 70, 320, 240});
    const auto h = handleOf(w.hwnd());
    const Rect before = p_.windows->info(h)->outer;
    ASSERT_TRUE(p_.windows->resize(h, 400, 300));
    const Rect resized = p_.windows->info(h)->outer;
    EXPECT_EQ(resized.left, before.left);
    EXPECT_EQ(resized.top, before.top);
    EXPECT_EQ(resized.right - resized.left, 400);
    EXPECT_EQ(resized.bottom - resized.top, 300);
    ASSERT_TRUE(p_.windows->move(h, 150, 120));
    const Rect moved = p_.windows->info(h)->outer;
    EXPECT_EQ(moved.left, 150);
    EXPECT_EQ(moved.top, 120);
    EXPECT_EQ(moved.right - moved.left, 400);
    // A window that is gone is an error, not a crash.
    const auto gone = handleOf(reinterpret_cast<HWND>(0x7ffff0));
    EXPECT_FALSE(p_.windows->resize(gone, 10, 10));
    EXPECT_FALSE(p_.windows->info(gone));
    EXPECT_FALSE(p_.capture->captureWindowRect(gone, Rect{0, 0, 10, 10}));
}

TEST_F(Win32Backend, OwnerPathFileVersionAndTheWindowAtAPoint) {
    const TestWindow w({"LDPlayer-9", 100, 100, 300, 200});
    const auto path = p_.windows->processExecutablePath(handleOf(w.hwnd()));
    ASSERT_TRUE(path) << path.error().message;
    std::string lower = *path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_TRUE(lower.ends_with("win32_test_window.exe")) << *path;
    const auto version = p_.windows->fileVersion(*path);
    ASSERT_TRUE(version) << version.error().message;
    EXPECT_EQ(*version, "9.0.1.5");
    EXPECT_FALSE(p_.windows->fileVersion(*path + ".missing"));
    // The program's own executables carry their version the same way.
    EXPECT_EQ(p_.windows->fileVersion(BRENVALE_CLI).valueOr(""), BRENVALE_VERSION);

    const Point inside = clientOrigin(w.hwnd());
    EXPECT_EQ(p_.windows->windowAt({inside.x + 10, inside.y + 10}), handleOf(w.hwnd()));
}

TEST_F(Win32Backend, BothCapturesEqualWhatTheWindowPainted) {
    const TestWindow w({"capture target", 100, 120, 240, 160, true});
    ASSERT_TRUE(w.hwnd());
    const base::Image painted = pattern(0, 0, 240, 160);

    const auto desktop = p_.capture->captureDesktop(Rect{100, 120, 340, 280});
    ASSERT_TRUE(desktop) << desktop.error().message;
    EXPECT_TRUE(*desktop == painted);
    base::Image into(5, 5);
    ASSERT_TRUE(p_.capture->captureDesktopInto(Rect{100, 120, 340, 280}, into, std::nullopt));
    EXPECT_TRUE(into == painted);

    auto& capture = static_cast<platform::win32::Win32ScreenCapture&>(*p_.capture);
    const auto viaDc = capture.captureWindowRectBy(handleOf(w.hwnd()), Rect{0, 0, 240, 160},
                                                   platform::win32::SurfaceMethod::WindowDc);
    ASSERT_TRUE(viaDc) << viaDc.error().message;
    EXPECT_TRUE(*viaDc == painted);
    const auto own = p_.capture->captureWindowRect(handleOf(w.hwnd()), Rect{0, 0, 240, 160});
    ASSERT_TRUE(own) << own.error().message;
    EXPECT_TRUE(*own == painted);
    if (underWine()) {
        // Wine: PrintWindow of another process's window draws nothing; the fallback took over.
        EXPECT_EQ(capture.lastSurfaceMethod(), platform::win32::SurfaceMethod::WindowDc);
    } else {
        EXPECT_EQ(capture.lastSurfaceMethod(), platform::win32::SurfaceMethod::PrintWindow);
    }

    // A rectangle reaching past the window: the part on the window, black beyond.
    const auto edge = p_.capture->captureWindowRect(handleOf(w.hwnd()), Rect{200, 140, 260, 180});
    ASSERT_TRUE(edge);
    ASSERT_EQ(edge->width(), 60);
    EXPECT_EQ(edge->pixel(10, 5), painted.pixel(210, 145));
    EXPECT_EQ(edge->pixel(50, 30), base::Rgb{});
}

TEST_F(Win32Backend, PrintWindowCopiesTheWindowsOwnPaint) {
    const OwnWindow w(400, 200, 180, 120);
    ASSERT_TRUE(w.hwnd());
    auto& capture = static_cast<platform::win32::Win32ScreenCapture&>(*p_.capture);
    const auto copy = capture.captureWindowRectBy(handleOf(w.hwnd()), Rect{10, 20, 150, 100},
                                                  platform::win32::SurfaceMethod::PrintWindow);
    ASSERT_TRUE(copy) << copy.error().message;
    EXPECT_TRUE(*copy == pattern(10, 20, 140, 80));
}

TEST_F(Win32Backend, ACoveredWindowIsCapturedFromItsOwnSurface) {
    const TestWindow target({"covered target", 300, 300, 200, 120, true});
    const TestWindow cover({"cover", 350, 320, 200, 200, true});
    ASSERT_TRUE(target.hwnd() && cover.hwnd());
    const base::Image painted = pattern(0, 0, 200, 120);
    // The cover is shown once the X server has drawn it.
    platform::Result<base::Image> shown = base::Image();
    EXPECT_TRUE(waitUntil([&] {
        shown = p_.capture->captureDesktop(Rect{300, 300, 500, 420});
        return shown && !(*shown == painted);
    })) << "the desktop shows the cover";
    ASSERT_TRUE(shown);
    const auto own = p_.capture->captureWindowRect(handleOf(target.hwnd()), Rect{0, 0, 200, 120});
    ASSERT_TRUE(own) << own.error().message;
    auto& capture = static_cast<platform::win32::Win32ScreenCapture&>(*p_.capture);
    if (underWine()) {
        // Wine: only the window DC is left; without composition its covered part is not the
        // window's paint (a real Windows desktop must be tried for covered emulators). The part
        // left uncovered is the window's own.
        EXPECT_EQ(capture.lastSurfaceMethod(), platform::win32::SurfaceMethod::WindowDc);
        EXPECT_EQ(own->pixel(20, 100), painted.pixel(20, 100));
        EXPECT_EQ(own->pixel(150, 10), painted.pixel(150, 10));
    } else {
        EXPECT_EQ(capture.lastSurfaceMethod(), platform::win32::SurfaceMethod::PrintWindow);
        EXPECT_TRUE(*own == painted);
    }
}

TEST_F(Win32Backend, ClicksDragsAndKeysArriveAtClientPoints) {
    const TestWindow w({"input target", 200, 150, 300, 200});
    ASSERT_TRUE(w.hwnd());
    foreground(w.hwnd());
    const Point o = clientOrigin(w.hwnd());
    auto& input = *p_.input;
    ASSERT_TRUE(input.setCursorPos({o.x + 30, o.y + 40}));
    EXPECT_EQ(input.cursorPos()->x, o.x + 30);
    ASSERT_TRUE(input.leftButtonDown());
    EXPECT_TRUE(waitUntil([&] { return input.leftButtonPressed().valueOr(false); }));
    ASSERT_TRUE(input.leftButtonUp());
    EXPECT_TRUE(w.logged("down 30 40"));
    EXPECT_TRUE(w.logged("up 30 40"));

    // Each step waits for the window to see the one before, as a person's drag would: a busy
    // desktop may otherwise fold the move into the release.
    ASSERT_TRUE(input.setCursorPos({o.x + 10, o.y + 10}));
    ASSERT_TRUE(input.leftButtonDown());
    EXPECT_TRUE(w.logged("down 10 10"));
    ASSERT_TRUE(input.setCursorPos({o.x + 20, o.y + 25}));
    EXPECT_TRUE(w.logged("drag 20 25"));
    ASSERT_TRUE(input.leftButtonUp());
    EXPECT_TRUE(w.logged("up 20 25"));

    const platform::KeyStroke escape{VK_ESCAPE, input.scanCodeFor(VK_ESCAPE), false};
    EXPECT_EQ(escape.scanCode, 1);
    ASSERT_TRUE(input.keyDown(escape));
    ASSERT_TRUE(input.keyUp(escape));
    EXPECT_TRUE(w.logged("keydown 27 1 0"));
    EXPECT_TRUE(w.logged("keyup 27 1 0"));
    const platform::KeyStroke right{VK_RIGHT, input.scanCodeFor(VK_RIGHT), true};
    ASSERT_TRUE(input.keyDown(right));
    ASSERT_TRUE(input.keyUp(right));
    EXPECT_TRUE(w.logged("keydown 39 77 1"));

    const auto a = input.keyForCharacter(U'A');
    ASSERT_TRUE(a);
    EXPECT_EQ(a->virtualKey, 'A');
    EXPECT_TRUE(a->shift);
}

TEST_F(Win32Backend, BackgroundInputReachesACoveredWindowAndLeavesThePointer) {
    const TestWindow target({"Nox background", 300, 300, 300, 200});
    const TestWindow cover({"cover window", 320, 330, 300, 200});
    ASSERT_TRUE(target.hwnd() && cover.hwnd());
    auto& input = *p_.input;
    ASSERT_TRUE(SetCursorPos(5, 5));
    input.aimAt(handleOf(target.hwnd()));
    ASSERT_TRUE(input.playInBackground(true));
    EXPECT_TRUE(input.playsInBackground());
    const Point o = clientOrigin(target.hwnd());
    ASSERT_TRUE(input.setCursorPos({o.x + 50, o.y + 60}));
    ASSERT_TRUE(input.leftButtonDown());
    EXPECT_TRUE(input.leftButtonPressed().valueOr(false));
    ASSERT_TRUE(input.setCursorPos({o.x + 70, o.y + 60}));
    ASSERT_TRUE(input.leftButtonUp());
    ASSERT_TRUE(input.keyDown({VK_ESCAPE, 1, false}));
    ASSERT_TRUE(input.keyUp({VK_ESCAPE, 1, false}));
    EXPECT_TRUE(target.logged("down 50 60"));
    EXPECT_TRUE(target.logged("drag 70 60"));
    EXPECT_TRUE(target.logged("up 70 60"));
    EXPECT_TRUE(target.logged("keyup 27 1 0"));
    for (const auto& line : cover.log()) EXPECT_EQ(line.rfind("ready", 0), 0u) << line;

    // Desktop captures of the aimed window are taken from the window's surface (on Windows its
    // own paint under the cover; under Wine the fallback, see the top of this file).
    RECT outer{};
    GetWindowRect(target.hwnd(), &outer);
    const Rect whole{outer.left, outer.top, outer.right, outer.bottom};
    const auto seen = p_.capture->captureDesktop(whole);
    ASSERT_TRUE(seen) << seen.error().message;
    const auto surface = p_.capture->captureWindowRect(
        handleOf(target.hwnd()), Rect{0, 0, whole.right - whole.left, whole.bottom - whole.top});
    ASSERT_TRUE(surface);
    EXPECT_TRUE(*seen == *surface);
    if (!underWine()) {
        const auto expected = testbed::patternAt(100, 100);
        EXPECT_EQ(seen->pixel(o.x - outer.left + 100, o.y - outer.top + 100),
                  (base::Rgb{expected.r, expected.g, expected.b}));
    }
    POINT real{};
    GetCursorPos(&real);
    EXPECT_EQ(real.x, 5);
    EXPECT_EQ(real.y, 5);

    input.aimAt(platform::kNoWindow);
    EXPECT_FALSE(input.leftButtonDown()) << "no emulator aimed at: an error, not a stray click";
    ASSERT_TRUE(input.playInBackground(false));
}

TEST_F(Win32Backend, HotKeyReachesTheHandlerOnTheProgramsThread) {
    const auto atom = p_.hotKeys->addAtom("Brenvale test F7");
    ASSERT_TRUE(atom) << atom.error().message;
    int got = 0;
    p_.hotKeys->setHandler([&](int id) { got = id; });
    ASSERT_TRUE(p_.hotKeys->registerHotKey(*atom, VK_F7));
    const platform::KeyStroke f7{VK_F7, p_.input->scanCodeFor(VK_F7), false};
    ASSERT_TRUE(p_.input->keyDown(f7));
    ASSERT_TRUE(p_.input->keyUp(f7));
    EXPECT_TRUE(waitUntil([&] {
        runPosted();
        return got != 0;
    }));
    EXPECT_EQ(got, *atom);
    EXPECT_TRUE(p_.hotKeys->unregisterHotKey(*atom));
    EXPECT_FALSE(p_.hotKeys->unregisterHotKey(*atom));
    EXPECT_TRUE(p_.hotKeys->deleteAtom(*atom));
}

TEST_F(Win32Backend, SecondInstanceIsRefusedUntilTheFirstEnds) {
    auto first = p_.singleInstance->acquire("Vidu Reelstorm");
    ASSERT_TRUE(first && *first);
    auto second = p_.singleInstance->acquire("Vidu Reelstorm");
    ASSERT_TRUE(second);
    EXPECT_FALSE(*second);
    first = std::unique_ptr<platform::InstanceLock>{};
    auto third = p_.singleInstance->acquire("Vidu Reelstorm");
    ASSERT_TRUE(third);
    EXPECT_TRUE(*third);
}

TEST_F(Win32Backend, ShellOpensOnlyWebAddresses) {
    for (const char* url : {"file:///C:/windows/notepad.exe", "C:\\windows\\notepad.exe",
                            "javascript:alert(1)", "httpx://example.org", ""}) {
        const auto s = p_.shell->openUrl(url);
        ASSERT_FALSE(s) << url;
        EXPECT_NE(s.error().message.find("only web addresses"), std::string::npos);
    }
}

// Wine has no elevation prompt and treats "runas" as "open": this proves the call on the module's
// own path, not the prompt. The relaunched copy only lists its tests.
TEST_F(Win32Backend, RelaunchStartsThisProgramAgain) {
    EXPECT_TRUE(p_.shell->relaunchElevated("--gtest_list_tests"));
}

TEST_F(Win32Backend, UserStoreRoundTrip) {
    platform::win32::Win32UserStore store("Software\\Brenvale\\Tests");
    EXPECT_FALSE(store.read("missing").value());
    ASSERT_TRUE(store.write("id", "7f3a-\xC3\xBC-kimlik"));
    EXPECT_EQ(store.read("id").value(), "7f3a-\xC3\xBC-kimlik");
    ASSERT_TRUE(store.write("id", ""));
    EXPECT_EQ(store.read("id").value(), "");
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Brenvale\\Tests");
}

TEST_F(Win32Backend, SystemFacts) {
    EXPECT_EQ(p_.system->screenPixelsPerInch(), 96);
    EXPECT_GE(p_.system->osVersion().major, 6);
    EXPECT_TRUE(p_.system->isProcessElevated());
    const auto id = p_.system->machineIdentity();
    ASSERT_TRUE(id) << id.error().message;
    EXPECT_FALSE(id->empty());
}

TEST(Win32Images, PngAndJpegThroughTheImagingComponent) {
    const base::Image picture = pattern(3, 7, 37, 23);
    const auto png = files::encodePng(picture);
    ASSERT_TRUE(png) << png.error();
    const auto back = files::decodePng(png.value());
    ASSERT_TRUE(back) << back.error();
    EXPECT_TRUE(back.value() == picture);
    EXPECT_FALSE(files::decodePng(std::vector<std::uint8_t>{1, 2, 3}));
    auto damaged = png.value();
    damaged.resize(damaged.size() / 2);
    EXPECT_FALSE(files::decodePng(damaged));

    const base::Image flat(16, 16, base::Rgb{200, 100, 50});
    const auto jpeg = files::encodeJpeg(flat, 90);
    ASSERT_TRUE(jpeg) << jpeg.error();
    const auto decoded = files::decodeJpeg(jpeg.value());
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_NEAR(decoded.value().pixel(8, 8).r, 200, 4);
    EXPECT_FALSE(files::encodePng(base::Image()));
}

TEST(Win32Trust, AnUnsignedOrMissingInstallerIsRefused) {
    const platform::win32::AuthenticodeCheck check("Brenvale");
    const auto unsignedFile = check.verify(WIN32_TEST_WINDOW);
    ASSERT_FALSE(unsignedFile);
    EXPECT_NE(unsignedFile.error().message.find("not signed"), std::string::npos)
        << unsignedFile.error().message;
    const auto missing = check.verify(tempFile("missing.exe"));
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().message.find("is not there"), std::string::npos);
}

TEST(Win32Trust, CredentialManagerKeepsTheServicePassword) {
    platform::win32::CredentialManager credentials;
    const std::string target = "Brenvale/test-" + std::to_string(std::random_device{}());
    EXPECT_FALSE(credentials.read(target).value());
    ASSERT_TRUE(credentials.write(target, "s3cr\xC3\xA9t"));
    EXPECT_EQ(credentials.read(target).value(), "s3cr\xC3\xA9t");
    ASSERT_TRUE(credentials.remove(target));
    EXPECT_FALSE(credentials.read(target).value());
}

// brenvale-cli.exe against a frameless window titled like BlueStacks that paints what the
// simulated BlueStacks 5 window shows: discovery accepts it and the working image is its frame.
TEST(Win32Cli, CapturesTheWorkingImageOfAForeignEmulatorWindow) {
    vision::TemplateLibrary library;
    ASSERT_TRUE(library.loadPack(BRENVALE_TEMPLATE_PACK_DIR).problems.empty());
    runtime::VirtualRuntime clock;
    auto desktop = std::make_shared<platform::sim::SimDesktop>(clock);
    desktop->setChromePictures(platform::sim::chromePicturesFrom(library));
    platform::sim::EmulatorWindowLayout layout;
    layout.model = platform::sim::EmulatorModel::BlueStacks5;
    layout.width = 1314;
    layout.height = 756;
    layout.game =
        std::make_shared<platform::sim::StillGame>(library, platform::sim::StillScreen::Fishing);
    desktop->addEmulator(std::move(layout));
    const auto sim = platform::sim::makeSimPlatform(desktop);
    const auto simWindow = sim.windows->findByTitle("BlueStacks App Player");
    ASSERT_TRUE(simWindow);
    const auto frame = sim.capture->captureWindowRect(simWindow->handle, Rect{0, 0, 1314, 756});
    ASSERT_TRUE(frame);
    const fs::path framePng = tempFile("frame.png");
    ASSERT_FALSE(files::writePng(framePng, *frame));

    const TestWindow w({"BlueStacks App Player", 40, 20, 1314, 756, true, framePng});
    ASSERT_TRUE(w.hwnd());
    const std::wstring pack =
        L" --pack \"" + fs::path(BRENVALE_TEMPLATE_PACK_DIR).wstring() + L"\"";
    const ProgramRun listed = runProgram(BRENVALE_CLI, L"windows --backend win32" + pack);
    EXPECT_EQ(listed.code, 0) << listed.output;
    EXPECT_NE(listed.output.find("\"BlueStacks App Player\""), std::string::npos) << listed.output;
    EXPECT_NE(listed.output.find("Discovery chooses: BlueStacks"), std::string::npos)
        << listed.output;

    const fs::path out = tempFile("working.png");
    const ProgramRun captured = runProgram(
        BRENVALE_CLI, L"capture --backend win32" + pack + L" --out \"" + out.wstring() + L"\"");
    ASSERT_EQ(captured.code, 0) << captured.output;
    std::smatch crop;
    ASSERT_TRUE(std::regex_search(captured.output, crop, std::regex("crop: (-?\\d+),(-?\\d+)")))
        << captured.output;
    const int cropX = std::stoi(crop[1]);
    const int cropY = std::stoi(crop[2]);
    const auto working = files::readPng(out);
    ASSERT_TRUE(working) << working.error();
    const base::Image& image = working.value();
    ASSERT_GT(image.width(), 1200);
    int compared = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (frame->contains(x - cropX, y - cropY)) {
                ASSERT_EQ(image.pixel(x, y), frame->pixel(x - cropX, y - cropY)) << x << "," << y;
                ++compared;
            }
    EXPECT_GT(compared, 1200 * 700);
    std::error_code ignored;
    fs::remove(framePng, ignored);
    fs::remove(out, ignored);
}

}  // namespace
}  // namespace brenvale::win32test
