#include "platform/win32/screen_capture.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "platform/win32/handles.h"
#include "platform/win32/win32_text.h"

namespace brenvale::platform::win32 {

namespace {

// PrintWindow's flag for the window's composed content (Windows 8.1 and later).
constexpr UINT kRenderFullContent = 0x00000002;
// Written into the canvas before PrintWindow: a window that draws nothing leaves every pixel so.
constexpr std::uint32_t kUntouched = 0x01020304;

struct ScreenDc {
    HWND window = nullptr;
    HDC dc = nullptr;
    ScreenDc(HWND w, bool wholeWindow) : window(w), dc(wholeWindow ? GetWindowDC(w) : GetDC(w)) {}
    ~ScreenDc() {
        if (dc != nullptr) ReleaseDC(window, dc);
    }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
};

}  // namespace

// A 32-bit top-down DIB section selected into a memory DC; grown when a capture needs more.
struct Win32ScreenCapture::Canvas {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
    bool untouchedLast = false;  // the last PrintWindow left the copy as it was

    Canvas() : dc(CreateCompatibleDC(nullptr)) {}
    ~Canvas() {
        release();
        if (dc != nullptr) DeleteDC(dc);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void release() {
        if (bitmap == nullptr) return;
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        bitmap = nullptr;
        bits = nullptr;
        width = height = 0;
    }

    Status ensure(int w, int h) {
        if (dc == nullptr) return Error{"CreateCompatibleDC failed"};
        if (bitmap != nullptr && w <= width && h <= height) return {};
        release();
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;  // top-down: row 0 first, as the Image keeps it
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* memory = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
        if (bitmap == nullptr) return lastError("CreateDIBSection");
        previous = SelectObject(dc, bitmap);
        bits = static_cast<std::uint32_t*>(memory);
        width = w;
        height = h;
        return {};
    }

    // The canvas rectangle (x, y, w, h) into `out` (resized to w × h): the one pass that turns
    // GDI's BGRX into the Image's packed RGB.
    void copyTo(base::Image& out, int x, int y, int w, int h) const {
        GdiFlush();
        out.resize(w, h);
        for (int row = 0; row < h; ++row) {
            const std::uint32_t* from =
                bits + static_cast<std::size_t>(y + row) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x);
            base::Rgb* to = out.row(row);
            for (int col = 0; col < w; ++col) {
                const std::uint32_t p = from[col];
                to[col] =
                    base::Rgb{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                              static_cast<std::uint8_t>(p)};
            }
        }
    }

    [[nodiscard]] bool untouched(int w, int h) const {
        for (int row = 0; row < h; ++row) {
            const std::uint32_t* p = bits + static_cast<std::size_t>(row) * width;
            for (int col = 0; col < w; ++col)
                if (p[col] != kUntouched) return false;
        }
        return true;
    }

