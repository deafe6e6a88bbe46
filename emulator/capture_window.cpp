#include "emulator/capture_window.h"

#include <algorithm>

#include "runtime/silent_abort.h"

namespace brenvale::emulator {

namespace {

// Working pixels that do not show the window (those left of CropX, above CropY, and past the
// window's far edges when the crop is negative) stay black.
void blackOutsideWindow(base::Image& img, vision::CropOffsets crop) {
    const int w = img.width();
    const int h = img.height();
    const int x0 = std::clamp(crop.CropX, 0, w);
    const int x1 = std::clamp(w + crop.CropX, x0, w);
    const int y0 = std::clamp(crop.CropY, 0, h);
    const int y1 = std::clamp(h + crop.CropY, y0, h);
    if (x0 == 0 && x1 == w && y0 == 0 && y1 == h) return;
    for (int y = 0; y < h; ++y) {
        base::Rgb* row = img.row(y);
        if (y < y0 || y >= y1) {
            std::fill(row, row + w, base::Rgb{});
            continue;
        }
        std::fill(row, row + x0, base::Rgb{});
        std::fill(row + x1, row + w, base::Rgb{});
    }
}

}  // namespace

void CaptureWindow::closed() {
    if (p_.stopAllCatching) p_.stopAllCatching();
    p_.dxStatusBar1.setText("Reelstorm has been closed.");
    throw runtime::SilentAbort{};
}

void CaptureWindow::ResimCapture(base::Image& Bild, GrabType /*gt*/,
                                 const std::string& PencereIsmi) {
    const auto window = p_.windows.findByTitle(PencereIsmi);
    if (!window || window->outer.empty()) closed();
    auto pixels = p_.screen.captureDesktop(window->outer);
    if (!pixels) closed();
    Bild = vision::placeCapture(pixels.value(), crop());
}

void CaptureWindow::ResimYakala() {
    const auto window = p_.windows.findByTitle(p_.state.PencereIsmi);
    if (!window || window->outer.empty()) {
        delivered_.reset();
        ImageEnView1 = base::Image{};
        closed();
    }
    // Working pixel (x, y) shows window pixel (x - CropX, y - CropY): the screen rectangle of the
    // window's size shifted by the crop, with what lies outside the window itself black.
    const platform::Rect& outer = window->outer;
    const platform::Rect source{outer.left - CropX, outer.top - CropY, outer.right - CropX,
                                outer.bottom - CropY};
    const bool intact = delivered_ && delivered_->source == source && delivered_->crop == crop() &&
                        delivered_->revision == ImageEnView1.revision();
    const std::optional<std::uint64_t> held =
        intact ? std::optional<std::uint64_t>{delivered_->desktopState} : std::nullopt;
    auto state = p_.screen.captureDesktopInto(source, ImageEnView1, held);
    if (!state) {
        delivered_.reset();
        ImageEnView1 = base::Image{};
        closed();
    }
    if (held && state.value() == held) return;
    blackOutsideWindow(ImageEnView1, crop());
    if (state.value())
        delivered_ = Delivered{source, crop(), *state.value(), ImageEnView1.revision()};
    else
        delivered_.reset();
}

base::Result<base::Image> CaptureWindow::CaptureWindowRect(platform::WindowHandle hwnd,
                                                           base::Region Rect) {
    return p_.screen.captureWindowRect(hwnd, platform::Rect{Rect.x, Rect.y, Rect.x1, Rect.y1});
}

base::Image CaptureWindow::grabWindowRect(base::Region windowRect) {
    const auto window = p_.windows.findByTitle(p_.state.PencereIsmi);
    if (!window) closed();
    auto pixels = CaptureWindowRect(window->handle, windowRect);
    if (!pixels) closed();
    return std::move(pixels).value();
}

}  // namespace brenvale::emulator
