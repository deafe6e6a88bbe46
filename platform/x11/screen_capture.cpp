#include "platform/x11/screen_capture.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include "platform/x11/xlib.h"

#include <algorithm>

#include "platform/x11/pixel_format.h"
#include "platform/x11/window_system.h"

namespace brenvale::platform::x11 {
namespace {

PixelLayout layoutOf(const XImage& image) {
    PixelLayout l;
    l.bitsPerPixel = image.bits_per_pixel;
    l.msbFirst = image.byte_order == MSBFirst;
    l.redMask = static_cast<std::uint32_t>(image.red_mask);
    l.greenMask = static_cast<std::uint32_t>(image.green_mask);
    l.blueMask = static_cast<std::uint32_t>(image.blue_mask);
    return l;
}

Rect intersect(Rect a, Rect b) {
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (r.empty()) return {};
    return r;
}

}  // namespace

X11ScreenCapture::X11ScreenCapture(std::shared_ptr<Connection> connection)
    : c_(std::move(connection)) {
    shmUsable_ = c_->alive().ok() && XShmQueryExtension(c_->display());
    segment_.shmid = -1;
}

X11ScreenCapture::~X11ScreenCapture() {
    releaseSegment();
}

void X11ScreenCapture::releaseSegment() {
    if (segmentBytes_ == 0) return;
    if (c_->alive()) {
        XShmDetach(c_->display(), &segment_);
        XSync(c_->display(), False);
    }
    shmdt(segment_.shmaddr);
    segment_ = {};
    segment_.shmid = -1;
    segmentBytes_ = 0;
}

Status X11ScreenCapture::ensureSegment(std::size_t bytes) {
    if (segmentBytes_ >= bytes) return {};
    releaseSegment();
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) return Error{"cannot create a shared memory segment"};
    void* addr = shmat(id, nullptr, 0);
    if (addr == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return Error{"cannot attach the shared memory segment"};
    }
    segment_.shmid = id;
    segment_.shmaddr = static_cast<char*>(addr);
    segment_.readOnly = False;
    Status attached = c_->checked("sharing memory with the X server",
                                  [&] { XShmAttach(c_->display(), &segment_); });
    // Marked for removal now: it goes away when both sides detach, even if we crash.
    shmctl(id, IPC_RMID, nullptr);
    if (!attached) {
        shmdt(addr);
        segment_ = {};
        segment_.shmid = -1;
        return attached;
    }
    segmentBytes_ = bytes;
    return {};
}

