// A plain Win32 window for the Windows backend's tests: it paints the test pattern (or a picture
// file, as a game frame) and appends the pointer and key input it receives to a log file, one line
// each, flushed at once. With --popup it has no frame, so its outer rectangle is its picture.
//
// win32_test_window --title T --x X --y Y --width W --height H --log FILE [--frame F.png]
//                   [--popup 1]

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "files/image_io.h"
#include "testbed/test_pattern.h"

namespace {

struct Options {
    std::wstring title = L"win32 test window";
    int x = 0, y = 0, width = 200, height = 100;
    std::wstring log;
    std::wstring frame;
    bool popup = false;
};

FILE* logFile = nullptr;
std::vector<std::uint32_t> picture;  // BGRX, the client area's size
int pictureWidth = 0;
int pictureHeight = 0;

void logLine(const char* format, int a, int b, int c = 0) {
    if (logFile == nullptr) return;
    std::fprintf(logFile, format, a, b, c);
    std::fputc('\n', logFile);
    std::fflush(logFile);
}

void makePicture(const Options& o, int width, int height) {
    pictureWidth = width;
    pictureHeight = height;
    picture.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    brenvale::base::Image frame;
    if (!o.frame.empty()) {
        auto read = brenvale::files::readPng(std::filesystem::path(o.frame));
        if (read) frame = std::move(read).value();
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t r = 0, g = 0, b = 0;
            if (!o.frame.empty()) {
                if (frame.contains(x, y)) {
                    const auto p = frame.pixel(x, y);
                    r = p.r, g = p.g, b = p.b;
                }
            } else {
                const auto p = brenvale::testbed::patternAt(x, y);
                r = p.r, g = p.g, b = p.b;
            }
            picture[static_cast<std::size_t>(y) * width + x] = (r << 16) | (g << 8) | b;
        }
    }
}

void paintInto(HDC dc) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = pictureWidth;
    info.bmiHeader.biHeight = -pictureHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(pictureWidth), static_cast<DWORD>(pictureHeight),
                      0, 0, 0, static_cast<UINT>(pictureHeight), picture.data(), &info,
                      DIB_RGB_COLORS);
}

bool readyLogged = false;

LRESULT CALLBACK windowProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    const int x = static_cast<short>(LOWORD(lParam));
    const int y = static_cast<short>(HIWORD(lParam));
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            const HDC dc = BeginPaint(w, &ps);
            paintInto(dc);
            EndPaint(w, &ps);
            if (!readyLogged) {
                readyLogged = true;
                logLine("ready %d %d", pictureWidth, pictureHeight);
            }
            return 0;
        }
        case WM_PRINTCLIENT:
            paintInto(reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_LBUTTONDOWN:
            logLine("down %d %d", x, y);
            return 0;
        case WM_LBUTTONUP:
            logLine("up %d %d", x, y);
            return 0;
        case WM_MOUSEMOVE:
            if ((wParam & MK_LBUTTON) != 0) logLine("drag %d %d", x, y);
            return 0;
        case WM_KEYDOWN:
        case WM_KEYUP:
            logLine(message == WM_KEYDOWN ? "keydown %d %d %d" : "keyup %d %d %d",
                    static_cast<int>(wParam), static_cast<int>((lParam >> 16) & 0xFF),
                    static_cast<int>((lParam >> 24) & 1));
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(w, message, wParam, lParam);
    }
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::wstring key = argv[i];
        const wchar_t* v = argv[i + 1];
        if (key == L"--title") o.title = v;
        if (key == L"--x") o.x = _wtoi(v);
        if (key == L"--y") o.y = _wtoi(v);
        if (key == L"--width") o.width = _wtoi(v);
        if (key == L"--height") o.height = _wtoi(v);
        if (key == L"--log") o.log = v;
        if (key == L"--frame") o.frame = v;
        if (key == L"--popup") o.popup = _wtoi(v) != 0;
    }
    if (!o.log.empty()) logFile = _wfopen(o.log.c_str(), L"a");

    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.lpfnWndProc = windowProc;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    cls.lpszClassName = L"BrenvaleTestWindow";
    RegisterClassExW(&cls);
    const DWORD style = o.popup ? WS_POPUP : WS_OVERLAPPEDWINDOW;
    const HWND w = CreateWindowExW(0, cls.lpszClassName, o.title.c_str(), style, o.x, o.y, o.width,
                                   o.height, nullptr, nullptr, cls.hInstance, nullptr);
    if (w == nullptr) return 2;
    RECT client{};
    GetClientRect(w, &client);
    makePicture(o, client.right, client.bottom);
    ShowWindow(w, SW_SHOWNORMAL);
    UpdateWindow(w);
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return 0;
}
