#include "platform/x11/hot_keys.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include "platform/x11/xlib.h"

#include <array>
#include <chrono>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "platform/x11/connection.h"
#include "platform/x11/key_map.h"

namespace brenvale::platform::x11 {
namespace {

constexpr auto kAnswerTimeout = std::chrono::seconds(2);

// What the handler needs, shared with callbacks already posted when the hot keys go away.
struct HandlerSlot {
    std::mutex mutex;
    std::function<void(int)> handler;
};

}  // namespace

struct X11HotKeys::Worker {
    struct Request {
        bool grab = true;
        int id = 0;
        int virtualKey = 0;
        std::promise<Status> answer;
    };

    std::shared_ptr<Connection> c;
    Post post;
    std::shared_ptr<HandlerSlot> slot = std::make_shared<HandlerSlot>();
    int wakeFd = -1;
    std::mutex mutex;
    std::deque<Request> requests;
    bool stopping = false;
    std::map<int, KeyCode> grabbed;  // id -> keycode; thread only
    std::thread thread;

    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake();
        if (thread.joinable()) thread.join();
        if (wakeFd >= 0) close(wakeFd);
    }

    void wake() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] auto n = write(wakeFd, &one, sizeof one);
    }

    Status ask(Request r) {
        std::future<Status> answer = r.answer.get_future();
        {
            std::lock_guard lock(mutex);
            requests.push_back(std::move(r));
        }
        wake();
        if (answer.wait_for(kAnswerTimeout) != std::future_status::ready)
            return Error{"the hot key thread did not answer"};
        return answer.get();
    }

    // The modifier bit Num Lock sits on in the current mapping (usually Mod2).
    [[nodiscard]] unsigned int numLockMask() const {
        Display* d = c->display();
        const KeyCode numLock = XKeysymToKeycode(d, XK_Num_Lock);
        XModifierKeymap* map = XGetModifierMapping(d);
        unsigned int mask = 0;
        if (map == nullptr) return Mod2Mask;
        for (int m = 0; m < 8 && numLock != 0; ++m)
            for (int k = 0; k < map->max_keypermod; ++k)
                if (map->modifiermap[m * map->max_keypermod + k] == numLock) mask = 1u << m;
        XFreeModifiermap(map);
        return mask != 0 ? mask : Mod2Mask;
    }

    [[nodiscard]] std::array<unsigned int, 4> lockVariants() const {
        const unsigned int num = numLockMask();
        return {0u, LockMask, num, LockMask | num};
    }

    Status grab(int id, int virtualKey) {
        if (grabbed.count(id) != 0) return Error{"hot key " + std::to_string(id) + " is taken"};
        auto sym = keysymForVirtualKey(virtualKey);
        const KeyCode code = sym ? XKeysymToKeycode(c->display(), *sym) : 0;
        if (code == 0)
            return Error{"no key on this keyboard for virtual key " + std::to_string(virtualKey)};
        for (const auto& [other, otherCode] : grabbed)
            if (otherCode == code) return Error{"the key is already a hot key of this program"};
        const auto variants = lockVariants();
        Status s = c->checked("registering the hot key", [&] {
            for (unsigned int mods : variants)
                XGrabKey(c->display(), code, mods, c->root(), False, GrabModeAsync, GrabModeAsync);
        });
        if (!s) {
            ungrabCode(code);  // the variants that did succeed
            return Error{s.error().message + " (another program may hold the key)"};
        }
        grabbed[id] = code;
        return {};
    }

    void ungrabCode(KeyCode code) {
        const auto variants = lockVariants();
        (void)c->checked("releasing the hot key", [&] {
            for (unsigned int mods : variants) XUngrabKey(c->display(), code, mods, c->root());
        });
    }

    Status ungrab(int id) {
        auto it = grabbed.find(id);
        if (it == grabbed.end())
            return Error{"hot key " + std::to_string(id) + " is not registered"};
        ungrabCode(it->second);
        grabbed.erase(it);
        return {};
    }

    void deliver(KeyCode code) {
        for (const auto& [id, grabbedCode] : grabbed) {
            if (grabbedCode != code) continue;
            std::weak_ptr<HandlerSlot> weak = slot;
            post([weak, id = id] {
                auto s = weak.lock();
                if (!s) return;
                std::function<void(int)> h;
                {
                    std::lock_guard lock(s->mutex);
                    h = s->handler;
                }
                if (h) h(id);
            });
        }
    }

    void run() {
        Display* d = c->display();
        std::array<pollfd, 2> fds{pollfd{ConnectionNumber(d), POLLIN, 0},
                                  pollfd{wakeFd, POLLIN, 0}};
        for (;;) {
            std::deque<Request> todo;
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
                todo.swap(requests);
            }
            for (Request& r : todo) {
                Status s = c->alive();
                if (s) s = r.grab ? grab(r.id, r.virtualKey) : ungrab(r.id);
                r.answer.set_value(std::move(s));
            }
            while (c->alive() && XPending(d) > 0) {
                XEvent e{};
                XNextEvent(d, &e);
                if (e.type == KeyPress) deliver(static_cast<KeyCode>(e.xkey.keycode));
                if (e.type == MappingNotify) XRefreshKeyboardMapping(&e.xmapping);
            }
            if (!c->alive()) {
                fds[0].events = 0;  // nothing more to read; keep answering requests with errors
            }
            fds[0].revents = fds[1].revents = 0;
            if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
            if (fds[1].revents & POLLIN) {
                std::uint64_t count = 0;
                [[maybe_unused]] auto n = read(wakeFd, &count, sizeof count);
            }
        }
        std::lock_guard lock(mutex);
        for (Request& r : requests) r.answer.set_value(Error{"the hot keys are shutting down"});
        requests.clear();
    }
};

