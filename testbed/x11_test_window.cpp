// A bare Xlib window for the X11 backend's tests: it paints the test pattern and appends every
// pointer and key event it receives to a log file, one line each, flushed at once.
//
// x11_test_window --title T --x X --y Y --width W --height H --log FILE

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "testbed/test_pattern.h"

namespace {

struct Options {
    std::string title = "x11 test window";
    int x = 0, y = 0, width = 200, height = 100;
    std::string log;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const char* v = argv[i + 1];
        if (key == "--title") o.title = v;
        if (key == "--x") o.x = std::atoi(v);
        if (key == "--y") o.y = std::atoi(v);
        if (key == "--width") o.width = std::atoi(v);
        if (key == "--height") o.height = std::atoi(v);
        if (key == "--log") o.log = v;
    }
    return o;
}

int shiftOf(unsigned long mask) {
    int s = 0;
    while (mask != 0 && (mask & 1ul) == 0) {
        mask >>= 1;
        ++s;
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) return 2;
    FILE* log = o.log.empty() ? stdout : std::fopen(o.log.c_str(), "a");
    if (log == nullptr) return 3;
    const int screen = DefaultScreen(d);
    Visual* visual = DefaultVisual(d, screen);

    XSetWindowAttributes attrs{};
    attrs.background_pixel = BlackPixel(d, screen);
    attrs.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                       KeyPressMask | StructureNotifyMask;
    const Window w =
        XCreateWindow(d, RootWindow(d, screen), o.x, o.y, static_cast<unsigned>(o.width),
                      static_cast<unsigned>(o.height), 0, CopyFromParent, InputOutput,
                      CopyFromParent, CWBackPixel | CWEventMask, &attrs);

    // Titles both ways, the owning process and our machine, as a toolkit would set them.
    char* name = const_cast<char*>(o.title.c_str());
    XTextProperty legacy{};
    XStringListToTextProperty(&name, 1, &legacy);
    XSetWMProperties(d, w, &legacy, nullptr, argv, argc, nullptr, nullptr, nullptr);
    XFree(legacy.value);
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False),
                    XInternAtom(d, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(o.title.data()),
                    static_cast<int>(o.title.size()));
    const long pid = static_cast<long>(getpid());
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);

    // The picture, built once in the server's pixel format.
    XImage* image =
        XCreateImage(d, visual, static_cast<unsigned>(DefaultDepth(d, screen)), ZPixmap, 0, nullptr,
                     static_cast<unsigned>(o.width), static_cast<unsigned>(o.height), 32, 0);
    std::vector<char> pixels(static_cast<std::size_t>(image->bytes_per_line) *
                             static_cast<std::size_t>(o.height));
    image->data = pixels.data();
    const int rs = shiftOf(visual->red_mask), gs = shiftOf(visual->green_mask),
              bs = shiftOf(visual->blue_mask);
    for (int y = 0; y < o.height; ++y) {
        for (int x = 0; x < o.width; ++x) {
            const auto c = brenvale::testbed::patternAt(x, y);
            XPutPixel(image, x, y,
                      (static_cast<unsigned long>(c.r) << rs) |
                          (static_cast<unsigned long>(c.g) << gs) |
                          (static_cast<unsigned long>(c.b) << bs));
        }
    }
    GC gc = XCreateGC(d, w, 0, nullptr);

    XMapWindow(d, w);
    bool ready = false;
    for (;;) {
        XEvent e{};
        XNextEvent(d, &e);
        switch (e.type) {
            case Expose:
                XPutImage(d, w, gc, image, e.xexpose.x, e.xexpose.y, e.xexpose.x, e.xexpose.y,
                          static_cast<unsigned>(e.xexpose.width),
                          static_cast<unsigned>(e.xexpose.height));
                if (!ready && e.xexpose.count == 0) {
                    XSync(d, False);  // painted before we say so
                    std::fprintf(log, "ready\n");
                    ready = true;
                }
                break;
            case ButtonPress:
            case ButtonRelease:
                std::fprintf(log, "%s %d %d %u\n",
                             e.type == ButtonPress ? "ButtonPress" : "ButtonRelease", e.xbutton.x,
                             e.xbutton.y, e.xbutton.button);
                break;
            case MotionNotify:
                std::fprintf(log, "MotionNotify %d %d\n", e.xmotion.x, e.xmotion.y);
                break;
            case KeyPress: {
                const KeySym sym = XLookupKeysym(&e.xkey, 0);
                const char* symName = XKeysymToString(sym);
                std::fprintf(log, "KeyPress %u %s\n", e.xkey.keycode, symName ? symName : "?");
                break;
            }
            default:
                break;
        }
        std::fflush(log);
    }
}