Status X11ScreenCapture::grabShared(Drawable from, Visual* visual, int depth, int x, int y,
                                    int width, int height, base::Image& dest, int destX,
                                    int destY) {
    Display* d = c_->display();
    // An image header over our segment, sized to the request (XShmGetImage reads its full size).
    XImage* image =
        XShmCreateImage(d, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &segment_,
                        static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (image == nullptr) return Error{"cannot describe a shared image"};
    std::unique_ptr<XImage, void (*)(XImage*)> owned(image, [](XImage* i) {
        i->data = nullptr;  // the segment is ours, not Xlib's to free
        XDestroyImage(i);
    });
    const auto bytes =
        static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(height);
    if (Status s = ensureSegment(bytes); !s) return s;
    image->data = segment_.shmaddr;
    Status got =
        c_->checked("copying the screen", [&] { XShmGetImage(d, from, image, x, y, AllPlanes); });
    if (!got) return got;
    return convertToRgb(reinterpret_cast<const std::uint8_t*>(image->data), image->bytes_per_line,
                        layoutOf(*image), width, height, dest, destX, destY);
}

Status X11ScreenCapture::grab(Drawable from, Visual* visual, int depth, int x, int y, int width,
                              int height, base::Image& dest, int destX, int destY) {
    if (width <= 0 || height <= 0) return {};
    if (shmUsable_) {
        Status s = grabShared(from, visual, depth, x, y, width, height, dest, destX, destY);
        if (s) return s;
        if (Status alive = c_->alive(); !alive) return alive;
        // Only a failure of the shared memory itself falls back; a vanished drawable is real.
        if (segmentBytes_ != 0) return s;
        shmUsable_ = false;
    }
    XImage* image = nullptr;
    Status got = c_->checked("copying the screen", [&] {
        image = XGetImage(c_->display(), from, x, y, static_cast<unsigned>(width),
                          static_cast<unsigned>(height), AllPlanes, ZPixmap);
    });
    std::unique_ptr<XImage, void (*)(XImage*)> owned(image, [](XImage* i) { XDestroyImage(i); });
    if (!got) return got;
    if (image == nullptr) return Error{"copying the screen failed"};
    return convertToRgb(reinterpret_cast<const std::uint8_t*>(image->data), image->bytes_per_line,
                        layoutOf(*image), width, height, dest, destX, destY);
}

Result<base::Image> X11ScreenCapture::captureDesktop(Rect screen) {
    if (Status s = c_->alive(); !s) return s.error();
    if (screen.empty()) return base::Image{};
    Display* d = c_->display();
    const int sc = c_->screen();
    base::Image out(screen.width(), screen.height());
    const Rect visible = intersect(screen, Rect{0, 0, DisplayWidth(d, sc), DisplayHeight(d, sc)});
    if (visible.empty()) return out;
    Status s = grab(c_->root(), DefaultVisual(d, sc), DefaultDepth(d, sc), visible.left,
                    visible.top, visible.width(), visible.height(), out, visible.left - screen.left,
                    visible.top - screen.top);
    if (!s) return s.error();
    return out;
}

Result<std::optional<std::uint64_t>> X11ScreenCapture::captureDesktopInto(
    Rect screen, base::Image& out, std::optional<std::uint64_t> /*held*/) {
    auto pixels = captureDesktop(screen);
    if (!pixels) return pixels.error();
    out = std::move(pixels).value();
    return std::optional<std::uint64_t>{};
}

Result<base::Image> X11ScreenCapture::captureWindowRect(WindowHandle w, Rect windowRect) {
    if (Status s = c_->alive(); !s) return s.error();
    if (windowRect.empty()) return base::Image{};
    Display* d = c_->display();
    auto frame = frameOf(*c_, static_cast<Window>(w));
    XWindowAttributes attrs{};
    if (!frame || !XGetWindowAttributes(d, *frame, &attrs))
        return Error{"the window no longer exists"};
    XWindowAttributes client{};
    if (*frame != static_cast<Window>(w) &&
        !XGetWindowAttributes(d, static_cast<Window>(w), &client))
        return Error{"the window no longer exists"};
    // An iconified client is unmapped at once; its frame may linger a moment longer.
    const bool clientShown = *frame == static_cast<Window>(w) || client.map_state == IsViewable;
    if (attrs.map_state != IsViewable || !clientShown)
        return Error{"the window is not shown (minimised?)"};

    // Window coordinates start at the border's outer corner; the drawable inside the border.
    const int b = attrs.border_width;
    int originX = 0, originY = 0;
    Window unused = 0;
    if (!XTranslateCoordinates(d, *frame, c_->root(), 0, 0, &originX, &originY, &unused))
        return Error{"the window no longer exists"};
    const Rect inDrawable{windowRect.left - b, windowRect.top - b, windowRect.right - b,
                          windowRect.bottom - b};
    // X only hands out the part of a window that lies on the screen.
    const int sw = DisplayWidth(d, c_->screen()), sh = DisplayHeight(d, c_->screen());
    const Rect readable = intersect(intersect(inDrawable, Rect{0, 0, attrs.width, attrs.height}),
                                    Rect{-originX, -originY, sw - originX, sh - originY});

    base::Image out(windowRect.width(), windowRect.height());
    if (readable.empty()) return out;
    Status s = grab(*frame, attrs.visual, attrs.depth, readable.left, readable.top,
                    readable.width(), readable.height(), out, readable.left - inDrawable.left,
                    readable.top - inDrawable.top);
    if (!s) return s.error();
    return out;
}

}  // namespace brenvale::platform::x11