Result<std::unique_ptr<X11HotKeys>> X11HotKeys::create(const std::string& displayName,
                                                       Post postToMainThread) {
    auto connection = Connection::open(displayName);
    if (!connection) return connection.error();
    auto worker = std::make_unique<Worker>();
    worker->c = std::move(connection).value();
    worker->post = std::move(postToMainThread);
    worker->wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (worker->wakeFd < 0) return Error{"cannot create the hot key thread's wake-up channel"};
    // Without this the server would send repeated presses as release+press pairs; either way
    // each press is delivered, as held hot keys repeat on Windows too.
    XkbSetDetectableAutoRepeat(worker->c->display(), True, nullptr);
    XSelectInput(worker->c->display(), worker->c->root(), KeyPressMask);
    XFlush(worker->c->display());
    Worker* w = worker.get();
    worker->thread = std::thread([w] { w->run(); });
    return std::make_unique<X11HotKeys>(std::move(worker));
}

X11HotKeys::X11HotKeys(std::unique_ptr<Worker> worker) : worker_(std::move(worker)) {}

X11HotKeys::~X11HotKeys() = default;

Result<int> X11HotKeys::addAtom(const std::string& name) {
    if (name.empty()) return Error{"an atom needs a name"};
    if (auto it = atoms_.find(name); it != atoms_.end()) return it->second;
    if (nextAtom_ > 0xFFFF) return Error{"no atoms left"};
    atoms_[name] = nextAtom_;
    return nextAtom_++;
}

Status X11HotKeys::deleteAtom(int atom) {
    for (auto it = atoms_.begin(); it != atoms_.end(); ++it) {
        if (it->second == atom) {
            atoms_.erase(it);
            return {};
        }
    }
    return Error{"atom " + std::to_string(atom) + " does not exist"};
}

Status X11HotKeys::registerHotKey(int id, int virtualKey) {
    return worker_->ask({true, id, virtualKey, {}});
}

Status X11HotKeys::unregisterHotKey(int id) {
    return worker_->ask({false, id, 0, {}});
}

void X11HotKeys::setHandler(std::function<void(int id)> onHotKey) {
    std::lock_guard lock(worker_->slot->mutex);
    worker_->slot->handler = std::move(onHotKey);
}

}  // namespace brenvale::platform::x11