    void fillUntouched(int w, int h) {
        for (int row = 0; row < h; ++row)
            std::fill_n(bits + static_cast<std::size_t>(row) * width, w, kUntouched);
    }
};

Win32ScreenCapture::Win32ScreenCapture(std::shared_ptr<BackgroundPlay> play)
    : canvas_(std::make_unique<Canvas>()), play_(std::move(play)) {}
Win32ScreenCapture::~Win32ScreenCapture() = default;

Result<base::Image> Win32ScreenCapture::captureDesktop(Rect screen) {
    base::Image image;
    auto r = captureDesktopInto(screen, image, std::nullopt);
    if (!r) return r.error();
    return image;
}

Result<std::optional<std::uint64_t>> Win32ScreenCapture::captureDesktopInto(
    Rect screen, base::Image& out, std::optional<std::uint64_t>) {
    const int w = screen.right - screen.left;
    const int h = screen.bottom - screen.top;
    if (w <= 0 || h <= 0) return Error{"the capture rectangle is empty"};
    if (play_ && play_->on && play_->target != kNoWindow) {
        RECT outer{};
        const HWND target = toHwnd(play_->target);
        if (IsWindow(target) != FALSE && GetWindowRect(target, &outer) != FALSE &&
            screen.left >= outer.left && screen.top >= outer.top && screen.right <= outer.right &&
            screen.bottom <= outer.bottom) {
            auto own = captureWindowRect(
                play_->target, Rect{screen.left - outer.left, screen.top - outer.top,
                                    screen.right - outer.left, screen.bottom - outer.top});
            if (!own) return own.error();
            out = std::move(own).value();
            return std::optional<std::uint64_t>{};
        }
    }
    if (auto s = canvas_->ensure(w, h); !s) return s.error();
    const ScreenDc desktop(nullptr, false);
    if (desktop.dc == nullptr) return lastError("GetDC");
    // CAPTUREBLT takes layered windows too: the copy is what the user sees.
    if (BitBlt(canvas_->dc, 0, 0, w, h, desktop.dc, screen.left, screen.top,
               SRCCOPY | CAPTUREBLT) == FALSE)
        return lastError("BitBlt");
    canvas_->copyTo(out, 0, 0, w, h);
    return std::optional<std::uint64_t>{};
}

Result<base::Image> Win32ScreenCapture::captureWindowRect(WindowHandle w, Rect windowRect) {
    // A window that drew nothing for PrintWindow once is not asked again: every capture would
    // pay for the attempt.
    if (w != drawsNothingForPrintWindow_) {
        auto image = captureWindowRectBy(w, windowRect, SurfaceMethod::PrintWindow);
        if (image) return image;
        if (canvas_->untouchedLast) drawsNothingForPrintWindow_ = w;
    }
    return captureWindowRectBy(w, windowRect, SurfaceMethod::WindowDc);
}

Result<base::Image> Win32ScreenCapture::captureWindowRectBy(WindowHandle w, Rect windowRect,
                                                            SurfaceMethod method) {
    const HWND window = toHwnd(w);
    RECT outer{};
    if (IsWindow(window) == FALSE || GetWindowRect(window, &outer) == FALSE)
        return Error{"the window no longer exists"};
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    // The part of the asked rectangle that lies on the window; the rest stays black.
    const int x0 = std::clamp(windowRect.left, 0, width);
    const int y0 = std::clamp(windowRect.top, 0, height);
    const int x1 = std::clamp(windowRect.right, x0, width);
    const int y1 = std::clamp(windowRect.bottom, y0, height);
    if (windowRect.right <= windowRect.left || windowRect.bottom <= windowRect.top)
        return Error{"the capture rectangle is empty"};
    if (auto s = canvas_->ensure(std::max(width, 1), std::max(height, 1)); !s) return s.error();
    lastMethod_ = method;
    if (method == SurfaceMethod::PrintWindow) {
        canvas_->fillUntouched(width, height);
        canvas_->untouchedLast = false;
        if (PrintWindow(window, canvas_->dc, kRenderFullContent) == FALSE)
            return lastError("PrintWindow");
        GdiFlush();
        canvas_->untouchedLast = canvas_->untouched(width, height);
        if (canvas_->untouchedLast)
            return Error{"PrintWindow: the window drew nothing into the copy"};
    } else {
        const ScreenDc source(window, true);
        if (source.dc == nullptr) return lastError("GetWindowDC");
        if (BitBlt(canvas_->dc, 0, 0, width, height, source.dc, 0, 0, SRCCOPY) == FALSE)
            return lastError("BitBlt");
    }
    base::Image part;
    canvas_->copyTo(part, x0, y0, x1 - x0, y1 - y0);
    if (x0 == windowRect.left && y0 == windowRect.top && x1 == windowRect.right &&
        y1 == windowRect.bottom)
        return part;
    base::Image image(windowRect.right - windowRect.left, windowRect.bottom - windowRect.top);
    for (int y = 0; y < part.height(); ++y)
        std::memcpy(image.row(y0 - windowRect.top + y) + (x0 - windowRect.left), part.row(y),
                    static_cast<std::size_t>(part.width()) * sizeof(base::Rgb));
    return image;
}

}  // namespace brenvale::platform::win32
