#include "emulator/capture_window.h"

#include "runtime/silent_abort.h"

namespace brenvale::emulator {

void CaptureWindow::closed() {
    if (p_.stopAllCatching) p_.stopAllCatching();
    p_.dxStatusBar1.setText("Reelstorm has been closed.");
    throw runtime::SilentAbort{};
}

void CaptureWindow::ResimCapture(vision::Image& Bild, GrabType /*gt*/,
                                 const std::string& PencereIsmi) {
    const auto window = p_.windows.findByTitle(PencereIsmi);
    if (!window || window->outer.empty()) closed();
    auto pixels = p_.screen.captureDesktop(window->outer);
    if (!pixels) closed();
    Bild = vision::placeCapture(pixels.value(), crop());
}

void CaptureWindow::ResimYakala() {
    ImageEnView1 = vision::Image{};
    ResimCapture(ImageEnView1, GrabType::GTWINDOW, p_.state.PencereIsmi);
}

platform::Result<vision::Image> CaptureWindow::CaptureWindowRect(platform::WindowHandle hwnd,
                                                                 vision::Region Rect) {
    return p_.screen.captureWindowRect(hwnd, platform::Rect{Rect.x, Rect.y, Rect.x1, Rect.y1});
}

vision::Image CaptureWindow::grabWindowRect(vision::Region windowRect) {
    const auto window = p_.windows.findByTitle(p_.state.PencereIsmi);
    if (!window) closed();
    auto pixels = CaptureWindowRect(window->handle, windowRect);
    if (!pixels) closed();
    return std::move(pixels).value();
}

}  // namespace brenvale::emulator
